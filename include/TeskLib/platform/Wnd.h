#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/WeakLink.h>
#include <TeskLib/platform/Geometry.h>
#include <TeskLib/platform/Win32.h>

#include <memory>
#include <string>

namespace TeskLib::Platform {

class CDC;

/// A window, and the object that answers its messages.
///
/// An object is attached to its window from before the first message until WM_NCDESTROY. It may outlive the window
/// and be created again; its destructor destroys a live window. Without a window its operations do nothing and answer
/// zero. An object that is held by a shared pointer stays alive until the message that it is handling has returned.
///
/// A message passes the window's subclass procedures, then WindowProc and the handler that it picks, then, if the
/// handler calls Default, the window's own procedure. No exception leaves a handler: the message then answers 0.
/// Windows and their objects belong to the user-interface thread. An operation without a comment is the Win32 function
/// or message of its name, applied to this window.
class TESKLIB_API CWnd : public Linkable, public std::enable_shared_from_this<CWnd> {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// The object attached to the window, or null.
    static CWnd* FromHandlePermanent(HWND window);

    /// The attached object if it is a T, or null.
    template <typename T>
    static T* FromHandleAs(HWND window)
    {
        return dynamic_cast<T*>(FromHandlePermanent(window));
    }

    /// The attached object, or, for a foreign window, a stand-in that lasts as long as that window. Null for null.
    static CWnd* FromHandle(HWND window);

    HWND GetSafeHwnd() const { return window_; }

    /// Creates the window; false when that fails or the object has one already. For a child window, id is its control
    /// id. Its notifications are reflected to it, whatever kind of window the parent is.
    bool CreateEx(DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect,
                  HWND parent, UINT id = 0);

    /// CreateEx with WS_CHILD.
    bool CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect, HWND parent,
                     UINT id, DWORD exStyle = 0);

    /// Attaches this object to an existing window, which it then owns. False when either is attached already.
    // The parentheses keep a macro of windowsx.h away.
    bool(SubclassWindow)(HWND window);

    /// Lets go of the window without destroying it, and returns its handle.
    HWND UnsubclassWindow();

    virtual bool DestroyWindow();

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <typename T>
    LRESULT Send(UINT message, WPARAM wParam, T* pointer) const
    {
        return Send(message, wParam, reinterpret_cast<LPARAM>(pointer));
    }
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    /// Changes style bits; swpFlags other than 0 go to SetWindowPos afterwards. False when nothing changed.
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    bool ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);

    std::wstring GetText() const;
    void SetText(const std::wstring& text);
    HFONT GetFont() const;
    void SetFont(HFONT font, bool redraw = true);
    int GetDlgCtrlID() const;
    HWND GetParent() const;
    /// Moves the window under another parent, which then reflects its notifications too.
    void SetParent(HWND parent);

    CRect GetWindowRect() const;
    /// The window rectangle in the client coordinates of the parent, mirrored or not.
    CRect GetRectInParent() const;
    CRect GetClientRect() const;
    CPoint ClientToScreen(POINT point) const;
    CPoint ScreenToClient(POINT point) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const RECT& rect, bool repaint = true);
    void SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);
    /// Has the non-client area laid out and painted again.
    void RecalculateFrame();

    void ShowWindow(int command);
    /// Whether the window and all its parents are visible.
    bool IsWindowVisible() const;
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void SetFocus();
    bool HasFocus() const;

    void Invalidate(bool erase = true);
    void InvalidateRect(const RECT& rect, bool erase = true);
    void UpdateWindow();
    void RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(bool redraw);

    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds);
    void KillTimer(UINT_PTR id);
    /// Asks for WM_MOUSEHOVER or WM_MOUSELEAVE; flags are TME_ values.
    bool TrackMouseEvent(DWORD flags, DWORD hoverTime = HOVER_DEFAULT);

    /// Sees every queued message for this window and its descendants, innermost window first, under whichever message
    /// loop the thread runs. Answering true swallows the message.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    /// Attaches the object to the next window that the thread creates, for windows that the system makes (dialogs).
    class TESKLIB_API CreationScope {
    public:
        explicit CreationScope(CWnd& object);
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
        ~CreationScope();
    };

    /// Runs when the object has been attached, before it sees any message.
    virtual void PreSubclassWindow() {}
    /// Runs when the window has gone and the object is detached.
    virtual void PostNcDestroy() {}

    /// What else must stay alive while this object handles a message.
    virtual std::shared_ptr<const void> Retain() { return nullptr; }
    /// Stands before WindowProc, for a base class that answers some messages whatever its heirs do.
    virtual LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam);
    /// The same for messages that are reflected or pre-translated: false lets one pass unseen.
    virtual bool AcceptsIndirect(UINT message, LPARAM lParam);
    /// Picks the handler. Override it for a message that has none, and pass the others on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    /// Runs the window's own procedure on the message being handled. A handler without a result answers with this one.
    LRESULT Default();
    /// Runs the window's own procedure on any message.
    LRESULT DefWindowProcW(UINT message, WPARAM wParam, LPARAM lParam);
    /// The message being handled; not for use in the reflected handlers, whose message is the parent's.
    MSG GetCurrentMessage() const;

    // Messages of the window itself. Each calls Default unless it is overridden.
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual void OnNcPaint();
    virtual bool OnEraseBkgnd(CDC& dc);
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnMove(int x, int y);
    virtual void OnWindowPosChanging(WINDOWPOS& position);
    virtual void OnWindowPosChanged(const WINDOWPOS& position);
    virtual void OnEnable(bool enable);
    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnMouseMove(UINT keys, CPoint point);
    virtual void OnMouseHover(UINT keys, CPoint point);
    virtual void OnMouseLeave();
    virtual bool OnMouseWheel(UINT keys, int delta, CPoint screenPoint);
    virtual void OnLButtonDown(UINT keys, CPoint point);
    virtual void OnLButtonUp(UINT keys, CPoint point);
    virtual void OnLButtonDblClk(UINT keys, CPoint point);
    virtual void OnRButtonDown(UINT keys, CPoint point);
    virtual void OnRButtonUp(UINT keys, CPoint point);
    virtual void OnContextMenu(HWND clicked, CPoint screenPoint);
    virtual bool OnSetCursor(HWND under, UINT hitTest);
    virtual void OnKeyDown(UINT key);
    virtual void OnKeyUp(UINT key);
    virtual void OnChar(wchar_t character);
    virtual UINT OnGetDlgCode();

    // Messages from or about a child, after the child has passed them up. Answering false or null means Default.
    virtual bool OnCommand(UINT id, UINT code, HWND control);
    virtual bool OnNotify(NMHDR& header, LRESULT& result);
    /// kind is one of the CTLCOLOR_ values. Unlike the others, this is asked in place of the child: the base version
    /// asks the child's CtlColor, then calls Default.
    virtual HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind);
    /// bar is null for the window's own scroll bars; position is the signed 16 bits of the message.
    virtual void OnHScroll(UINT code, int position, HWND bar);
    virtual void OnVScroll(UINT code, int position, HWND bar);

    // What the window tells its parent, reflected to itself first. Answering true keeps it from the parent.
    /// Picks one of the handlers below.
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    virtual bool OnReflectedCommand(UINT code);
    virtual bool OnReflectedNotify(NMHDR& header, LRESULT& result);
    virtual bool OnReflectedScroll(bool vertical, UINT code, int position);
    virtual bool DrawItem(const DRAWITEMSTRUCT& item);
    virtual bool MeasureItem(MEASUREITEMSTRUCT& item);
    virtual bool DeleteItem(const DELETEITEMSTRUCT& item);
    /// The brush for the window's background, or null to leave the colours to the parent.
    virtual HBRUSH CtlColor(CDC& dc, UINT kind);

private:
    friend class WindowMap;
    friend class Reflector;
    friend class PreTranslator;

    struct Delivery;

    LRESULT Deliver(UINT message, WPARAM wParam, LPARAM lParam);
    bool CallHandlerWithoutResult(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    WNDPROC ownProcedure_ = nullptr;  ///< Null for a stand-in, which does not own its window.
    Delivery* delivery_ = nullptr;
};

/// Registers a plain window class with these attributes, once, and returns its name, which is the same at every call.
TESKLIB_API const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr);

/// Registers the class unless it is known already, and unregisters it when the library unloads.
TESKLIB_API bool AfxRegisterClass(const WNDCLASSW& windowClass);

/// The text of any window.
TESKLIB_API std::wstring WindowText(HWND window);

}  // namespace TeskLib::Platform
