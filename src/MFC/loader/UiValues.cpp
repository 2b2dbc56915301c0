/*
 * Reads the properties of a UI node as values that the layout and widget builders can use: scaled
 * lengths, normalized enum names, window style bits, a size policy and the settings that depend on
 * the widget's class. A missing enum property reads as an empty string, so comparisons with it
 * fail without a separate check. Other missing properties mostly give an empty optional, which
 * leaves the choice of a default to the caller.
 */
#include "MFC/loader/UiValues.h"

#include "core/Dpi.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr long long kLargestLength = 16777215;

bool IsListBox(const UINode& node)
{
    return node.className == L"QTableWidget" || node.className == L"QListWidget";
}

bool HasAlignment(const UINode& node, std::wstring_view flag)
{
    // Searches instead of comparing, because an alignment can join several flags, as in
    // "Qt::AlignRight|Qt::AlignTop".
    return EnumValue(node, UiSlot::Alignment).find(flag) != std::wstring::npos;
}

// Centre wins when both flags are present; with neither, the result is empty and not left
// alignment.
std::optional<TextAlign> ReadTextAlign(const UINode& node)
{
    if (HasAlignment(node, L"Qt::AlignCenter"))
        return TextAlign::Center;
    if (HasAlignment(node, L"Qt::AlignRight"))
        return TextAlign::Right;
    return std::nullopt;
}

// The low style bits mean different things to different window classes: LVS_SORTASCENDING and
// SS_ETCHEDHORZ are both 0x10. So each bit is given only to nodes of the class it belongs to.
DWORD StyleBitsOfClass(const UINode& node)
{
    if (IsListBox(node) && node.Text(UiSlot::SortingEnabled) == L"true")
        return LVS_SORTASCENDING;
    if (node.className == L"QSlider" && IsVertical(node))
        return TBS_VERT;
    if (node.className == L"QScrollBar" && IsVertical(node))
        return SBS_VERT;
    if (node.className == L"Line" && IsVertical(node))
        return SS_ETCHEDVERT;
    if (node.className == L"Line" && EnumValue(node, UiSlot::Orientation) == L"Qt::Horizontal")
        return SS_ETCHEDHORZ;
    return 0;
}

}  // namespace

int ScaledLength(long long length)
{
    // The limit applies before scaling, so that sums and large values from a document still fit an
    // int afterwards: 20000000 becomes 16777215, and even at four times the size that is just
    // 67108860.
    return Scaled(static_cast<double>(std::clamp(length, -kLargestLength, kLargestLength)));
}

std::optional<int> ScaledLength(const UINode& node, UiSlot slot)
{
    const std::optional<int> length = node.Integer(slot);
    return length ? std::optional(ScaledLength(*length)) : std::nullopt;
}

std::wstring EnumValue(const UINode& node, UiSlot slot)
{
    return node.Has(slot) ? TeskLibUtils::NormalizeQtEnum(node.Text(slot)) : std::wstring();
}

bool IsVertical(const UINode& node)
{
    return EnumValue(node, UiSlot::Orientation) == L"Qt::Vertical";
}

DWORD ClassStyleBits(const UINode& node)
{
    return StyleBitsOfClass(node) | (EnumValue(node, UiSlot::FrameShape) == L"QFrame::Box" ? WS_BORDER : 0);
}

// The widget builder removes these bits after it has added the class's own, so a refusal also
// clears a bit that the widget came with.
DWORD RefusedStyleBits(const UINode& node)
{
    return (EnumValue(node, UiSlot::FocusPolicy) == L"Qt::NoFocus" ? WS_TABSTOP : 0) |
           (EnumValue(node, UiSlot::FrameShape) == L"QFrame::NoFrame" ? WS_BORDER : 0);
}

std::optional<SizePolicy> ReadSizePolicy(const UINode& node)
{
    // All four properties or none: with one missing, the result is empty and the widget keeps the
    // policy it has.
    for (const UiSlot slot : {UiSlot::HSizeType, UiSlot::VSizeType, UiSlot::HorStretch, UiSlot::VerStretch}) {
        if (!node.Has(slot))
            return std::nullopt;
    }
    SizePolicy policy(TeskLibUtils::PropertyToSizePolicy(node.Text(UiSlot::HSizeType)),
                      TeskLibUtils::PropertyToSizePolicy(node.Text(UiSlot::VSizeType)));
    policy.SetHorizontalStretch(*node.Integer(UiSlot::HorStretch));
    policy.SetVerticalStretch(*node.Integer(UiSlot::VerStretch));
    return policy;
}

UiSettings ReadUiSettings(const UINode& node)
{
    UiSettings settings;
    // The header shows unless the document says "false", so a missing property keeps it.
    settings.headerVisible = node.Text(UiSlot::HeaderVisible) != L"false";
    // Each class reads its own settings; what it does not read keeps the default of UiSettings.
    if (node.className == L"QTabWidget") {
        settings.currentIndex = node.Integer(UiSlot::CurrentIndex);
    } else if (node.className == L"QDialogButtonBox") {
        settings.vertical = IsVertical(node);
        settings.standardButtons = static_cast<unsigned>(node.Integer(UiSlot::StandardButtons).value_or(0));
    } else if (node.className == L"QLabel") {
        settings.textAlign = ReadTextAlign(node);
        settings.alignTop = HasAlignment(node, L"Qt::AlignTop");
        settings.wordWrap = node.Mentions(UiSlot::WordWrap, L"true");
    } else if (node.className == L"QLineEdit") {
        settings.textAlign = ReadTextAlign(node);
        settings.readOnly = node.Mentions(UiSlot::ReadOnly, L"true");
        // Newer files write "QLineEdit::EchoMode::Password", which must not show a password in the clear.
        settings.password = EnumValue(node, UiSlot::EchoMode).find(L"QLineEdit::Password") != std::wstring::npos;
        settings.frameless = node.Mentions(UiSlot::Frame, L"false");
    } else if (node.className == L"QComboBox") {
        settings.minimumContentsLength = node.Integer(UiSlot::MinimumContentsLength);
    } else if (IsListBox(node)) {
        settings.extendedSelection = node.Mentions(UiSlot::SelectionMode, L"QAbstractItemView::ExtendedSelection");
    }
    return settings;
}

}  // namespace TeskLib
