// The examples, as processes of their own, with real input.

#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/platform/Handles.h>

#include <algorithm>
#include <stdexcept>

namespace TeskLib::Testing {
namespace {

constexpr auto kTimeToStart = std::chrono::seconds(40);

class ExamplesTest : public WindowTest {
protected:
    ~ExamplesTest() override { TerminateProcess(process_, 1); }

    void Start(const std::wstring& program)
    {
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
            throw std::runtime_error("The example cannot be started.");
        process_.Reset(started.hProcess);
        const Platform::UniqueKernelHandle thread(started.hThread);
    }

    bool EndsWell() const
    {
        DWORD exitCode = STILL_ACTIVE;
        return WaitFor([&] { return GetExitCodeProcess(process_, &exitCode) && exitCode != STILL_ACTIVE; }) &&
               exitCode == 0;
    }

private:
    Platform::UniqueKernelHandle process_;
};

HWND AwaitDialog(const wchar_t* title)
{
    HWND dialog = nullptr;
    if (!WaitFor([&] { return IsWindowVisible(dialog = FindWindowW(nullptr, title)); }, kTimeToStart))
        throw std::runtime_error("The dialog did not open.");
    SendMessageW(dialog, WM_NULL, 0, 0);  // Answered once the dialog is in its loop.
    return dialog;
}

HWND ChildWithText(HWND dialog, const std::wstring& text)
{
    const auto children = ChildrenOf(dialog);
    const auto found = std::ranges::find_if(children, [&](HWND child) { return TextOf(child) == text; });
    return found == children.end() ? nullptr : *found;
}

bool TurnsDark(HWND dialog)
{
    return WaitFor([&] { return GetGValue(PixelAt({dialog, 4, 4})) < 128; });
}

TEST_F(ExamplesTest, MinimalHostGreetsAndCloses)
{
    // TESKLIB_MINIMAL names another build of the example, such as one made against the installed package.
    const wchar_t* const other = _wgetenv(L"TESKLIB_MINIMAL");
    Start(other ? other : GetWorkingDirPath() + L"minimal.exe");
    const HWND dialog = AwaitDialog(L"Hello");

    Click(ChildWithText(dialog, L"&Greet"));
    ASSERT_TRUE(WaitFor([&] { return ChildWithText(dialog, L"Hello, world!") != nullptr; }));
    Click(ChildWithText(dialog, L"&Close"));
    EXPECT_TRUE(EndsWell());
}

TEST_F(ExamplesTest, GallerySwitchesSkinAndOpensAPage)
{
    Start(GetWorkingDirPath() + L"gallery.exe");
    const HWND launcher = AwaitDialog(L"TeskLib gallery");
    ASSERT_TRUE(WaitFor([&] { return PixelAt({launcher, 4, 4}) == kWhite; }));
    Click(ChildWithText(launcher, L"Dark"));
    ASSERT_TRUE(TurnsDark(launcher));

    Click(ChildWithText(launcher, L"progress"));
    const HWND page = AwaitDialog(L"Progress");
    EXPECT_TRUE(TurnsDark(page));
    Click(ChildWithText(page, L"Advance"));
    ASSERT_TRUE(WaitFor([&] { return ChildWithText(page, L"50%") != nullptr; }));

    Press(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == launcher; }));
    Press(VK_ESCAPE);
    EXPECT_TRUE(EndsWell());
}

}  // namespace
}  // namespace TeskLib::Testing
