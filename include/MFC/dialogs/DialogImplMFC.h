#pragma once

#include "MFC/core/BaseImplMFC.h"
#include "MFC/core/OwnerDialog.h"
#include "MFC/dialogs/BaseDialogMFC.h"
#include "MFC/dialogs/DialogImages.h"
#include "MFC/dialogs/DialogToolTips.h"
#include "MFC/loader/DialogBuilder.h"

#include <TeskLib/Dialog.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TeskLib {

/// Owns a dialog's widgets and its window object. An embedded dialog has given up the latter; its window operations
/// then act on its widgets.
class Dialog::impl : public BaseImplMFC, public OwnerDialog {
public:
    impl(HWND parent, double screenFraction);

    /// Null once the public object is being destroyed.
    Dialog* OwningDialog() const { return static_cast<Dialog*>(Owner()); }

    /// Builds the widgets of a .ui file. Any failure only marks the dialog as failed.
    void Load(const std::wstring& uiPath, DWORD style, const std::wstring& windowClassName);
    const DialogContents& Contents() const { return contents_; }
    double ScreenFraction() const { return screenFraction_; }

    // Running and ending.

    int DoModal();
    void DoModeless(HWND parent);
    void CreateTabWindow(HWND parent, bool tabWindow);
    void CreateTabWindowEx(BaseGUIObject& placeholder, bool tabWindow);
    void Done(int state);

    // The window.

    CWnd* GetPlatformWindow() override { return window_.get(); }
    BaseDialogMFC* Window() const { return window_.get(); }
    bool Create(HWND) override { return true; }

    void Show(bool show, bool updateLayout) override;
    void ShowButKeepHiddenChildren(bool show);
    void Enable(bool enable, bool remember) override;
    Rect GetLayoutRect() override;
    void Resize(int width, int height) override;

    /// What a dialog that scrolls has to show: its design size, or more where its layout needs more.
    CSize ScrolledContentSize();
    /// The least size of its layout, with its margins.
    CSize LeastContentSize();
    /// The same, with each scroll area at the area's own least size.
    CSize LeastSizeOutsideScrollAreas();
    void LayOutForSize(const Size& size) override;

    DialogImages images;
    DialogToolTips toolTips;

    // The widgets.

    std::shared_ptr<BaseGUIObject> GetElementByName(const std::wstring& name) const;
    std::shared_ptr<BaseGUIObject> GetFocusedCtrlPtr() const;

    /// A copy of the element list, which can be walked while the host is called.
    std::vector<std::shared_ptr<BaseGUIObject>> Widgets() const;

    /// Null means that there is to be no default button.
    void SetDefaultButton(BaseGUIObject* button);

    /// Tells a new window which button is the default, and picks one when the host has not.
    void AnnounceDefaultButton();

    void SendInitialShowEvents();

    // The skin.

    bool SetSkinMode(SkinMode mode, bool redraw) override;
    void SetCustomSkin(const SkinManager& skin, bool redraw);
    void SetBackgroundColor(int color);
    void OnColorChanged() override;
    void UpdateWindow();

    /// Brings the window's background and frame in line with the palette.
    void RecreateSkinObjects();

    // OwnerDialog.

    BaseImplMFC& DialogImpl() override { return *this; }
    void AddExtraObject(BaseGUIObject& widget) override;
    void RemoveExtraObject(BaseGUIObject& widget) override;
    BaseGUIObject* FindObjectByWindow(HWND window) override;
    void SetFocusToCtrl(BaseGUIObject* widget) override;
    HFONT WidgetFont() const override { return contents_.font; }
    void RelayToDisabledButtonTips(const MSG& mouse) override;
    void OnWindowRecreated(BaseGUIObject& widget, HWND oldWindow) override;
    void ShowFocused(HWND window) override;

protected:
    void OnOutlivingOwner() override;
    void OnSizeLimitsChanged() override;
    void OnLaidOut() override;
    bool ScrollsItsLayout() const override { return contents_.scrollable; }
    Size ImposedLeastSize() override;

private:
    /// The widget whose window this is; empty when there is none.
    std::shared_ptr<BaseGUIObject> WidgetOfWindow(HWND window) const;
    /// Whose colours the topmost widgets follow.
    enum class SkinSource { InitializedParent, AnyParent };

    /// Drops what an earlier run as a tab window has left.
    void ForgetOuterDialog();
    impl& OutermostDialog();
    void ShareDefaultButtonId(int id);
    BaseGUIObject* ChooseDefaultButton() const;

    /// Ends the in-place edits that run in any widget inside the window.
    void EndEditsWithin(HWND window, bool save);
    void ShowWindowAndLayOut(bool show);
    void ShowEmbeddedWidgets(bool show, bool keepHidden);
    void MergeInto(impl& host, BaseGUIObject& container, BaseGUIObject& placeholder);
    void TakePlaceInLayout(BaseGUIObject& placeholder);
    /// Their windows go into the container's, and they belong to belongsTo, which may be a group box in it.
    void MoveTopWidgetsUnder(BaseGUIObject& container, BaseGUIObject& belongsTo, const std::wstring& containerName);
    void RetirePlaceholder(BaseGUIObject& placeholder);

    void PropagateSkin(SkinMode mode, SkinSource source);
    void ColorChildDialogs(int color);
    std::vector<WeakLink<BaseGUIObject>> SkinFollowers() const;
    /// The dialogs made as child windows inside this one, which are not inside another of them.
    std::vector<WeakLink<impl>> TabWindows() const;

    DialogContents contents_;
    std::vector<WeakLink<BaseGUIObject>> extraObjects_;
    std::shared_ptr<BaseDialogMFC> window_;
    WeakLink<impl> parentDialog_;
    std::optional<int> defaultButtonId_;
    HWND creationParent_;
    double screenFraction_;
    bool failed_ = false;
    bool keepsLayoutOnResize_ = false;
    unsigned endings_ = 0;  ///< How often Done has ended the dialog, for a Done that a slot calls within another.
};

}  // namespace TeskLib
