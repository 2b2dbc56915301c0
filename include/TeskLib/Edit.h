#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/RGBColor.h>

#include <vector>

namespace TeskLib {

/// A field for one line of text; "QLineEdit" in a .ui file.
///
/// Without a window, the operations on the text and the selection do nothing and the queries answer nothing. Positions
/// count UTF-16 units; colours given as int are COLORREF values.
class TESKLIB_API Edit : public BaseGUIObject {
public:
    class impl;

    enum class PasswordMode { Normal = 0, Password = 1 };

    Signal<> extendedButtonClicked;  ///< Emitted again each time that the mouse moves while the button is held.
    /// Every change, once (an undo too), with the text that stands after the suffix and the number rules; input that
    /// they give back as it was, or that only selects, as Ctrl+A, emits nothing. SetText is reported even when it sets
    /// the same text.
    Signal<std::wstring> textChanged;
    Signal<std::wstring> textEdited;  ///< Before textChanged, for every change that does not come from SetText.
    Signal<> focusLost;               ///< The keyboard focus has left the field.
    Signal<> contextMenuRequested;    ///< Before any menu is shown.
    Signal<std::wstring> textPasted;  ///< Before the paste, with the clipboard's text; not for a refused paste.

    Edit();
    ~Edit() override;

    /// With a suffix set, a text that lacks it is refused.
    void SetText(const std::wstring& text);
    /// The text with its suffix, without bidirectional marks, and in a numbers-only field with ASCII digits.
    std::wstring GetText() const;
    /// The text exactly as the control holds it.
    std::wstring GetTextRaw() const;

    /// Keeps suffix at the end of the text, in place of the one before. Nothing can be typed or pasted into the suffix
    /// or behind it, and input over a selection that takes it in replaces only the text before it: with the suffix
    /// " mm", select all and 5 give "5 mm".
    void SetSuffix(std::wstring suffix);
    /// Shown while the field is empty.
    void SetPlaceHolderText(std::wstring text);

    /// Replaces the window, which keeps its state; the text is reported as edited. Throws OrlaneUIException, and
    /// keeps the old window, when the new one cannot be made. Right-to-left reading swaps Left and Right.
    virtual void SetTextAlign(TextAlign align);

    /// The most characters that the user can enter.
    virtual void SetLimitText(int length);
    virtual void SetReadOnly(bool readOnly);
    virtual bool IsReadOnly();
    void SetPasswordMode(PasswordMode mode);
    PasswordMode GetPasswordMode();

    /// False takes the frame away at once; true gives one only to a window that is created later.
    void SetFrameMode(bool framed);
    bool GetFrameMode();

    /// Gives the field the keyboard focus.
    virtual void SetFocus();

    /// A position past the end means the end; a negative one is ignored.
    void SetCursorPosition(int position);
    int GetCursorPosition();
    /// The selection is cut to the text.
    void SetSelection(int start, int length);
    virtual void SetSelectAll();
    /// -1 when nothing is selected.
    int SelectionStart() const;
    int SelectionLength() const;

    /// From the next change on, lets only a number stand in the field. A typed character is refused, and the text,
    /// selection and undo stay as they were, where it belongs to no number there, or is a digit beyond the decimals, or
    /// would change nothing. A paste goes in whole or not at all: without the blanks around it, the text that it makes
    /// must be a number of the field ("1,234.5", "1e2", "+7" and "1 000" are not), else it is refused and emits
    /// nothing. A number beyond maximum, or below a negative minimum, becomes that bound. A minus sign needs a negative
    /// minimum. The prompts, which may be empty, show while characters are rejected and while a bound applies. The
    /// decimal forms keep at most decimals digits after the decimal character, and take a maximum of 2147483647.0 to
    /// mean that there are no bounds.
    virtual void OnlyNumbers(bool enable, double minimum, double maximum,
                             std::shared_ptr<PromptsPopup> invalidCharPrompt, std::shared_ptr<PromptsPopup> rangePrompt,
                             int decimals);
    virtual void OnlyNumbers(bool enable, double minimum, double maximum,
                             std::shared_ptr<PromptsPopup> invalidCharPrompt, int decimals);
    virtual void OnlyNumbers(bool enable, int minimum, int maximum,
                             std::shared_ptr<PromptsPopup> invalidCharPrompt = {},
                             std::shared_ptr<PromptsPopup> rangePrompt = {});
    /// 0 for any text, 1 for integers, 2 for decimal numbers.
    int IsSetOnlyNumbers();

    /// Suggests these texts while the user types, in place of an earlier list. Does nothing without the window.
    void SetAutoComplete(const std::vector<std::wstring>& suggestions);
    /// Does nothing before SetAutoComplete.
    void EnableAutoComplete(bool enable);

    /// The menu that replaces the control's own; one without items leaves the field without any. These three hide
    /// those of BaseGUIObject, whose menu an Edit never shows.
    void InsertContextMenu(const std::shared_ptr<ContextMenu>& menu);
    void RemoveContextMenu();
    std::shared_ptr<ContextMenu> GetContextMenu();

    /// The system's own balloon at the caret; false when the control declines.
    bool ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);
    bool HideBalloonTip();

    /// Puts a button at the end of the field, with pictures from two image files. One that cannot be read is skipped.
    void EnableExtendedButton(std::wstring normalImage, std::wstring hotImage);
    void ExtendedButtonSetImage(std::wstring normalImage, std::wstring hotImage);
    /// The same with one picture from image bytes: the one under the mouse when hot, else the normal one.
    void ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hot);

    /// In logical pixels; a negative radius is ignored.
    void SetBorderRadius(int radius);
    /// These three leave a locked palette entry alone.
    void SetBorderColor(RGBColor normal, RGBColor hover, RGBColor focused, RGBColor disabled);
    void SetBorderColor(SkinManagerColor normal);
    virtual void SetPlaceHolderTextColor(RGBColor color);

    /// The colours of the field and of its text.
    virtual void SetBackgroundColor(int color);
    virtual int GetBackgroundColor();
    virtual void SetTextColor(int color);
    virtual int GetTextColor();

    /// The same as GetPlatformWindow.
    Platform::CWnd* GetWndPtr();
};

}  // namespace TeskLib
