#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A field for several lines of formatted text; "QTextEdit" in a .ui file.
///
/// Lines end in "\r\n", which counts as two positions. Without a window the operations do nothing. In a dialog, Tab and
/// Shift+Tab move the focus on and type nothing, as from a MultiLineEdit; a tab character comes in by a paste.
class TESKLIB_API RichEdit : public BaseGUIObject {
public:
    class impl;

    enum class flag { None = 0, ReadOnly = 1, Border = 2, Visible = 4, WordWrap = 8 };

    friend constexpr flag operator|(flag first, flag second)
    {
        return static_cast<flag>(static_cast<int>(first) | static_cast<int>(second));
    }

    struct Selection {
        int start = 0;
        int end = 0;
    };

    struct CharFormat_ {
        static constexpr int kBold = 1;
        static constexpr int kItalic = 2;
        static constexpr int kUnderline = 4;
        static constexpr int kStrikeout = 8;

        int size = -1;          ///< In points; -1 leaves it as it is.
        int color = -1;         ///< A COLORREF; -1 leaves it as it is.
        int effects = 0;        ///< The constants above. Those that are missing are switched off.
        std::wstring faceName;  ///< Empty leaves it as it is.
    };

    Signal<> textChanged;  ///< By the user or by code.
    Signal<> textEdited;   ///< Before textChanged, for every change that does not come from SetText.

    RichEdit();
    ~RichEdit() override;

    /// The new text has the skin's colour.
    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// A flag in both sets ends removed.
    void SetStyle(flag removed, flag added);

    /// Start and end are equal, and the caret's position, while nothing is selected.
    Selection GetSel();
    /// An end of -1 is the end of the text. Any other negative position, or a start after the end, changes nothing.
    void SetSel(Selection selection);

    /// Where the selection mixes formats, one of them.
    CharFormat_ GetSelectionCharFormat();
    /// Does nothing without a selection. A text in more than one colour no longer follows the skin.
    void SetSelectionCharFormat(CharFormat_ format);

    /// Always false, whatever is set.
    bool acceptRichText() const;
    void setAcceptRichText(bool accept);
};

}  // namespace TeskLib
