#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/InputState.h"
#include "MFC/platform/TreeCtrl.h"
#include "MFC/views/TreeItems.h"
#include "core/ScopedValue.h"

#include <TeskLib/TreeView.h>

#include <unordered_set>

namespace TeskLib {

/// The tree's window: multiple selection, the check cascade, drag and drop, and the signals.
///
/// The control goes on using its items, and itself, after it has sent a notification. So no slot runs inside one: the
/// signals wait until the control has returned. After a slot nothing need be checked, since every operation ignores an
/// item that has gone, and all of them have when the window has.
class TreeViewMFC : public WidgetWindow<CTreeCtrl, TreeView::impl> {
public:
    using ItemSignal = Signal<HTREEITEM> TreeView::*;

    /// Holds back painting for a scope.
    class RedrawPause {
    public:
        explicit RedrawPause(TreeViewMFC& tree);
        RedrawPause(const RedrawPause&) = delete;
        RedrawPause& operator=(const RedrawPause&) = delete;
        ~RedrawPause();

    private:
        TreeViewMFC& tree_;
    };

    using WidgetWindow::WidgetWindow;

    bool IsValidItem(HTREEITEM item) const override { return items.Contains(item); }

    /// Inserts an item and records it. The caller vouches for parent (null at the top level) and after.
    HTREEITEM AddItem(const std::wstring& text, HTREEITEM parent, HTREEITEM after, TreeItemData data);
    /// Deletes the item's subtree, and cancels an edit in it.
    bool RemoveItem(HTREEITEM item);
    /// For TVI_ROOT, the top-level items.
    std::vector<HTREEITEM> Children(HTREEITEM parent);
    /// All below root, which may be TVI_ROOT, with each item before its children.
    std::vector<HTREEITEM> Descendants(HTREEITEM root);

    void SetUpdatesEnabled(bool enable);
    bool IsRedrawOn() const { return updatesEnabled_ && redrawPauses_ == 0; }
    void InvalidateRow(HTREEITEM item) { InvalidateRect(GetItemRect(item, false)); }
    /// The control has no way of its own to give up its check boxes.
    void RemoveCheckBoxes();

    /// Emits at once, unless the window has gone.
    template <typename... Args>
    void Notify(Signal<Args...> TreeView::*signal, std::type_identity_t<Args>... args)
    {
        if (GetSafeHwnd())
            LinkedImpl()->Emit<TreeView, Args...>(signal, std::forward<Args>(args)...);
    }

    // TreeViewSelection.cpp

    std::list<HTREEITEM> Selection() const { return items.Selection(); }
    void SetMultiSelection(bool multiple);
    bool IsMultiSelection() const { return multiSelection_; }
    void ClearSelection(HTREEITEM keep = nullptr);
    /// Moves the caret to item, or takes it away for null, and has the item join the selection or leave it.
    void SelectItemEx(HTREEITEM item, bool select = true);
    void Deselect(HTREEITEM item);
    void DeselectDescendants(HTREEITEM item);
    void FocusTree();

    HTREEITEM HotItem() const { return hotItem_; }
    /// Describes the label at point as a tool, and returns its item; -1 where there is none.
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW& tool);

    TreeItems items;
    /// Shared with a running call, since the function may replace itself.
    std::shared_ptr<TreeView::CanMoveFunction> canMove;

protected:
    LRESULT Call(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG& message) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    /// The control would take the label editor's notifications for those of an editor of its own.
    bool OnCommand(UINT, UINT, HWND) override { return true; }
    void OnDestroy() override;
    void OnSize(UINT type, int width, int height) override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return false; }
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnRButtonUp(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;

private:
    static constexpr UINT_PTR kEditTimer = 1003;
    static constexpr UINT_PTR kAutoScrollTimer = 1004;

    struct PostponedSignal {
        ItemSignal signal = nullptr;
        HTREEITEM item = nullptr;
    };
    struct Drop {
        HTREEITEM target = nullptr;
        bool asSibling = false;
        bool operator==(const Drop&) const = default;
    };
    struct CheckWatch {
        HTREEITEM item = nullptr;
        bool checked = false;
    };

    static bool IsModifierDown() { return IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT); }

    /// Emits an item's signal as soon as that is safe, provided that the item is still there.
    void Report(ItemSignal signal, HTREEITEM item);
    /// Emits those that were postponed after the first so many.
    void EmitPostponed(std::size_t earlier);
    /// Runs body with painting off, and emits its signals afterwards.
    template <typename Body>
    void InOneStep(Body body)
    {
        const std::size_t earlier = postponed_.size();
        {
            const ScopedValue postponing(postponing_, true);
            const RedrawPause paused(*this);
            body();
        }
        EmitPostponed(earlier);
    }
    void Forget(HTREEITEM item);

    // TreeViewPainting.cpp
    void PaintOver(CDC& dc, const CRect& area, COLORREF background);

    // TreeViewSelection.cpp
    void MarkSelected(HTREEITEM item, bool selected);
    void LeaveSelection(HTREEITEM item);
    void SelectAlone(HTREEITEM item);
    void SelectRange(HTREEITEM anchor, HTREEITEM item);
    void FollowCaret();
    bool IsAbove(HTREEITEM item, HTREEITEM other);
    void ExtendSelectionByKey(bool upwards);
    bool KeyMovesCaret(UINT key);

    // TreeViewMouse.cpp
    bool IsOnLabel(const Hit& hit, CPoint point);
    bool IsOnItem(const Hit& hit, CPoint point);
    void PressSingle(HTREEITEM item);
    void PressPlain(HTREEITEM item);
    void PressWithControl(HTREEITEM item);
    void PressWithShift(HTREEITEM item);
    void OnClick();
    void CancelPendingEdit();
    void EndPress();

    // TreeViewChecks.cpp
    /// Default, and the cascade when that has toggled the item's check box.
    void DefaultWatchingCheck(HTREEITEM item);
    void ToggleCheck(HTREEITEM item);
    void CheckDescendants(HTREEITEM item, bool checked);
    void UpdateParentCheck(HTREEITEM item, bool checked);
    void ContinueCheckRun(HTREEITEM item, bool onBox);
    void CheckBetween(HTREEITEM from, HTREEITEM to, bool checked, bool onBox);

    // TreeViewDrag.cpp
    void TrackDrag(CPoint point);
    Drop DropAt(CPoint point);
    bool CanDrop(const Drop& drop);
    void SetDropMark(const Drop& drop);
    void PaintDropMark();
    bool AutoScroll();
    void SetHotItem(HTREEITEM item);
    void MoveItems(const Drop& drop);
    HTREEITEM CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after);
    HTREEITEM CopyItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after);

    std::vector<PostponedSignal> postponed_;
    bool postponing_ = false;
    bool updatesEnabled_ = true;
    int redrawPauses_ = 0;

    bool multiSelection_ = false;
    HTREEITEM caret_ = nullptr;  ///< Where the selection last saw the control's caret.
    bool movingCaret_ = false;
    bool suppressSelSignal_ = false;
    HTREEITEM lastClicked_ = nullptr;
    HTREEITEM rangeAnchor_ = nullptr;
    std::unordered_set<HTREEITEM> checkedInRange_;
    CheckWatch checkWatch_;

    CPoint pressPoint_;
    DWORD buttonDownTicks_ = 0;
    bool captured_ = false;
    HTREEITEM editCandidate_ = nullptr;  ///< Was selected already when it was pressed.
    Drop dropMark_;
    bool autoScrolling_ = false;
    HTREEITEM hotItem_ = nullptr;
};

}  // namespace TeskLib
