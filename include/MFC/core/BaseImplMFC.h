#pragma once

#include "MFC/core/BaseImpl.h"
#include "MFC/core/WidgetCreateInfo.h"
#include "layout/LayoutItem.h"
#include "layout/LayoutMargins.h"

#include <TeskLib/SkinManager.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace TeskLib {

class EditBalloonTip;
class Layout;
class WidgetItemV2;
struct GroupInfo;
struct UiSettings;

/// The size limits that a .ui file gives a widget, in device pixels.
struct GivenLimits {
    std::optional<int> minimumWidth;
    std::optional<int> minimumHeight;
    std::optional<int> maximumWidth;
    std::optional<int> maximumHeight;
};

/// Throws the OrlaneUIException of an operation that needs a window and has none.
[[noreturn]] void ThrowControlNotValid();

/// The state and the window services that all widgets share; the base of every X::impl. Made with MakeImpl.
///
/// An implementation is kept alive through every call from its widget and every message to its window, so `this` is
/// always safe. The widget and the window are not: any call to the host may destroy them. See Emit and KeepAlive.
class BaseImplMFC : public BaseImpl, public std::enable_shared_from_this<BaseImplMFC> {
public:
    BaseImplMFC();
    ~BaseImplMFC() override;

    /// The widget's implementation; null for null, and for a widget that has none.
    static BaseImplMFC* Of(const BaseGUIObject* widget) { return widget ? widget->impl_.get() : nullptr; }

    /// The implementation behind a widget's window; null for any other window.
    static BaseImplMFC* FromWindow(HWND window);

    /// The public widget; null in the constructor, and from the moment that the widget's destruction begins.
    BaseGUIObject* Owner() const { return owner_; }

    /// Emits one of the widget's signals. False when the widget or its window has gone, before or meanwhile.
    template <typename Widget, typename... Args>
    bool Emit(Signal<Args...> Widget::*signal, std::type_identity_t<Args>... args);

    /// Hands an event to the widget's procedure, if there is one; true when that has handled it.
    bool Deliver(Event& event);

    // The window.

    /// Creates the window under parent, as the creation record describes it.
    virtual bool Create(HWND parent) = 0;
    WidgetCreateInfo& GetCreateInfo() { return createInfo_; }
    void SetCreateInfo(const WidgetCreateInfo& info) { createInfo_ = info; }

    /// Null while there is no window.
    HWND Handle();
    /// The window object, or "Control is not valid." while there is no window.
    CWnd& CheckedWindow();

    void Show(bool show, bool updateLayout) override;
    bool IsVisible() override;
    void Enable(bool enable, bool remember) override;
    bool IsEnabled() override;
    int GetLogicalPixelsX() override;
    int GetLogicalPixelsY() override;
    Rect GetWindowRect() override;
    Rect GetClientRect() override;
    Point ScreenToClient(Point point) override;
    Point ClientToScreen(Point point) override;
    int GetFrameWidth() override;
    int GetWidthForText(const std::wstring& text, const FontData* font) override;
    unsigned SetTimer(unsigned id, unsigned elapse) override;
    void KillTimer(unsigned id) override;
    void Update(const Region& region) override;
    void Update() override;
    void Repaint(const Region& region) override;
    void Repaint() override;
    void SetAcceptDrops(bool accept) override;
    bool IsAcceptDrops() override { return acceptDrops_; }
    void SetTrackMouseEvent() override;
    /// Starts hover and leave tracking now, as the mouse has just moved over the window.
    void TrackMouse();
    bool IsMouseTracked() override { return mouseTracked_; }
    void SetMouseTracked(bool tracked) override { mouseTracked_ = tracked; }
    /// Whether the host has asked for hover and leave events. Many windows track the mouse for their own look.
    bool WantsHoverEvents() const { return wantsHoverEvents_; }

    /// The extent of one line of text in the window's font; 0 x 0 without a window.
    CSize MeasureText(std::wstring_view text);

    bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool above, bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int length, bool above,
                          bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool above, bool persistent) override;
    bool HideBalloonTipEx() override;
    bool IsBalloonTipDisplayed() override;

    // The widget tree. It owns nothing, and either end of a link may die first.

    BaseGUIObject* GetParentObject() const { return parentObject_; }
    void SetParentObject(BaseGUIObject* parent);
    /// A copy, so that it can be walked while the host is called; a child that dies meanwhile turns null.
    std::vector<WeakLink<BaseGUIObject>> GetChildObjects() const;

    // The skin.

    SkinManager& GetSkinManager() { return skin_; }
    COLORREF Color(Palette entry) const { return skin_.GetColor(entry); }
    virtual bool SetSkinMode(SkinMode mode, bool redraw);
    /// Applies the palette to the window again.
    virtual void UpdateColors() {}
    void OnColorChanged() override {}
    /// Tells a widget inside this one that the colours it follows have changed.
    static void PassOnColorChange(BaseGUIObject& widget);
    /// Makes a widget that is not one of a dialog's elements follow the skin of the dialog that parentWindow lies in.
    void InheritParentSkin(HWND parentWindow);
    /// Gives a widget that the host has just made in an open dialog, directly or in one of its panels, the dialog's
    /// font and skin, as the dialog gives them to its elements, and has it follow the dialog's skin switches.
    void JoinOpenDialog(HWND parentWindow);
    /// Cleared for the elements, which get their skin along the widget tree.
    bool inheritsParentSkin = true;
    /// Cleared for the widgets that the library makes inside others, which take the font and colours of those.
    bool madeByHost = true;

    // Geometry and layout.

    Size IdealSize() override;
    Size MinimumIdealSize() override;
    Size MinimumSize() override { return minimumSize_; }
    Size MaximumSize() override { return maximumSize_; }
    void SetMinimumSize(const Size& size) override;
    void SetMaximumSize(const Size& size) override;
    /// Sets a minimum that comes from the layout, which the next activation may change again.
    void ImposeMinimumSize(const Size& size);
    /// Stores the limits as they are. A minimum other than 0 counts as the widget's own, as with SetMinimumSize; no
    /// layout hears of it.
    void SetGivenLimits(const GivenLimits& limits);
    SizePolicy GetSizePolicy() override { return sizePolicy_; }
    void SetSizePolicy(const SizePolicy& policy) override { sizePolicy_ = policy; }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    /// Keeps the position and ignores the size limits. Needs the window.
    virtual void Resize(int width, int height);
    virtual Rect GetLayoutRect();
    virtual Rect GetContentsRect();
    void SetContentsMargins(int left, int top, int right, int bottom);
    virtual bool HasHeightForWidth();
    virtual int HeightForWidth(int width);
    void UpdateLayout();
    /// Tells the layouts that the widget's size hints, policy or visibility have changed. After a pass of the widget's
    /// own layout, only the layouts around it are asked for one.
    void UpdateGeometry(bool afterOwnPass = false);

    /// Whether a layout places the widget.
    bool IsInLayout() const { return layoutItem_ != nullptr; }
    /// The layout of the widgets inside this one, or null.
    Layout* TopLayout() const { return topLayout_.get(); }
    void SetTopLayout(std::unique_ptr<Layout> layout);
    std::unique_ptr<Layout> TakeTopLayout();
    /// The widgets that a container places by itself, whose layouts are activated along with the enclosing one.
    virtual std::span<const WeakLink<BaseGUIObject>> Pages() const { return {}; }
    /// The window that stands for the widget in its parent: its own, unless that lies in a frame.
    virtual CWnd* OuterWindow() { return GetPlatformWindow(); }
    /// A layout gives the widget this place, in the coordinates of the unscrolled parent.
    virtual void PlaceInLayout(const Rect& rect);
    /// Places what lies in the widget. Runs after every MoveWindow, whether or not that moved the window.
    virtual void ArrangeContents();
    /// Fits the top layout to a client area of a new size.
    virtual void LayOutForSize(const Size& size);
    /// Answers WM_LAYOUT_REQUEST; false without a top layout.
    bool AnswerLayoutRequest();
    /// The window has been moved, sized or replaced, so the next MoveWindow must reach it.
    void ForgetGeometry() { cachedGeometry_.reset(); }

    /// Whether a dialog has created the window; until then, changes of size do not reach the enclosing layouts.
    bool created = false;
    /// Whether the dialog has sent the first ShowEvent.
    bool showEventSent = false;

    // What the .ui loader tells some kinds of widget.

    virtual void ApplyUiSettings(const UiSettings&) {}
    virtual void AdoptUiChild(const std::shared_ptr<BaseGUIObject>&) {}
    virtual void JoinRadioGroup(std::shared_ptr<GroupInfo>) {}

    // What the dialog asks of some kinds of widget.

    /// All the dialog's widgets have their windows and font. A container with pages shows its first one.
    virtual void OnDialogWindowsCreated() {}
    /// All the pages of a container have been shown; it hides those that are not current.
    virtual void ShowCurrentPageAgain() {}
    /// A tab view that holds the page with this window goes to its next or previous tab, and answers true.
    virtual bool SwitchTabFrom(HWND /*page*/, bool /*backwards*/) { return false; }
    /// A child dialog takes on the colour of the dialog that it lies in.
    virtual void FollowDialogBackground(int /*color*/) {}
    /// Whether the dialog may move the keyboard focus to the widget.
    virtual bool TakesDialogFocus() const { return true; }

    // What the event translation and the widget tree ask of some kinds of widget.

    /// Whether the space bar types a character here.
    virtual bool IsTextInput() const { return false; }
    /// Runs before a FocusOut event is delivered.
    virtual void BeforeFocusOutEvent() {}
    /// The widget's own event procedure has consumed the press of Ctrl+V.
    virtual void OnPasteKeyConsumed() {}
    /// One of the widget's windows has finished a WM_PASTE.
    virtual void OnPasted() {}
    /// Show has been called on one of the widgets in this one.
    virtual void OnChildShown(BaseGUIObject&) {}
    /// An editor whose parent object this widget is has lost the focus; an item view ends its in-place edit.
    virtual void OnEditorLostFocus(BaseGUIObject&) {}
    /// An item view ends a running in-place edit: with save, as leaving its editor would, keeping what the user
    /// entered; without it, as Escape would, keeping the item as it was.
    virtual void EndEditing(bool /*save*/) {}

protected:
    /// The window that is being replaced. It exists until its successor is complete.
    struct OldWindow {
        HWND handle;
        HWND parent;
        CRect rect;  ///< In the parent's coordinates.
        UINT id;
        DWORD style;
        DWORD exStyle;
    };

    /// Replaces the window, for the sake of a style that the system fixes at creation. create makes the new window on
    /// the same window object and copies what is particular to the control; the text, rectangle, font, tab place,
    /// enabled and visible state, focus, drops and events are carried over here. No destroyed signal is emitted.
    /// False, with the old window in place, when there is no window or create fails.
    bool RecreateWindow(const std::function<bool(const OldWindow&)>& create);

    /// The widget has been destroyed during a call or a message that still holds this object. Hides the window.
    virtual void OnOutlivingOwner();

    /// The minimum or maximum size has changed.
    virtual void OnSizeLimitsChanged() {}

    /// The widget's top-level layout has been activated and has laid its tree out.
    virtual void OnLaidOut() {}

    /// Whether the window scrolls over what its layout holds, which then need not fit in it.
    virtual bool ScrollsItsLayout() const { return false; }

    /// The least size that the top-level layout's constraint imposes on the widget: the layout's whole least size.
    virtual Size ImposedLeastSize();

private:
    friend class BaseGUIObject;
    friend class Layout;
    friend class WidgetItemV2;
    friend struct ImplDeleter;

    void LoseOwner(BaseGUIObject& owner, bool outlivesOwner) noexcept;
    void LeaveParentObject(const BaseGUIObject& owner);

    /// The contents rectangle, as it would be if no window were scrolled.
    Rect LayoutArea();

    BaseGUIObject* owner_ = nullptr;
    WeakLink<BaseGUIObject> parentObject_;
    std::vector<BaseGUIObject*> children_;  ///< Each takes itself out before it dies.
    WidgetCreateInfo createInfo_;
    SkinManager skin_;
    bool mouseTracked_ = true;
    bool wantsHoverEvents_ = false;
    bool acceptDrops_ = false;
    bool enabledState_ = true;
    std::shared_ptr<EditBalloonTip> balloonTip_;

    std::unique_ptr<Layout> topLayout_;
    WeakLink<WidgetItemV2> layoutItem_;
    WeakLink<Layout> menuBarOf_;  ///< The layout that places this widget above its items, which is no item of it.
    LayoutMargins contentsMargins_{0, 0, 0, 0};
    Size minimumSize_;
    Size maximumSize_{UnlimitedWidgetSize(), UnlimitedWidgetSize()};
    bool ownMinimumWidth_ = false;
    bool ownMinimumHeight_ = false;
    bool changedSincePlaced_ = false;
    SizePolicy sizePolicy_{SizePolicy::Policy::Preferred, SizePolicy::Policy::Preferred};
    std::optional<Rect> cachedGeometry_;
};

/// Guards a stretch of code that calls the host. It keeps the implementation and its window object alive, and tests
/// true for as long as the widget, and its window if it had one, are still there.
class KeepAlive {
public:
    explicit KeepAlive(BaseImplMFC& impl) : impl_(impl), kept_(impl.weak_from_this().lock()), hadWindow_(impl.Handle())
    {
    }

    explicit operator bool() const { return impl_.Owner() && (!hadWindow_ || impl_.Handle()); }

private:
    BaseImplMFC& impl_;
    std::shared_ptr<BaseImplMFC> kept_;
    bool hadWindow_;
};

/// Tests true for as long as the widget, and the dialog that it lay in when first tested, have not been destroyed.
/// Their windows do not count: a modeless dialog that is closed loses its window, and the objects stay.
class WidgetLife {
public:
    explicit WidgetLife(const BaseImplMFC& impl) : impl_(impl) {}

    /// The dialog is looked for at the first test, which an emission makes before its first slot: one without slots
    /// looks for nothing.
    explicit operator bool() const;

private:
    const BaseImplMFC& impl_;
    mutable std::weak_ptr<const BaseImplMFC> dialog_;
    mutable bool hadDialog_ = false;
    mutable bool tested_ = false;
};

template <typename Widget, typename... Args>
bool BaseImplMFC::Emit(Signal<Args...> Widget::*signal, std::type_identity_t<Args>... args)
{
    const KeepAlive alive(*this);
    if (owner_) {
        const WidgetLife life(*this);
        (static_cast<Widget*>(owner_)->*signal)
            .EmitWhile([&life] { return static_cast<bool>(life); }, std::forward<Args>(args)...);
    }
    return static_cast<bool>(alive);
}

/// Destroys the window while its implementation is still whole, so that its last messages find their fonts, images
/// and records in place.
struct ImplDeleter {
    void operator()(BaseImplMFC* impl) const noexcept;
};

template <typename Impl, typename... Args>
std::shared_ptr<Impl> MakeImpl(Args&&... args)
{
    return std::shared_ptr<Impl>(new Impl(std::forward<Args>(args)...), ImplDeleter());
}

/// An implementation with one window object, which is constructed from a reference to it.
template <typename WindowClass, typename Base = BaseImplMFC>
class WidgetImpl : public Base {
public:
    CWnd* GetPlatformWindow() override { return window_.get(); }
    WindowClass& Window() const { return *window_; }

private:
    const std::shared_ptr<WindowClass> window_ = std::make_shared<WindowClass>(*this);
};

}  // namespace TeskLib
