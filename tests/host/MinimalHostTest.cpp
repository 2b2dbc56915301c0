#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/platform/Handles.h>

#include <algorithm>

namespace TeskLib::Testing {
namespace {

using MinimalHostTest = WindowTest;

/// TESKLIB_MINIMAL names another build of the example, such as one made against the installed package.
std::wstring ProgramPath()
{
    const wchar_t* const other = _wgetenv(L"TESKLIB_MINIMAL");
    return other ? other : GetWorkingDirPath() + L"minimal.exe";
}

HWND ChildWithText(HWND dialog, const std::wstring& text)
{
    const auto children = ChildrenOf(dialog);
    const auto found = std::ranges::find_if(children, [&](HWND child) { return TextOf(child) == text; });
    return found == children.end() ? nullptr : *found;
}

TEST_F(MinimalHostTest, GreetsAndCloses)
{
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(ProgramPath().c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &started));
    const Platform::UniqueKernelHandle process(started.hProcess);
    const Platform::UniqueKernelHandle thread(started.hThread);

    // An ASSERT leaves only this function, so that the process is ended whatever happens.
    [&] {
        HWND dialog = nullptr;
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(dialog = FindWindowW(nullptr, L"Hello")); },
                            std::chrono::seconds(40)));
        SendMessageW(dialog, WM_NULL, 0, 0);  // Answered once the dialog is in its loop.

        Click(ChildWithText(dialog, L"&Greet"));
        ASSERT_TRUE(WaitFor([&] { return ChildWithText(dialog, L"Hello, world!") != nullptr; }));
        Click(ChildWithText(dialog, L"&Close"));
        ASSERT_TRUE(WaitFor([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }));
    }();

    DWORD exitCode = 1;
    GetExitCodeProcess(process, &exitCode);
    TerminateProcess(process, 1);
    EXPECT_EQ(exitCode, 0U);
}

}  // namespace
}  // namespace TeskLib::Testing
