/*
 * Loads a plug-in that brings TeskLib.dll into the process, runs its exported function against a
 * host window, and unloads it. The test then checks that the library's module is gone, that late
 * messages to the host do no harm, and that neither GDI objects nor top-level windows remain.
 */
#include "support/Files.h"
#include "support/Leaks.h"
#include "support/Ui.h"
#include "support/Wait.h"
#include "support/Window.h"

#include <TeskLib/platform/Handles.h>

#include <gtest/gtest.h>

#include <bit>

namespace TeskLib::Testing {
namespace {

void UseLibraryOnce(const std::wstring& uiPath, HWND host)
{
    // Owns the module for this scope only, so the caller can check for unloading right after the
    // return.
    const Platform::UniqueLibrary plugin(LoadLibraryW(L"unload_plugin.dll"));
    ASSERT_TRUE(plugin);
    // The compiler can't check this signature against the plug-in's export; change both together.
    const auto use = std::bit_cast<bool (*)(const wchar_t*, HWND, void (*)())>(GetProcAddress(plugin, "UseLibrary"));
    EXPECT_TRUE(use(uiPath.c_str(), host, Settle));
}

TEST(UnloadTest, TheLibraryComesAndGoesWithAPlugIn)
{
    const std::wstring uiPath = UiPath(Ui::VBox({Ui::Widget("QProgressBar", "bar")}));
    const HostWindow host;
    // A copy loaded beforehand would stay mapped after the plug-in goes, and the check below would
    // fail.
    ASSERT_FALSE(GetModuleHandleW(L"TeskLib.dll"));

    const int growth = GdiGrowth([&] {
        UseLibraryOnce(uiPath, host);
        EXPECT_FALSE(GetModuleHandleW(L"TeskLib.dll"));

        // A hook, subclass or timer that was left behind would now call unmapped code.
        PostMessageW(host, WM_KEYUP, 'A', 0);
        InvalidateRect(host, nullptr, TRUE);
        Settle();
    });
    EXPECT_LE(growth, 0);
    EXPECT_EQ(TopLevelWindows(), std::vector<HWND>{host});
}

}  // namespace
}  // namespace TeskLib::Testing
