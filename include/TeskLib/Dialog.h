#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Enums.h>
#include <TeskLib/Export.h>
#include <TeskLib/Signal.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Geometry.h>
#include <TeskLib/platform/Win32.h>

#include <memory>
#include <string>

namespace TeskLib {

class Button;

/// Sent to a dialog's window to end the dialog with DoneState::OK.
inline constexpr UINT WM_DIALOG_DONE = WM_USER + 100;

/// Sent to a dialog's window with the window of a tab page in wParam: the tab view that holds the page goes to its next
/// tab, or to its previous one while Shift is down. The result is 1 when there is such a tab view.
inline constexpr UINT WM_DIALOG_NEXTTAB = WM_USER + 101;

/// What another window or process sent with WM_COPYDATA.
struct CopyDataStruct {
    ULONG_PTR dwData = 0;    ///< The sender's identifier for the data.
    DWORD cbData = 0;        ///< The number of bytes.
    void* lpData = nullptr;  ///< The sender's bytes, valid only while the signal is being emitted.
};

/// A dialog described by a .ui file. Construct it, find its widgets by name, connect their signals, and run it.
class TESKLIB_API Dialog : public BaseGUIObject {
public:
    class impl;

    /// How a dialog ended. Any other number may be passed to Done as well.
    enum class DoneState : int {
        Cancel = 0,  ///< The close button or the Escape key.
        OK = 1,      ///< WM_DIALOG_DONE.
    };

    /// Creation flags, to be combined with window styles in the constructor's style.
    enum CreationFlag : unsigned long {
        kModalFrame = 0x1,     ///< WS_EX_DLGMODALFRAME.
        kResizable = 0x2,      ///< Without it the window loses WS_THICKFRAME.
        kNotCentered = 0x4,    ///< The window is not centred when it opens.
        kTopmost = 0x8,        ///< WS_EX_TOPMOST.
        kToolWindow = 0x80,    ///< WS_EX_TOOLWINDOW.
        kContextHelp = 0x400,  ///< WS_EX_CONTEXTHELP.
    };

    Signal<CopyDataStruct*> copyDataReceived;  ///< The window received WM_COPYDATA.
    Signal<> sizeChanged;                      ///< A layout of fixed size has resized the dialog.

    /// Reads the protected file uiPath and builds its widgets and layouts; no window exists until the dialog runs.
    /// A bad file does not throw: DoModal then returns -1, and the other ways to run the dialog create no window.
    ///
    /// style holds window styles and creation flags; 0 stands for GetDefaultDialogStyle(). A dialog with a scroll area
    /// covers at most screenFraction of the screen's width and height, and scrolls over its design size or, where its
    /// layout needs more, over that. With a windowClassName the window gets a class of that name, by which other
    /// processes can find it.
    explicit Dialog(const std::wstring& uiPath, HWND parent = nullptr, unsigned long style = 0,
                    double screenFraction = 0.95, const std::wstring& windowClassName = {});

    /// A dialog without widgets, which cannot be shown.
    Dialog();

    ~Dialog() override;

    /// Visible, with a caption and a system menu; not resizable unless kResizable is added.
    static unsigned long GetDefaultDialogStyle();

    /// Runs the dialog, with its parent disabled, until it ends. Returns the state given to Done, or -1 when the file
    /// could not be loaded. May be called again afterwards.
    int DoModal();

    /// Creates the window and returns. The host's message loop drives the dialog, and needs no call for its keyboard
    /// handling. The flag has no effect.
    void DoModeless(bool = true);
    void DoModeless(Platform::CWnd* parent, bool = true);

    /// Creates the dialog as a child window of parent, without a caption. With tabWindow set, it reports every
    /// mouse-wheel message as handled and is not laid out again when its size changes. It takes each switch of skin
    /// of the dialog that it lies in.
    virtual void CreateTabWindow(Platform::CWnd* parent, bool tabWindow);

    /// Creates this dialog's widgets inside the running dialog that holds placeholder, in its place in the layout, the
    /// tab order and its group box, if any, and destroys the placeholder's window. This dialog never has a window
    /// after that: showing, enabling and updating it act on its widgets. Does nothing when the placeholder is in no
    /// dialog, or while this dialog is running. A placeholder that stands neither in a dialog nor in a child dialog
    /// itself, such as a view of a splitter, is only destroyed, and the widgets get no windows.
    virtual void CreateTabWindowEx(BaseGUIObject* placeholder, bool tabWindow);

    /// Ends the dialog, unless FilterDone refuses: DoModal returns state, a modeless window is destroyed. The in-place
    /// edits that still run in its lists and trees end before the dialog does, so that no edit is reported after it:
    /// any state but Cancel saves them first, and FilterDone reads them; Cancel, which the close button gives too,
    /// discards what the user entered there, as Escape in the editor does, once FilterDone lets the dialog end. Throws
    /// when the dialog is not running.
    void Done(DoneState state);

    /// Asked before the dialog ends. Return -1 to keep it open; any other result lets it end with the state requested.
    /// An exception lets it end too, as if state had been returned, and is written to the log.
    virtual int FilterDone(int state);

    /// Called once in each run, when the widgets have their windows and their skin: the place to fill them. An
    /// exception is written to the log, and the dialog opens.
    virtual bool InitializeControls();

    /// Whether the dialog was last started by DoModal.
    bool IsModalMode() const;

    /// The first widget, in tab order, with exactly this name; empty when there is none.
    std::shared_ptr<BaseGUIObject> GetElementByName(const std::wstring& name) const;

    /// The widget whose window holds the keyboard focus, itself or in a window inside it, as a spin edit's field; empty
    /// when none of this dialog's does.
    std::shared_ptr<BaseGUIObject> GetFocusedCtrlPtr() const;

    /// Moves the keyboard focus as the Tab key would. A label without a link never takes it.
    void SetFocusToCtrl(BaseGUIObject* control);

    /// Chooses the button that Enter presses, also in the dialogs that enclose this one. Null means none.
    void SetDefaultButton(Button* button);

    /// Gives a widget that has a window a tool tip, or changes the one it has. maxWidth is in pixels, -1 for a single
    /// line; rect, in the widget's client coordinates, limits the tip to a part of it; allowPrefix makes '&' a prefix.
    void SetToolTip(const std::shared_ptr<BaseGUIObject>& widget, const std::wstring& text,
                    const std::wstring& title = {}, int maxWidth = -1, Platform::CRect* rect = nullptr,
                    bool allowPrefix = false);

    /// Shows or hides the window, or the widgets of an embedded dialog. The second argument is not used.
    void Show(bool show, bool = true) override;

    /// Like Show, but paints nothing at once, and never shows a hidden widget of an embedded dialog.
    virtual void ShowButKeepHiddenChildren(bool show);

    /// Enables or disables the window alone, or the widgets of an embedded dialog.
    void Enable(bool enable, bool remember = true) override;

    /// For an embedded dialog, which has no window, these four are UpdateWindow.
    void Update(const Region& region) override;
    void Update() override;
    void Repaint(const Region& region) override;
    void Repaint() override;

    /// Has every widget apply its colours again, and paints the dialog at once.
    void UpdateWindow();

    /// Sets the caption of a running dialog; right to left, it is wrapped in the marks of that direction.
    void SetWindowTitle(const std::wstring& title);

    /// Colours the dialog and its child dialogs (a COLORREF). Starting the dialog or changing its skin resets this.
    void SetBackgroundColor(int color);
    int GetBackgroundColor() const;

    /// The dialog's palette, which its widgets follow. Its entries may be assigned.
    SkinManager& GetSkinManager() override;

    /// Copies the colours of skin and switches to the custom skin mode. A later SetSkinMode gives every widget the look
    /// of that skin again, without any of these colours.
    void SetSkinManager(const SkinManager& skin, bool redraw = true);

    /// Chooses the cursor shown over the dialog. Arrow stands for the custom cursor once one is loaded.
    void SetCursorType(CursorTypes type);

    /// Loads the custom cursor from a .png, .ico or .cur file, or from PNG data. The hot spot is in
    /// pixels. Returns false when the image cannot be used.
    bool LoadCustomCursor(const std::wstring& path, int hotX, int hotY);
    bool LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type);

    /// Sets the large or the small icon of a running dialog; an image that cannot be read changes nothing.
    virtual void SetIcon(const unsigned char* data, int size, ImageTypes type, bool big);
    virtual void SetIcon(const std::wstring& path, bool big);

    /// Replaces the stored path; nothing is loaded again.
    void SetUIPath(const std::wstring& uiPath);

    /// A name that the dialog keeps for the host.
    void SetStringTable(const std::string& stringTable);
    std::string GetStringTable() const;

    /// When set, the dialog marks the start and the end of its initialisation for a profiler, each time with a burst
    /// of ten threads between two pauses of half a second.
    void SupportPerformanceTest(bool support);
    bool SupportPerformanceTest() const;

    /// The window object and its handle; null for an embedded dialog, and the handle also while it is not running.
    Platform::CWnd* GetWndPtr() const;
    HWND GetHandle() const;

    /// For the library's own use.
    std::shared_ptr<impl> GetImpl() const;

private:
    bool Create(HWND parent) override;

    std::wstring uiPath_;
    bool modal_ = false;
    std::string stringTable_;
    bool supportPerformanceTest_ = false;
};

}  // namespace TeskLib
