#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/Geometry.h>
#include <TeskLib/Signal.h>
#include <TeskLib/SizePolicy.h>
#include <TeskLib/TeskObject.h>
#include <TeskLib/platform/Win32.h>

#include <functional>
#include <memory>
#include <string>

namespace TeskLib {

namespace Platform {
class CWnd;
}

class BaseImpl;
class BaseImplMFC;
class ContextMenu;
class Event;
class PromptsPopup;
class Region;
class SkinManager;
struct FontData;
enum class SkinMode : int;

/// What every widget and dialog can do.
///
/// A widget exists before its window and may outlive it. Operations marked "needs the window" throw
/// OrlaneUIException ("Control is not valid.") while there is none. Lengths are device pixels unless they are said to
/// be logical, that is, pixels at 96 DPI. A widget may be destroyed at any time, also from one of its own slots.
class TESKLIB_API BaseGUIObject : public TeskObject {
public:
    enum class GuiType : int {
        Dialog = 0,
        Button = 1,
        Edit = 2,
        ListBox = 3,
        CheckBox = 4,
        RadioButton = 5,
        GroupBox = 6,
        ComboBox = 7,
        Label = 8,
        TabView = 9,
        ChildDialog = 10,
        Slider = 11,
        SpinEdit = 13,
        DoubleSpinEdit = 14,
        StackedDialog = 15,
        ButtonBox = 17,
        TreeView = 18,
        MultiLineEdit = 19,
        RichEdit = 20,
        Splitter = 21,
        DrawElement = 22,
        ScrollBar = 23,
        ProgressBar = 24,
        ToolBar = 25,
        Line = 26,
        ScrollArea = 27,
        HyperLinkElement = 28,
        DateEdit = 29,
        ComboBoxFS = 30,
        Undefined = 31,
    };

    /// Sees an event before the widget does; answering true keeps it from the widget. The event lives for the call
    /// only.
    using EventProcedureType = std::function<bool(BaseGUIObject*, Event*)>;

    /// Is given a MSG*. Answering 1 swallows the message, 0 dispatches it without the dialog's keyboard handling, and
    /// anything else leaves it to the dialog.
    using PreTranslateFunction = std::function<int(void*)>;

    Signal<BaseGUIObject*> destroyed;  ///< Emitted when the widget's window is destroyed; not by the destructor.

    ~BaseGUIObject() override;

    /// The kind of widget, which a class that a host derives shares with its base.
    GuiType Type() const;

    /// The object name, by which a dialog finds the widget. It is also the accessible name of one without a caption.
    const std::wstring& GetName() const;
    void SetName(const std::wstring& name);

    /// Creates the window under parent; false when that fails. A dialog does this for its own widgets. A widget that
    /// the host makes in an open dialog, directly or in one of its windows, takes the dialog's font and skin, as the
    /// dialog's own widgets do, and follows the dialog's skin switches.
    virtual bool Create(HWND parent);

    /// The size that the contents would like, and the least that they can do with; -1 where there is no preference.
    virtual Size IdealSize();
    virtual Size MinimumIdealSize();

    /// The limits that layouts and MoveWindow keep to. They are set in logical pixels and read in device pixels.
    virtual Size MinimumSize();
    virtual Size MaximumSize();
    void SetMinimumSize(const Size& size);
    void SetMaximumSize(const Size& size);

    /// How layouts may stretch the widget. A new policy shows at the next layout pass.
    virtual SizePolicy GetSizePolicy() const;
    virtual void SetSizePolicy(const SizePolicy& policy);

    /// With updateLayout, the layout is run again, so that a hidden widget gives up its room. Needs the window.
    virtual void Show(bool show, bool updateLayout = true);
    /// Whether the widget itself is shown, whatever its parents are. Needs the window.
    virtual bool IsVisible();

    /// Enables or disables the widget and all the widgets in it. One that was disabled with remember stays so until it
    /// is enabled with remember. Needs the window.
    virtual void Enable(bool enable, bool remember = true);
    /// Needs the window.
    virtual bool IsEnabled();

    /// Places the widget in its parent's client area, within its size limits; it is always repainted. Needs the window.
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    /// MoveWindow with the position divided, and the size multiplied, by the scale factor.
    virtual void MoveWindowUnscaled(int x, int y, int width, int height, bool repaint = true);

    /// In screen coordinates. Needs the window.
    virtual Rect GetWindowRect();
    /// GetWindowRect with the left edge multiplied, and the height divided, by the scale factor.
    virtual Rect GetWindowRectUnscaled();
    /// In logical pixels. Needs the window.
    virtual Rect GetClientRect();
    /// Both need the window.
    virtual Point ScreenToClient(Point point);
    virtual Point ClientToScreen(Point point);
    /// The thickness of the window's side frame. Needs the window.
    int GetFrarmeWidth();

    /// Dots per inch of the window's device. Both need the window.
    virtual int GetLogicalPixelsX();
    virtual int GetLogicalPixelsY();

    /// The width of text in font's face and size, or in the widget's own font when font is null.
    int GetWidthForText(const std::wstring& text, const FontData* font = nullptr);

    /// Have a region, the whole window, or (Repaint) the client area painted again. All need the window.
    virtual void Update(const Region& region);
    virtual void Update();
    virtual void Repaint(const Region& region);
    virtual void Repaint();

    /// Starts a timer that sends a TimerEvent every elapse milliseconds; returns 0 on failure. Both need the window.
    virtual unsigned SetTimer(unsigned id, unsigned elapse);
    virtual void KillTimer(unsigned id);

    /// The widget's own palette, whose colours follow its parent's until they are set.
    virtual const SkinManager& GetSkinManager();
    /// Loads a skin into this widget alone; false when that skin cannot be loaded.
    virtual bool SetSkinMode(SkinMode mode, bool redraw = true);

    /// An empty function removes the procedure. An exception from it counts as false, and is written to the log.
    void SetEventProcedure(const EventProcedureType& procedure);
    const EventProcedureType& EventProcedure() const;

    /// Only a Dialog asks its function. An exception from it leaves the message to its window, and is written to the
    /// log.
    void SetPreTranslateMessage(const PreTranslateFunction& function);
    const PreTranslateFunction& PreTranslateMessage() const;

    /// Makes dropped files arrive as a DropEvent. Does nothing without the window.
    void SetAcceptDrops(bool accept);
    bool IsAcceptDrops();

    /// Starts the hover and leave events; once is enough. While the cursor is elsewhere, they start with its next move
    /// over the window. Does nothing without the window.
    void SetTrackMouseEvent();

    /// Makes a prompt for the widget's window, as PromptsPopup::Create does, and keeps it in place of the last one.
    /// Without the window the prompt never shows.
    std::shared_ptr<PromptsPopup> InsertPromptsPopup(const std::wstring& text, int maxWidth, int timeout,
                                                     bool followFocus);
    /// Shows any prompt at its automatic place, or hides it. A null one is ignored.
    void ShowPromptsPopup(const std::shared_ptr<PromptsPopup>& prompt, bool show);

    /// Attaches the menu that a right click opens at the cursor. Shift+F10 and the menu key open it at the widget:
    /// below the caret when the widget has it, else at the top corner where its reading begins. It takes the place of
    /// the control's own menu, such as a text field's, and of any menu that the parent would open.
    void InsertContextMenu(const std::shared_ptr<ContextMenu>& menu);
    void RemoveContextMenu();
    std::shared_ptr<ContextMenu> GetContextMenu() const;

    /// Shows a balloon at the widget's top corner, above or below it, after 100 ms. Unless it is persistent, it hides
    /// after 3 s. The icon is a file, the bytes of one, or a system icon; false when a system icon cannot be loaded.
    /// All need the window.
    bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool above, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int length, bool above, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool above, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath, bool above,
                          bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon, int length,
                          bool above, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon, bool above,
                          bool persistent);
    /// False when the widget has never shown a balloon.
    bool HideBalloonTipEx();
    bool IsBalloonTipDisplayed();

    /// The window under which the widget's own is created.
    virtual HWND GetParentWindow();
    virtual void SetParentWindow(HWND parent);

    /// The window object of the dialog that created the widget; null once that is gone.
    virtual Platform::CWnd* GetTopLevelDlg();
    virtual void SetTopLevelDlg(Platform::CWnd* dialog);

    /// The window object and its handle; null where there is none.
    Platform::CWnd* GetPlatformWindow() const;
    HWND GetPlatformHandle() const;

    /// For the library's own use.
    virtual std::shared_ptr<BaseImpl> GetBaseImpl() const;

protected:
    /// An object of no kind, without an implementation.
    BaseGUIObject();
    BaseGUIObject(GuiType type, std::shared_ptr<BaseImplMFC> implementation);

    /// The implementation, kept alive for as long as the result is. Throws "Control is not valid." without one.
    template <typename T = BaseImplMFC>
    std::shared_ptr<T> Impl() const
    {
        return std::static_pointer_cast<T>(CheckedImpl());
    }

    /// Cuts the widget off from its window and lets the implementation go. Every widget's destructor calls this, so
    /// that no message finds a widget whose signals are already destroyed.
    void ReleaseImpl() noexcept;

private:
    friend class BaseImplMFC;

    const std::shared_ptr<BaseImplMFC>& CheckedImpl() const;

    std::wstring name_;
    GuiType type_ = GuiType::Undefined;
    HWND parentWindow_ = nullptr;
    EventProcedureType eventProcedure_;
    PreTranslateFunction preTranslateMessage_;
    WeakLink<Platform::CWnd> topLevelDlg_;
    std::shared_ptr<PromptsPopup> promptsPopup_;
    std::shared_ptr<ContextMenu> contextMenu_;
    std::shared_ptr<BaseImplMFC> impl_;
};

}  // namespace TeskLib
