#pragma once

#include "MFC/editors/EditMFC.h"
#include "MFC/editors/OnlyNumbersSettings.h"

#include <optional>

namespace TeskLib {

class AutoCompleteSource;

/// Also the base of MultiLineEdit::impl, which overrides everything here that names the signals of an Edit.
class Edit::impl : public WidgetImpl<EditMFC> {
public:
    impl();
    ~impl() override;

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override;
    void ApplyUiSettings(const UiSettings& settings) override;
    bool IsTextInput() const override { return true; }
    void OnPasteKeyConsumed() override { suppressNextPaste_ = true; }

    void SetText(const std::wstring& text);
    std::wstring GetText() const;
    void SetSuffix(std::wstring suffix);
    void SetPlaceholder(std::wstring text);
    const std::wstring& Placeholder() const { return placeholderText_; }
    void SetTextAlign(TextAlign align);
    void SetPasswordMode(PasswordMode mode);
    PasswordMode GetPasswordMode() const;
    void SetFrameMode(bool framed);

    void SetCursorPosition(int position);
    void SetSelection(int start, int length);
    /// Selects, and scrolls the caret into view.
    void Select(int start, int end);

    void SetAutoComplete(const std::vector<std::wstring>& suggestions);
    void EnableAutoComplete(bool enable);
    bool ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);

    /// Leaves a locked entry alone.
    void AssignColor(Palette entry, const SkinManagerColor& color);
    void ForceColor(Palette entry, int color);

    // Called by the window.

    /// Puts back the suffix and applies the number rules, before a changed text is shown.
    void ValidateText();
    /// A path reads from left to right whatever the language. True when the window's reading order has changed.
    bool FitReadingOrder(const std::wstring& text);
    virtual void OnTextChanged();
    virtual void OnFocusLost();
    /// False when the paste must not happen.
    virtual bool BeforePaste(const std::wstring& text);
    /// True when inserted, typed or pasted in place of the selection, would change nothing, or the number rules refuse
    /// it. Input that takes in the suffix is left to replace the text before it: the selection ends there.
    bool RefusesInput(std::wstring_view inserted, InputKind kind);
    /// What a paste puts in place of the selection: the control's own paste, or in a numbers-only field the number.
    std::optional<std::wstring> PastedReplacement(std::wstring_view clipboard) const;
    /// False leaves it to the control to show its own. requested is where WM_CONTEXTMENU asked for it.
    virtual bool ShowOwnContextMenu(CPoint requested);
    /// The text has changed a moment ago.
    virtual void Refresh() {}

    OnlyNumbersSettings numbersOnly;
    std::shared_ptr<ContextMenu> contextMenu;

protected:
    bool IsSettingText() const { return settingText_; }

private:
    bool CreateEditWindow(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD readingOrder);
    /// The text without its suffix, or the last valid one when the change has touched the suffix.
    std::wstring WithoutSuffix(std::wstring text, int selectionEnd) const;

    bool readOnlyAtCreate_ = false;
    PasswordMode passwordModeAtCreate_ = PasswordMode::Normal;
    bool frameMode_ = true;
    TextAlign align_ = TextAlign::Left;
    bool settingText_ = false;
    bool validating_ = false;
    bool suppressNextPaste_ = false;
    bool rewritten_ = false;  ///< ValidateText has rewritten the text, and its change has been reported.
    std::wstring reportedText_;
    std::wstring suffix_;
    std::wstring lastValidText_;
    std::wstring placeholderText_;
    std::unique_ptr<AutoCompleteSource> autoComplete_;
};

}  // namespace TeskLib
