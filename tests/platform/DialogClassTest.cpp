/*
 * Runs the platform dialog classes directly, on a template in memory that has no controls. The
 * test dialog creates its own children in OnInitDialog, anew each time its window is made, so one
 * object can be run repeatedly. It counts certain messages on their way through, while the tests
 * drive it with keys and clicks, both in its own modal loop and modeless.
 */
#include "support/WindowTest.h"

#include <TeskLib/platform/Dialog.h>

#include <cstring>

namespace TeskLib::Testing {
namespace {

using namespace Platform;
using DialogClassTest = WindowTest;

/// No menu, class, title, font or controls.
Bytes EmptyTemplate()
{
    // Three zero words follow the header, for menu, class and title. A font would need DS_SETFONT
    // in the style and more data behind them.
    const DLGTEMPLATE header{WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 10, 10, 160, 100};
    Bytes bytes(sizeof header + 3 * sizeof(WORD));
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

/// One edit of its own, and a multi-line one on a page.
class TwoEdits : public CDialogEx {
public:
    CWnd first;
    CDialogEx page;
    CWnd second;
    // When set, OnInitDialog ends the dialog with this value, before the modal loop has waited for
    // any input.
    std::optional<int> endAtOnce;
    int idleMessages = 0;
    int keysSeen = 0;

    bool PreTranslateMessage(MSG& message) override
    {
        // Counted before the base class gets the message, as it may consume it.
        keysSeen += message.message == WM_KEYDOWN;
        return CDialogEx::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override
    {
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        // The page has to exist before the second edit, whose parent it is. The order of creation
        // is also the order in which Tab reaches the edits.
        first.CreateChild(WC_EDITW, {}, kStyle, {10, 10, 100, 30}, GetSafeHwnd(), 100);
        page.CreateAsChild(kStyle, {10, 40, 100, 90}, GetSafeHwnd(), 101);
        second.CreateChild(WC_EDITW, {}, kStyle | ES_MULTILINE, {0, 0, 90, 50}, page.GetSafeHwnd(), 102);
        if (endAtOnce)
            EndDialog(*endAtOnce);
        return true;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        idleMessages += message == WM_KICKIDLE;
        return message == WM_APP ? 42 : CDialogEx::WindowProc(message, wParam, lParam);
    }
};

TEST_F(DialogClassTest, ModalDialogDisablesItsOwnerAndCanRunAgain)
{
    const HostWindow host;
    CWnd hostEdit;
    hostEdit.CreateChild(WC_EDITW, {}, WS_VISIBLE, {0, 0, 50, 20}, host, 1);
    Focus(hostEdit);
    TwoEdits dialog;
    // The owner passed in is a child control, but the host window around it is what must be
    // disabled, and the focus must come back to the child.
    ASSERT_TRUE(dialog.InitModalIndirect(EmptyTemplate(), hostEdit.GetSafeHwnd()));

    for (const auto& [key, expected] : {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        int result = 0;
        Drive([&] { result = dialog.DoModal(); },
              [&, key = key] {
                  EXPECT_FALSE(IsWindowEnabled(host));
                  Type(L"abc");
                  EXPECT_EQ(dialog.first.GetText(), L"abc");
                  Press(key);
              });
        EXPECT_EQ(result, expected);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(host));
        EXPECT_TRUE(hostEdit.HasFocus());
    }
    EXPECT_GT(dialog.idleMessages, 0);
}

TEST_F(DialogClassTest, ModalLoopHonoursAnEarlyEndAndPassesQuitOn)
{
    TwoEdits dialog;
    dialog.InitModalIndirect(EmptyTemplate(), nullptr);
    dialog.endAtOnce = 9;
    EXPECT_EQ(dialog.DoModal(), 9);

    // If it stayed set, the dialog would end with 9 again instead of meeting the quit message.
    dialog.endAtOnce.reset();
    PostQuitMessage(4);
    EXPECT_EQ(dialog.DoModal(), -1);
    MSG message{};
    // DoModal has to leave WM_QUIT, with its exit code, for the loop outside. Other messages still
    // queued are dispatched until it turns up.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 4U);
}

TEST_F(DialogClassTest, ModelessDialogHandlesItsKeysUnderAPlainLoop)
{
    TwoEdits dialog;
    ASSERT_TRUE(dialog.CreateIndirect(EmptyTemplate(), nullptr));
    Focus(dialog.first);
    EXPECT_EQ(dialog.Send(WM_APP), 42);

    Press(VK_TAB);
    EXPECT_TRUE(dialog.second.HasFocus());
    Press(VK_TAB);
    EXPECT_TRUE(dialog.first.HasFocus());
    EXPECT_EQ(dialog.keysSeen, 2);

    // A multi-line edit answers Escape by closing its parent, which here is only a page.
    Click(dialog.second);
    Press(VK_ESCAPE);
    // The page must survive, and the dialog around it must close in its place.
    EXPECT_NE(dialog.page.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(DialogClassTest, IsCenteredOverItsOwnerInItsOwnColourAndTheGuiFont)
{
    const HostWindow host(600, 500);
    TwoEdits dialog;
    dialog.CreateIndirect(EmptyTemplate(), host);
    dialog.CenterWindow();
    dialog.SetBackgroundColor(kGreen);

    const CSize offset = dialog.GetWindowRect().CenterPoint() - ScreenRectOf(host).CenterPoint();
    // Halving odd sizes can move a centre by a pixel in either direction.
    EXPECT_LE(std::abs(offset.cx) + std::abs(offset.cy), 2);
    // The point lies on bare background: the children reach from x = 10 to x = 100.
    EXPECT_EQ(PixelAt({dialog, 150, 5}), kGreen);
    EXPECT_STREQ(GetLogFont(dialog.GetFont()).lfFaceName, GetLogFont(nullptr).lfFaceName);
}

TEST_F(DialogClassTest, RefusesATemplateThatIsCutShort)
{
    const Bytes whole = EmptyTemplate();
    // Tries 0 to 23 bytes, as a header of 18 and three words of 2 make 24. A refused template must
    // also leave DoModal returning -1.
    for (size_t size = 0; size < whole.size(); ++size) {
        CDialog dialog;
        EXPECT_FALSE(dialog.InitModalIndirect({whole.data(), size}, nullptr));
        EXPECT_EQ(dialog.DoModal(), -1);
        EXPECT_FALSE(dialog.CreateIndirect({whole.data(), size}, nullptr));
    }
}

}  // namespace
}  // namespace TeskLib::Testing
