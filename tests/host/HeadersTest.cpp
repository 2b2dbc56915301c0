// clang-format off
// Many hosts include these first, and the macros of the second have ordinary names.
#include <windows.h>
#include <windowsx.h>
// clang-format on

#include <TeskLib/TeskLib.h>

#include <gtest/gtest.h>

namespace TeskLib::Testing {
namespace {

TEST(HeadersTest, CompileAfterWindowsxAndReachTheLibrary)
{
    EXPECT_TRUE(Platform::GetModulePath(Platform::AfxGetInstanceHandle()).ends_with(L"\\TeskLib.dll"));
}

}  // namespace
}  // namespace TeskLib::Testing
