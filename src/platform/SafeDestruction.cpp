#include "platform/SafeDestruction.h"

#include "platform/WindowMap.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Dialog.h>

#include <richedit.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace TeskLib::Platform {

namespace {

/// Buttons, statics and dialogs are missing: they have always had to survive their notifications.
constexpr std::array kFragileClasses{
    WC_EDITW,       WC_COMBOBOXW,  WC_COMBOBOXEXW,      WC_LISTVIEWW,    WC_HEADERW,        WC_TREEVIEWW,
    WC_TABCONTROLW, UPDOWN_CLASSW, DATETIMEPICK_CLASSW, TRACKBAR_CLASSW, TOOLBARCLASSNAMEW, RICHEDIT_CLASSW};

bool LiesIn(HWND window, HWND root)
{
    return window == root || IsChild(root, window);
}

struct RetiredTree {
    explicit RetiredTree(HWND root) : root(root) { Collect(root); }

    bool IsIdle() const { return !ControlAtWork::IsInside(root); }

    void RestoreProcedures() const
    {
        for (const auto& [window, procedure] : ownProcedures)
            WindowMap::ReplaceProcedure(window, procedure);
    }

    HWND root;
    /// Of the windows that had objects; parents come before their children.
    std::vector<std::pair<HWND, WNDPROC>> ownProcedures;

private:
    void Collect(HWND window)
    {
        if (const WNDPROC procedure = WindowMap::OwnProcedureOf(window))
            ownProcedures.emplace_back(window, procedure);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            Collect(child);
    }
};

/// The retired windows, and the message-only window that has them destroyed.
class RetiredWindows {
public:
    RetiredWindows() = default;
    RetiredWindows(const RetiredWindows&) = delete;
    RetiredWindows& operator=(const RetiredWindows&) = delete;
    /// The host may unload the library before its loop has come round again.
    ~RetiredWindows() { DestroyIdle(); }

    void Add(const RetiredTree& tree) { trees_.push_back(tree); }

    bool Hold(HWND window) const
    {
        return std::ranges::any_of(trees_, [window](const RetiredTree& tree) { return LiesIn(window, tree.root); });
    }

    /// Not at once, for a part that the library knows nothing of, such as a drop-down list, may still be running.
    void DestroySoon()
    {
        if (messenger_ || std::ranges::none_of(trees_, &RetiredTree::IsIdle))
            return;
        messenger_ = CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        if (!messenger_)
            return;
        WindowMap::ReplaceProcedure(messenger_, MessengerProcedure);
        PostMessageW(messenger_, WM_CLOSE, 0, 0);
    }

private:
    static LRESULT CALLBACK MessengerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void DestroyIdle()
    {
        if (messenger_)
            DestroyWindow(std::exchange(messenger_, nullptr));
        while (std::ranges::any_of(trees_, &RetiredTree::IsIdle)) {
            const auto idle = std::ranges::find_if(trees_, &RetiredTree::IsIdle);
            const RetiredTree tree = std::move(*idle);
            trees_.erase(idle);
            // Once more, since a subclass that was running has put back the procedure that it had found.
            tree.RestoreProcedures();
            DestroyWindow(tree.root);
        }
    }

    std::vector<RetiredTree> trees_;
    HWND messenger_ = nullptr;
};

RetiredWindows retiredWindows;

LRESULT CALLBACK RetiredWindows::MessengerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return DefWindowProcW(window, message, wParam, lParam);
    retiredWindows.DestroyIdle();
    return 0;
}

void Retire(HWND root)
{
    RetiredTree tree(root);
    retiredWindows.Add(tree);

    const bool isChild = (GetWindowLongW(root, GWL_STYLE) & WS_CHILD) != 0;
    ShowWindow(root, SW_HIDE);
    if (isChild && LiesIn(GetFocus(), root))
        SetFocus(GetParent(root));
    for (const UINT notice : {WM_DESTROY, WM_NCDESTROY}) {
        for (const auto& [window, procedure] : tree.ownProcedures) {
            // An object that dies meanwhile leaves its window bare, and that would take the notice seriously.
            if (WindowMap::OwnProcedureOf(window))
                SendMessageW(window, notice, 0, 0);
        }
        std::ranges::reverse(tree.ownProcedures);
    }
    tree.RestoreProcedures();

    // What the control has yet to do must neither take the focus back nor be mistaken for the work of a successor.
    EnableWindow(root, FALSE);
    if (isChild)
        SetWindowLongPtrW(root, GWLP_ID, 0);
}

}  // namespace

bool DestroyWindowSafely(HWND window)
{
    if (retiredWindows.Hold(window))
        return true;
    if (!ControlAtWork::IsInside(window))
        return DestroyWindow(window);
    return Barrier([window] { Retire(window); });
}

bool IsInService(HWND window)
{
    return IsWindow(window) && !retiredWindows.Hold(window);
}

bool IsRetirementNotice(HWND window, UINT message)
{
    return (message == WM_DESTROY || message == WM_NCDESTROY) && retiredWindows.Hold(window);
}

ControlAtWork::ControlAtWork(HWND window) : window_(window), outer_(std::exchange(innermost_, this)) {}

ControlAtWork::~ControlAtWork()
{
    innermost_ = outer_;
    retiredWindows.DestroySoon();
}

bool ControlAtWork::IsInside(HWND window)
{
    for (const ControlAtWork* work = innermost_; work; work = work->outer_) {
        const auto hasClass = [work](const wchar_t* name) { return HasWindowClass(work->window_, name); };
        if (LiesIn(work->window_, window) && std::ranges::any_of(kFragileClasses, hasClass))
            return true;
    }
    return false;
}

}  // namespace TeskLib::Platform
