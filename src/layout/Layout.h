#pragma once

#include "layout/LayoutItem.h"
#include "layout/LayoutMargins.h"

#include <TeskLib/TeskObject.h>
#include <TeskLib/WeakLink.h>

#include <cstdint>
#include <memory>
#include <span>

namespace TeskLib {

class BaseImplMFC;

/// Posted to a widget whose top-level layout needs a pass: WM_APP + 2.
inline constexpr unsigned WM_LAYOUT_REQUEST = 0x8002;

/// What activating a top-level layout does to the limits of its widget.
enum class SizeConstraint {
    SetDefaultConstraint = 0,  ///< A dialog gets the layout's minimum wherever it has none of its own.
    SetNoConstraint = 1,
    SetMinimumSize = 2,
    SetFixedSize = 3,  ///< The window is resized to the layout's size hint.
    SetMaximumSize = 4,
    SetMinAndMaxSize = 5,
};

/// The base of the box and grid layouts: ties a tree of items to the widget it arranges.
///
/// A layout is made without a parent and then handed to its owner: to BaseImplMFC::SetTopLayout, which makes it the
/// widget's top-level layout, or as an item to another layout. A change clears the "activated" state up the chain and
/// posts one WM_LAYOUT_REQUEST, so that a burst of changes costs one pass.
class Layout : public TeskObject, public LayoutItem {
public:
    virtual void AddItem(std::unique_ptr<LayoutItem> item) = 0;
    virtual int Count() const = 0;

    /// These two return null for an index out of range.
    virtual LayoutItem* ItemAt(int index) const = 0;
    virtual std::unique_ptr<LayoutItem> TakeAt(int index) = 0;

    /// Returns the item that was at index, or null when item is null. Throws std::out_of_range for a bad index.
    virtual std::unique_ptr<LayoutItem> ReplaceAt(int index, std::unique_ptr<LayoutItem> item) = 0;

    /// Puts a widget in the place of from, here or in any layout below. Returns the old item, or null.
    std::unique_ptr<LayoutItem> ReplaceWidget(const BaseGUIObject* from, BaseGUIObject* to);

    /// The same with any item, which stays with the caller when from is not found.
    std::unique_ptr<LayoutItem> ReplaceItem(const BaseGUIObject* from, std::unique_ptr<LayoutItem>& to);

    /// The gap between the items of a box, and the default for layouts nested in this one. -1 is the default spacing.
    void SetSpacing(int spacing);

    void SetContentsMargins(const LayoutMargins& margins);

    /// The margins in force: the defaults are 11 for a dialog, 9 for another widget (both scaled), 0 when nested.
    LayoutMargins GetContentsMargins() const;

    void SetSizeConstraint(SizeConstraint constraint);

    /// The widget to lay out above the items. It counts only while it has a visible window. Asks for a pass, and so
    /// does the bar's UpdateGeometry, and its destruction.
    void SetMenuBar(BaseGUIObject* bar);

    /// The widget that owns the top of the chain, or null.
    BaseGUIObject* TopLevelWidget() const;

    /// The sizes of the widget as a whole: with its contents margins and the menu bar.
    Size TotalSizeHint();
    Size TotalMinimumSize();
    Size TotalMaximumSize();
    int TotalHeightForWidth(int width);

    /// The least height of the widget at this width: that of TotalMinimumSize, or more where what wraps needs more
    /// lines at this width.
    int TotalMinimumHeightForWidth(int width);

    /// The least height that a window of its own needs at this width of its client area, where what wraps takes more
    /// lines the narrower it is, and no layout around gives it height for its width. 0 where the window scrolls over
    /// its layout, and where the size constraint or the widget's own minimum leaves the height to others.
    int LeastHeightOfWindowAt(int width);

    Rect GetGeometry() const final { return geometry_; }
    void SetGeometry(const Rect& rect) final;
    bool IsEmpty() const final;
    void Invalidate(bool update) final;
    Layout* GetLayout() final { return this; }

    /// Drops the cached sizes without asking for a pass.
    void MarkDirty();

    /// MarkDirty on this layout and on all that enclose it, across widgets.
    void InvalidateParents();

    /// Asks for a pass. Without force, a layout that is waiting for one already does nothing.
    void Update(bool force = false);

    /// Update (true) for the layouts around the widget of this top-level layout, but not for this one.
    void UpdateEnclosing();

    /// Lives as long as the outermost operation of the engine. Nothing outside the engine changes a widget meanwhile,
    /// so what was measured in one pass holds for all of it. A container that places its pages itself opens one too.
    class Pass {
    public:
        Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        static std::uint64_t Current();
    };

    static bool IsPassRunning();

    /// Applies the top-level layout's size constraint and lays its tree out. Returns false, and does nothing, when it
    /// is activated already or has no widget with a window.
    bool Activate();

    /// Activates the layout of widget, if it has one, and those of the widgets below it that no layout places.
    static void ActivateAll(BaseGUIObject& widget);

    /// Lays a top-level layout out in its widget, whose client area has this size.
    void DoResize(const Size& size);

    /// The answer to WM_LAYOUT_REQUEST: activates the layout when its widget is visible, and allows the next request.
    void AnswerRequest();

    /// Allows new requests in the whole tree. One that was posted to a window which has gone is never answered.
    void ClearPendingRequests();

protected:
    /// Forgets whatever was worked out from the items' sizes.
    virtual void DropCaches() = 0;

    /// Gives every item its part of rect.
    virtual void PlaceItems(const Rect& rect, const Rect& previous) = 0;

    /// Keep the parent link of a nested layout in step with its ownership.
    std::unique_ptr<LayoutItem> Adopt(std::unique_ptr<LayoutItem> item);
    static std::unique_ptr<LayoutItem> Release(std::unique_ptr<LayoutItem> item);

    /// The layout's own spacing, or else the default.
    int Spacing() const;

    /// The spacing of the nearest enclosing layout that has one, 6 (scaled) at the widget, -1 without a widget.
    int DefaultSpacing() const;

    /// Hands each item the place with its index. That calls the host, which may destroy the layout.
    void MoveItems(std::span<const Rect> places, bool lastFirst);

private:
    friend class BaseImplMFC;

    /// Makes this the top-level layout of a widget, or, with null, a layout without a parent.
    void SetOwner(BaseImplMFC* owner);

    BaseGUIObject* OwningWidget() const;
    Layout* ParentLayout() const;
    Layout* EnclosingLayout() const;
    static Layout* TopLayoutOf(const BaseGUIObject* widget);
    Layout& RequestingLayout();
    void PostRequest();

    template <typename Visit>
    void ForEachInTree(const Visit& visit);
    void MarkActivated();
    static void ActivateBelow(BaseImplMFC& impl);
    void ApplySizeConstraint();

    LayoutMargins WidgetMargins() const;
    BaseGUIObject* VisibleMenuBar() const;
    int MenuBarHeightForWidth(int width) const;

    BaseImplMFC* owner_ = nullptr;  ///< Owns this layout; null unless it is top-level.
    int spacing_ = -1;
    LayoutMargins margins_;
    SizeConstraint constraint_ = SizeConstraint::SetDefaultConstraint;
    WeakLink<BaseGUIObject> menuBar_;
    Rect geometry_;
    unsigned placements_ = 0;
    bool geometryDirty_ = true;
    bool activated_ = true;
    bool activating_ = false;
    bool requestPending_ = false;
};

}  // namespace TeskLib
