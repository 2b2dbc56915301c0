#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A field for several lines of plain text; "QPlainTextEdit" in a .ui file.
///
/// Lines end in "\r\n", which counts as two positions. Without a window the operations do nothing. In a dialog, Tab and
/// Shift+Tab move the focus on and type nothing; a tab character comes in by a paste.
class TESKLIB_API MultiLineEdit : public BaseGUIObject {
public:
    class impl;

    enum class flag {
        None = 0,
        ReadOnly = 1,
        Border = 2,
        Visible = 4,
        AutoVScroll = 8,   ///< The text may be taller than the field.
        AutoHScroll = 16,  ///< The text may be wider than the field, and is not wrapped.
    };

    friend constexpr flag operator|(flag first, flag second)
    {
        return static_cast<flag>(static_cast<int>(first) | static_cast<int>(second));
    }

    enum class ScrollBarPolicy {
        AsNeeded = 0,  ///< For each direction whose auto-scroll flag is set.
        AlwaysOff = 1,
        AlwaysOn = 2,
    };

    struct Selection {
        int start = 0;
        int end = 0;
    };

    Signal<> textChanged;  ///< Not emitted by SetText.
    Signal<> textEdited;   ///< Before textChanged.
    Signal<> focusLost;    ///< The keyboard focus has left the field.

    MultiLineEdit();
    ~MultiLineEdit() override;

    void SetText(const std::wstring& text);
    /// Without bidirectional marks.
    std::wstring GetText() const;

    /// A flag in both sets ends removed. The auto-scroll flags replace the window, which keeps its state.
    void SetStyle(flag removed, flag added);

    /// AlwaysOff at first.
    void SetScrollBarPolicy(ScrollBarPolicy policy);

    /// Start and end are equal, and the caret's position, while nothing is selected.
    Selection GetSel();
    /// An end of -1 is the end of the text. Any other negative position, or a start after the end, changes nothing.
    void SetSel(Selection selection);

    /// Makes the field as tall as its lines after each change. Sets or clears AutoVScroll. In a layout, the height of
    /// the lines is then the field's minimum and maximum height, and the layout follows it; the width stays the
    /// layout's. Unlike the other operations, a call without a window is kept for the next one.
    void SetAdaptiveHeight(bool adaptive);

    /// The most characters that the user can enter; less than 1 is ignored.
    void SetLimitText(int length);
};

}  // namespace TeskLib
