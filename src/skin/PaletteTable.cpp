#include "skin/PaletteTable.h"

#include <TeskLib/platform/Win32.h>

#include <algorithm>
#include <array>
#include <utility>

namespace TeskLib {
namespace {

using enum Palette;

constexpr ColorSource kNotLoaded{0, ColorSource::Kind::NotLoaded};

constexpr ColorSource System(unsigned long index)
{
    return {index, ColorSource::Kind::SystemColor};
}

constexpr ColorSource Like(Palette earlierEntry)
{
    return {static_cast<unsigned long>(earlierEntry), ColorSource::Kind::OtherEntry};
}

// Role, name, then the light, dark and high-contrast colours. Constants are COLORREFs: 0xBBGGRR.
constexpr std::array<PaletteRow, kPaletteSize> kRows = {{
    {EditText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {EditDisabledText, L"Disabled_text", System(COLOR_GRAYTEXT), 0xFFFFFF, System(COLOR_GRAYTEXT)},
    {EditBackground, L"Input_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {EditHoverBorder, L"Hover_button_border", 0x171717, 0x999999, System(COLOR_HIGHLIGHT)},
    {EditBorder, L"Button_border", 0x7A7A7A, 0x666666, System(COLOR_BTNTEXT)},
    {EditDisabledBorder, L"Disable_Button_border", 0xF0E9E6, 0x424242, System(COLOR_GRAYTEXT)},
    {EditFocusBorder, L"Accent_color", 0xD77800, 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {EditPlaceholderText, L"Placeholder_text", System(COLOR_GRAYTEXT), 0x999999, System(COLOR_GRAYTEXT)},
    {DateText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {DateDisabledText, L"Disabled_text", System(COLOR_GRAYTEXT), System(COLOR_GRAYTEXT), System(COLOR_GRAYTEXT)},
    {DateFocusBorder, L"Frame_border", 0x0088FF, 0x666666, System(COLOR_BTNTEXT)},
    {DateBackground, L"Content_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {RichEditText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {RichEditDisabledText, L"Disabled_text", System(COLOR_GRAYTEXT), 0xC8C8C8, System(COLOR_GRAYTEXT)},
    {RichEditBackground, L"Content_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {RichEditDisabledBackground, L"Content_BG", 0xE1E1E1, 0x151515, System(COLOR_WINDOW)},
    {RichEditHoverBorder, L"Hover_BG", 0x0088FF, 0x999999, System(COLOR_HIGHLIGHT)},
    {RichEditBorder, L"Frame_border", 0x0088FF, 0x666666, System(COLOR_BTNTEXT)},
    {RichEditFocusBorder, L"Accent_color", 0x0088FF, 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {RichEditPlaceholderText, L"Placeholder_text", System(COLOR_GRAYTEXT), 0xFFFFFF, System(COLOR_GRAYTEXT)},
    {ComboText, L"Button_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {ComboDisabledText, L"Disable_button_text", 0x77737C, 0xD4D4D4, System(COLOR_GRAYTEXT)},
    {ComboSelectedText, L"Button_text", 0x000000, 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {ComboBackground, L"Input_BG", 0xE2E2E2, 0x333333, System(COLOR_BTNFACE)},
    {ComboListBackground, L"Primary_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {ComboSeparatorBackground, L"Disable_Button_border", 0xE2E2E2, 0x4A4A4A, System(COLOR_HIGHLIGHT)},
    {ComboSeparatorLine, L"Button_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {ComboDisabledBackground, L"Input_BG", 0xCCCCCC, 0x333333, System(COLOR_WINDOW)},
    {ComboHoverBorder, L"Hover_button_border", 0xD77800, 0x999999, System(COLOR_HIGHLIGHT)},
    {ComboArrow, L"Check_or_Radio_border", 0x999999, 0xD4D4D4, System(COLOR_BTNTEXT)},
    {ComboButtonBackground, L"Disable_Button_border", Like(ComboHoverBorder), Like(ComboHoverBorder),
     Like(ComboHoverBorder)},
    {ComboBorder, L"Button_border", 0x999999, 0x666666, System(COLOR_BTNTEXT)},
    {ComboDisabledBorder, L"Disable_Button_border", 0xDCDCDC, 0x666666, System(COLOR_GRAYTEXT)},
    {ComboHighlight, L"Accent_color", Like(ComboHoverBorder), 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {FolderComboText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {FolderComboDisabledText, L"Disabled_text", 0x77737C, 0xD4D4D4, System(COLOR_GRAYTEXT)},
    {FolderComboSelectedText, L"Primary_text", 0xFFFFFF, 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {FolderComboBackground, L"Content_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {FolderComboListBackground, L"Primary_BG", 0xFFFFFF, kNotLoaded, kNotLoaded},
    {FolderComboDisabledBackground, L"Frame_border", 0xCCCCCC, 0x333333, System(COLOR_WINDOW)},
    {FolderComboHighlight, L"Hover_BG", 0xD77800, 0x999999, System(COLOR_HIGHLIGHT)},
    {FolderComboArrow, L"Primary_text", 0x999999, 0xD4D4D4, System(COLOR_BTNTEXT)},
    {FolderComboBorder, L"Frame_border", 0x999999, 0x666666, System(COLOR_BTNTEXT)},
    {FolderComboDisabledBorder, L"Frame_border", 0xDCDCDC, 0x666666, System(COLOR_GRAYTEXT)},
    {FolderComboActiveBorder, L"Accent_color", 0xFF0000, 0x999999, System(COLOR_HIGHLIGHT)},
    {ScrollBarPressedArrow, L"ScrollbarThumb_color", 0x333333, 0xFFFFFF, System(COLOR_HIGHLIGHT)},
    {ScrollBarBackground, L"Scrollbar_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {ScrollBarArrow, L"Primary_text", 0x7F7F7F, 0x7F7F7F, System(COLOR_BTNTEXT)},
    {ScrollBarThumb, L"ScrollbarThumb_color", 0x858585, 0x696969, System(COLOR_BTNTEXT)},
    {ScrollBarDraggedThumb, L"Hover_scrollbarThumb_color", 0x9B9B9B, 0xB5B5B5, System(COLOR_WINDOWTEXT)},
    {ControlFrame, L"Frame_border", System(COLOR_WINDOWFRAME), 0x333333, System(COLOR_WINDOWFRAME)},
    {ButtonText, L"Accent_button_text", System(COLOR_BTNTEXT), 0xFFFFFF, System(COLOR_BTNTEXT)},
    {ButtonHoverText, L"Accent_button_text", 0xFFFFFF, 0xFFFFFF, System(COLOR_HIGHLIGHT)},
    {ButtonShadow, L"Accent_color", 0x4A4A4A, 0x4A4A4A, System(COLOR_BTNFACE)},
    {ButtonActiveBorder, L"Accent_color", 0xD77800, 0x999999, System(COLOR_HIGHLIGHT)},
    {ButtonBorder, L"Accent_color", 0xADADAD, 0x666666, System(COLOR_BTNTEXT)},
    {CheckBackground, L"Content_BG", System(COLOR_BTNFACE), 0xFFFFFF, System(COLOR_BTNFACE)},
    {CheckFill, L"Press_accent_color", System(COLOR_HIGHLIGHT), 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {CheckMark, L"Accent_button_text", 0xFFFFFF, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {ButtonHoverBackground, L"Hover_accent_color", 0xFBF1E5, 0xCC57AF, System(COLOR_HIGHLIGHT)},
    {ButtonPressedBackground, L"Press_accent_color", 0xF7E4CC, 0x535353, System(COLOR_BTNFACE)},
    {ButtonAccent, L"Accent_color", 0x4A4A4A, 0x4A4A4A, 0xFF00FF},
    {ButtonBackground, L"Accent_color", 0xE1E1E1, 0x1D1D1D, System(COLOR_BTNFACE)},
    {ButtonDisabledBackground, L"Disable_accent_color", 0xEFEFEF, 0x9B2870, System(COLOR_WINDOW)},
    {ButtonDisabledText, L"Accent_button_text", 0x838383, 0x6D6D6D, System(COLOR_GRAYTEXT)},
    {ButtonDisabledBorder, L"Disable_accent_color", 0xCCCCCC, 0x464343, System(COLOR_GRAYTEXT)},
    {ButtonPressedBorder, L"Press_accent_color", 0x995400, kNotLoaded, kNotLoaded},
    {ButtonFocusRect, L"Press_accent_color", 0x000000, 0x000000, System(COLOR_BTNFACE)},
    {ButtonFocusedBackground, L"Accent_color", Like(ButtonHoverBackground), Like(ButtonHoverBackground),
     Like(ButtonHoverBackground)},
    {ButtonFocusOutline, L"Accent_button_text", Like(ButtonText), Like(ButtonText), Like(ButtonText)},
    {CheckDisabledFill, L"", 0xC3C3C3, Like(ButtonDisabledBackground), Like(ButtonDisabledBackground)},
    {CheckDisabledBackground, L"", 0xF9F9F9, Like(ButtonDisabledBackground), Like(ButtonDisabledBackground)},
    {GroupBoxText, L"Primary_text", kNotLoaded, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {GroupBoxFrame, L"Frame_border", kNotLoaded, 0x767676, System(COLOR_3DLIGHT)},
    {ToolBarText, L"Primary_text", kNotLoaded, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {ToolBarDisabledText, L"Disabled_text", kNotLoaded, 0xC8C8C8, System(COLOR_GRAYTEXT)},
    {ToolBarHoverText, L"Primary_text", kNotLoaded, 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {ToolBarBackground, L"Active_BG", System(COLOR_BTNFACE), 0x4A4A4A, System(COLOR_BTNFACE)},
    {ToolBarHoverBackground, L"Frame_border", kNotLoaded, 0x999999, System(COLOR_HIGHLIGHT)},
    {ToolBarPressedBackground, L"Frame_border", kNotLoaded, 0x656565, System(COLOR_WINDOWTEXT)},
    {DialogText, L"Primary_text", kNotLoaded, 0xFFFFFF, System(COLOR_WINDOWTEXT)},
    {DialogBackground, L"White_BG", 0xFFFFFF, 0x333333, System(COLOR_WINDOW)},
    {DialogCloseButton, L"Hover_accent_color", kNotLoaded, 0x999999, System(COLOR_HIGHLIGHTTEXT)},
    {DialogFrame, L"Frame_border", kNotLoaded, 0x767676, System(COLOR_ACTIVECAPTION)},
    {DialogCaption, L"Primary_text", kNotLoaded, 0x656565, System(COLOR_ACTIVECAPTION)},
    {MenuText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {MenuSelectedText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {MenuSecondaryText, L"Disabled_text", 0x6D6D6D, 0x767676, System(COLOR_GRAYTEXT)},
    {MenuDisabledText, L"Disabled_text", 0xA3A3A3, 0x767676, System(COLOR_GRAYTEXT)},
    {MenuBackground, L"Content_BG", 0xFFFFFF, 0x333333, System(COLOR_BTNFACE)},
    {MenuSeparator, L"Spacing_line", 0xD7D7D7, 0x424242, System(COLOR_WINDOWTEXT)},
    {MenuHighlight, L"Primary_text", 0xD4D4D4, 0x999999, System(COLOR_HIGHLIGHT)},
    {MenuSelectedCheckBackground, L"Primary_text", 0xD4D4D4, 0x999999, System(COLOR_BTNFACE)},
    {MenuDisabledHighlight, L"Disabled_text", 0xE4E4E4, 0x333333, System(COLOR_BTNFACE)},
    {MenuBorder, L"Frame_border", 0xCCCCCC, 0x666666, System(COLOR_WINDOWTEXT)},
    {MenuDisabledCheckBackground, L"Content_BG", 0xD8D8D8, 0x999999, System(COLOR_WINDOW)},
    {TreeText, L"Primary_text", System(COLOR_WINDOWTEXT), 0xE6E6E6, System(COLOR_WINDOWTEXT)},
    {TreeBackground, L"White_BG", System(COLOR_WINDOW), 0x4A4A4A, System(COLOR_WINDOW)},
    {TreeSelection, L"Active_BG", System(COLOR_HIGHLIGHT), 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {TreeSelectedText, L"Accent_color", System(COLOR_HIGHLIGHTTEXT), System(COLOR_HIGHLIGHTTEXT),
     System(COLOR_HIGHLIGHTTEXT)},
    {TreeInactiveSelection, L"Second_BG", System(COLOR_BTNFACE), 0x999999, System(COLOR_HIGHLIGHTTEXT)},
    {TreeAccentText, L"Accent_color", System(COLOR_WINDOWTEXT), 0xE6E6E6, System(COLOR_HIGHLIGHTTEXT)},
    {TreeSecondaryText, L"Secondary_text", System(COLOR_WINDOWTEXT), 0xE6E6E6, System(COLOR_HIGHLIGHTTEXT)},
    {LinkText, L"Link_rest", System(COLOR_WINDOWTEXT), System(COLOR_WINDOWTEXT), System(COLOR_WINDOWTEXT)},
    {LinkVisitedText, L"Link_pressed", System(COLOR_WINDOWTEXT), System(COLOR_WINDOWTEXT), System(COLOR_WINDOWTEXT)},
    {LinkHoverText, L"Link_hover", System(COLOR_HIGHLIGHT), System(COLOR_HIGHLIGHT), System(COLOR_HIGHLIGHT)},
    {LinkDisabledText, L"Link_disabled", 0xE5C8B3, 0x7A7357, System(COLOR_GRAYTEXT)},
    {LinkFocusFrame, L"Secondary_text", 0x333333, 0xFFFFFF, System(COLOR_WINDOWTEXT)},
    {ListDropFrame, L"Primary_text", 0xB4B4B4, 0xFFFFFF, System(COLOR_ACTIVEBORDER)},
    {ListText, L"Primary_text", System(COLOR_WINDOWTEXT), 0xFFFFFF, System(COLOR_WINDOWTEXT)},
    {ListBackground, L"Second_BG", 0xFFFFFF, 0x4A4A4A, System(COLOR_BACKGROUND)},
    {ListSelection, L"Active_BG", System(COLOR_HIGHLIGHT), 0xFF80D3, System(COLOR_HIGHLIGHT)},
    {HeaderBackground, L"Second_BG", 0xFFFFFF, 0x4A4A4A, System(COLOR_BACKGROUND)},
    {ListGridLine, L"Light_spacing_line", 0xC8C8C8, 0xFFFFFF, System(COLOR_WINDOWFRAME)},
    {HeaderText, L"Primary_text", System(COLOR_WINDOWTEXT), 0xFFFFFF, System(COLOR_WINDOWTEXT)},
    {HeaderHoverText, L"Primary_text", System(COLOR_WINDOWTEXT), 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {HeaderHoverBackground, L"Second_BG", 0xF9EBD9, 0x999999, System(COLOR_HIGHLIGHT)},
    {HeaderSortArrow, L"Primary_text", System(COLOR_WINDOWTEXT), 0xFFFFFF, System(COLOR_WINDOWTEXT)},
    {HeaderHoverSortArrow, L"ScrollbarThumb_color", System(COLOR_WINDOWTEXT), 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
    {LabelText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {LabelDisabledText, L"Disabled_text", 0x8B8B8B, 0x8B8B8B, System(COLOR_GRAYTEXT)},
    {LabelBackground, L"White_BG", System(COLOR_HIGHLIGHTTEXT), 0x4A4A4A, System(COLOR_BTNFACE)},
    {Separator, L"Primary_text", 0xF0E9E6, 0x242424, System(COLOR_WINDOWFRAME)},
    {TabSelectedBackground, L"Content_BG", 0xFFFFFF, 0x999999, System(COLOR_HIGHLIGHT)},
    {TabBackground, L"Content_BG", 0xFFFFFF, 0x4A4A4A, System(COLOR_WINDOW)},
    {TabText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_BTNTEXT)},
    {TabFrame, L"Frame_border", 0xE6E6E6, 0x767676, System(COLOR_WINDOWFRAME)},
    {TabSelectedText, L"Primary_text", 0x000000, 0xFFFFFF, System(COLOR_HIGHLIGHTTEXT)},
}};

static_assert(std::ranges::adjacent_find(kRows, std::ranges::greater_equal{}, &PaletteRow::role) == kRows.end(),
              "Every role has one row, in the order of Palette.");

/// Where the second name table differs from the first.
constexpr std::array<std::pair<Palette, std::wstring_view>, 10> kSecondNames = {{
    {EditHoverBorder, L"Hover_input_border"},
    {EditBorder, L"Input_border"},
    {EditDisabledBorder, L"Disable_input_border"},
    {EditFocusBorder, L"Selected_input_border"},
    {ComboArrow, L"Button_text"},
    {ComboButtonBackground, L"Hover_button_BG"},
    {DialogBackground, L"Content_BG"},
    {TreeBackground, L"Content_BG"},
    {TreeInactiveSelection, L"Hover_BG"},
    {LabelBackground, L"Content_BG"},
}};

}  // namespace

std::span<const PaletteRow> GetPaletteRows()
{
    return kRows;
}

std::wstring_view PaletteRow::GetName(SkinMap map) const
{
    if (map == SkinMap::First)
        return name;
    const auto found = std::ranges::find(kSecondNames, role, [](const auto& pair) { return pair.first; });
    return found == kSecondNames.end() ? name : found->second;
}

}  // namespace TeskLib
