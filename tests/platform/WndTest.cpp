/*
 * Drives CWnd with real windows and checks that messages, reflected notifications and key
 * pre-translation reach the right object, and that a plain parent is left as it was found. Probe
 * stands in for a control: it records what passes through WindowProc and hands clicks and
 * pre-translation to functions that a test sets. The tests create children under a host window,
 * send messages or press keys, and compare the record.
 */
#include "support/WindowTest.h"

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Testing {
namespace {

using Platform::CWnd;
using WndTest = WindowTest;

/// Notes every message, and lets a test step in.
struct Probe : CWnd {
    std::vector<UINT> messages;
    std::function<void()> onClick;
    std::function<bool(const MSG&)> onPreTranslate;
    int measured = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool OnReflectedCommand(UINT code) override
    {
        // The copy keeps the function alive while it runs, since a slot may destroy this Probe and
        // onClick with it. For the same reason nothing after the call may touch a member.
        if (const auto slot = onClick; slot && code == BN_CLICKED)
            slot();
        return true;
    }
    bool MeasureItem(MEASUREITEMSTRUCT&) override { return ++measured; }
    bool PreTranslateMessage(MSG& message) override { return onPreTranslate && onPreTranslate(message); }
    // CWnd has to stop this exception from crossing the system's window procedure: the test sends
    // WM_TIMER and expects 0 back.
    void OnTimer(UINT_PTR) override { throw std::runtime_error("from a handler"); }

    bool MakeButton(HWND parent) { return CreateChild(WC_BUTTONW, L"", WS_VISIBLE, CRect(0, 0, 80, 30), parent, 1); }
};

TEST_F(WndTest, SeesItsWindowFromFirstToLastAndCanHaveAnother)
{
    const HostWindow host;
    Probe probe;
    for (int life = 0; life < 2; ++life) {
        ASSERT_TRUE(probe.MakeButton(host));
        const HWND handle = probe.GetSafeHwnd();
        EXPECT_EQ(CWnd::FromHandleAs<Probe>(handle), &probe);
        EXPECT_EQ(probe.Send(WM_TIMER), 0);
        DestroyWindow(handle);
        EXPECT_EQ(probe.messages.front(), static_cast<UINT>(WM_NCCREATE));
        EXPECT_EQ(probe.messages.back(), static_cast<UINT>(WM_NCDESTROY));
        EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
        EXPECT_EQ(probe.GetSafeHwnd(), nullptr);
    }
    EXPECT_FALSE(probe.CreateChild(L"no such class", L"", 0, {}, host, 1));
    EXPECT_EQ(CWnd::FromHandle(host)->GetSafeHwnd(), host);
}

TEST_F(WndTest, PlainParentReflectsAndIsLeftAsItWas)
{
    const HostWindow host;
    const LONG_PTR procedure = GetWindowLongPtrW(host, GWLP_WNDPROC);
    auto button = std::make_shared<Probe>();
    ASSERT_TRUE(button->MakeButton(host));
    {
        Probe list;
        ASSERT_TRUE(list.CreateChild(WC_LISTBOXW, L"", LBS_OWNERDRAWFIXED, CRect(0, 50, 80, 90), host, 1));
        // An owner-drawn list box sends WM_MEASUREITEM to its parent while it is being created, so
        // reflection must work before CreateChild returns.
        EXPECT_EQ(list.measured, 1);
    }
    button->onClick = [&] { button.reset(); };
    Click(button);
    EXPECT_EQ(button, nullptr);
    EXPECT_TRUE(ChildrenOf(host).empty());
    // With both children gone, the host must have its first window procedure back.
    EXPECT_EQ(GetWindowLongPtrW(host, GWLP_WNDPROC), procedure);
}

TEST_F(WndTest, PreTranslationGoesOutwardsOnceUnderAPlainLoop)
{
    const HostWindow host;
    Probe panel, button;
    ASSERT_TRUE(panel.CreateChild(Platform::AfxRegisterWndClass(0), L"", WS_VISIBLE, CRect(0, 0, 200, 200), host, 1));
    ASSERT_TRUE(button.MakeButton(panel.GetSafeHwnd()));
    std::string order;
    const auto note = [&order](char who, WPARAM swallowed) {
        return [&order, who, swallowed](const MSG& message) {
            if (message.message == WM_KEYDOWN)
                order += who;
            return message.message == WM_KEYDOWN && message.wParam == swallowed;
        };
    };
    button.onPreTranslate = note('b', VK_F1);
    panel.onPreTranslate = note('p', VK_F2);

    Focus(button);
    for (const int key : {VK_F1, VK_F2, VK_F3})
        Press(key);
    // F1 stops at the button (b), F2 passes it and stops at the panel (bp), F3 passes both (bp).
    // Only F3 is then dispatched, so the button sees one WM_KEYDOWN.
    EXPECT_EQ(order, "bbpbp");
    EXPECT_EQ(std::ranges::count(button.messages, static_cast<UINT>(WM_KEYDOWN)), 1);
}

TEST_F(WndTest, AParentBuiltWithoutUnicodeStillGetsWideNotifications)
{
    const WNDPROC narrowHost = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The host answers NFR_ANSI when a list view asks for its notification format, yet the
        // list must end up with Unicode ones.
        return message == WM_NOTIFYFORMAT ? NFR_ANSI : DefWindowProcA(window, message, wParam, lParam);
    };
    const HostWindow host;
    SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(narrowHost));
    CWnd list;
    ASSERT_TRUE(list.CreateChild(WC_LISTVIEWW, L"", 0, CRect(0, 0, 80, 90), host, 1));
    EXPECT_TRUE(list.Send(LVM_GETUNICODEFORMAT));
}

TEST_F(WndTest, AControlsOwnLoopGetsItsKeysUntouched)
{
    // Like a date picker's, its procedure waits for a key in a loop.
    const WNDPROC waitForKey = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_APP)
            return DefWindowProcW(window, message, wParam, lParam);
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
        MSG key{};
        // A result of VK_ESCAPE means that the loop got its key, and 0 that pre-translation took
        // it away first.
        PeekMessageW(&key, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        return static_cast<LRESULT>(key.wParam);
    };
    ASSERT_TRUE(Platform::AfxRegisterClass({.lpfnWndProc = waitForKey, .lpszClassName = L"Picker"}));
    const HostWindow host;
    Probe picker, button;
    ASSERT_TRUE(picker.SubclassWindow(
        CreateWindowExW(0, L"Picker", L"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr)));
    picker.onPreTranslate = button.onPreTranslate = [](const MSG& message) { return message.message == WM_KEYDOWN; };
    EXPECT_EQ(picker.Send(WM_APP), VK_ESCAPE);

    // A loop that the host runs from a notification is not the control's.
    ASSERT_TRUE(button.MakeButton(host));
    LRESULT seenByHost = -1;
    button.onClick = [&] { seenByHost = waitForKey(button.GetSafeHwnd(), WM_APP, 0, 0); };
    Click(button);
    EXPECT_EQ(seenByHost, 0);
}

TEST(WndExitTest, TheProcessMayEndWithAWindowAliveUnderAPlainParent)
{
    const HWND host = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr);
    // Nobody owns the released Probe, so its window is still alive when the process ends.
    EXPECT_TRUE(std::make_unique<Probe>().release()->MakeButton(host));
}

}  // namespace
}  // namespace TeskLib::Testing
