#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/platform/Handles.h>

#include <bit>
#include <cstdint>

namespace TeskLib::Testing {
namespace {

using UnloadTest = WindowTest;

TEST_F(UnloadTest, TheLibraryCanBeLoadedAndUnloadedRepeatedly)
{
    // This program is linked to the library and so can never unload it, but it can do so with a copy.
    const HMODULE linked = GetModuleHandleW(L"TeskLib.dll");
    std::wstring original(UNICODE_STRING_MAX_CHARS, L'\0');
    ASSERT_NE(GetModuleFileNameW(linked, original.data(), static_cast<DWORD>(original.size())), 0u);
    const std::wstring copy = TempDir() + L"Copy.dll";
    ASSERT_TRUE(CopyFileW(original.c_str(), copy.c_str(), TRUE));
    const auto offset = std::bit_cast<std::uintptr_t>(&GetDecimalChar) - std::bit_cast<std::uintptr_t>(linked);

    for (int round = 0; round < 3; ++round) {
        Platform::UniqueLibrary library(LoadLibraryW(copy.c_str()));
        ASSERT_TRUE(library);
        // The first use makes the configuration, which starts GDI+.
        const auto getDecimalChar =
            std::bit_cast<decltype(&GetDecimalChar)>(std::bit_cast<std::uintptr_t>(library.Get()) + offset);
        EXPECT_EQ(getDecimalChar(), '.');
        library.Reset();
        EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
    }
}

}  // namespace
}  // namespace TeskLib::Testing
