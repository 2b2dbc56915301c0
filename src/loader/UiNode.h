#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// The values that a node can hold. One property of the document may fill several, and two may share one.
enum class UiSlot {
    X,
    Y,
    Width,
    Height,
    MinHeight,
    MinWidth,
    MaxHeight,
    MaxWidth,
    Title,
    RowStretch,
    ColumnStretch,
    RowMinimumHeight,
    ColumnMinimumWidth,
    Stretch,
    Text,
    FocusPolicy,
    Buddy,
    HSizeType,
    VSizeType,
    HorStretch,
    VerStretch,
    Value,
    Minimum,
    Maximum,
    CurrentIndex,
    Orientation,
    StandardButtons,
    Alignment,
    WordWrap,
    ReadOnly,
    EchoMode,
    Frame,
    MinimumContentsLength,
    SelectionMode,
    SizeType,
    Spacing,
    LeftMargin,
    RightMargin,
    TopMargin,
    BottomMargin,
    SizeConstraint,
    SortingEnabled,
    FrameShape,
    VerticalSpacing,
    HorizontalSpacing,
    Default,
    // Filled by "attribute" elements, which describe a widget's place in its container or group.
    ButtonGroup,
    PageTitle,
    HeaderVisible,
};

/// Where an item lies in a grid.
struct UiCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int line = 0;  ///< Of the "item" element that gives the cell; 0 for none.
};

/// A "widget", "spacer" or "layout" element of a .ui document. Values stay as they were written until they are asked
/// for as numbers, which throws std::invalid_argument for a text that does not begin with a number in range, with
/// DescribeNonNumber in UTF-8 as its text.
struct UINode {
    std::wstring className;  ///< "spacer" for a spacer.
    std::wstring name;
    std::map<UiSlot, std::wstring> values;
    std::vector<std::wstring> items;  ///< The entries of a list or combo box.
    std::vector<UINode> children;
    UiCell cell;
    int widgetsInside = 0;  ///< What the elements inside this one make, the standard buttons of button boxes included.
    int line = 0;           ///< Of its element in the document.
    std::map<UiSlot, int> valueLines;  ///< Of the elements that values came from; a value without one is the node's.

    bool Has(UiSlot slot) const { return values.contains(slot); }

    /// Empty when the value is absent.
    const std::wstring& Text(UiSlot slot) const;

    /// Where the value stands in the document.
    int LineOf(UiSlot slot) const;

    /// Whether part occurs anywhere in the value.
    bool Mentions(UiSlot slot, std::wstring_view part) const;

    std::optional<int> Integer(UiSlot slot) const;
    std::optional<double> Real(UiSlot slot) const;
    /// A real number within the range of a 32-bit integer, in any form that Real reads, such as "1e3".
    std::optional<double> RealIn32Bits(UiSlot slot) const;
    std::vector<int> IntegerList(UiSlot slot) const;
};

bool IsInteger(std::wstring_view text);

/// Why text, on the given line of a document, is not the number that it should be, as a log would say it:
/// "line 12: 'abc' is no number".
std::wstring DescribeNonNumber(int line, std::wstring_view text, bool outOfRange);

/// The integer at the start of text. Throws std::invalid_argument unless IsInteger(text).
int ToInteger(std::wstring_view text);

/// The integers between the commas; one trailing comma is allowed. Throws as ToInteger does.
std::vector<int> ParseIntList(std::wstring_view text);

/// The form in which names are looked up: the low byte of each unit.
std::string NarrowName(std::wstring_view name);

}  // namespace TeskLib
