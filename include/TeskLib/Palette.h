#pragma once

#include <cstddef>

namespace TeskLib {

/// The entries of a SkinManager's palette, by role. Each comment gives the palette name through which a colour map
/// sets the entry and, where SkinMap::Second has another one, that name too.
enum class Palette {
    // Edits, and the edit parts of combo boxes and spin edits.
    EditText = 0,             ///< "Primary_text"
    EditDisabledText = 1,     ///< "Disabled_text"
    EditBackground = 2,       ///< "Input_BG"
    EditHoverBorder = 3,      ///< "Hover_button_border", "Hover_input_border"
    EditBorder = 4,           ///< "Button_border", "Input_border"
    EditDisabledBorder = 5,   ///< "Disable_Button_border", "Disable_input_border"
    EditFocusBorder = 6,      ///< "Accent_color", "Selected_input_border"
    EditPlaceholderText = 7,  ///< "Placeholder_text"

    // Date edits.
    DateText = 8,          ///< "Primary_text"
    DateDisabledText = 9,  ///< "Disabled_text"
    DateFocusBorder = 10,  ///< "Frame_border"
    DateBackground = 11,   ///< "Content_BG"

    // Rich edits.
    RichEditText = 12,                ///< "Primary_text"
    RichEditDisabledText = 13,        ///< "Disabled_text"
    RichEditBackground = 14,          ///< "Content_BG"
    RichEditDisabledBackground = 15,  ///< "Content_BG"
    RichEditHoverBorder = 16,         ///< "Hover_BG"
    RichEditBorder = 17,              ///< "Frame_border"
    RichEditFocusBorder = 18,         ///< "Accent_color"
    RichEditPlaceholderText = 19,     ///< "Placeholder_text"

    // Combo boxes. The highlight is both the focus border and the selected item.
    ComboText = 20,                 ///< "Button_text"
    ComboDisabledText = 21,         ///< "Disable_button_text"
    ComboSelectedText = 22,         ///< "Button_text"
    ComboBackground = 23,           ///< "Input_BG"
    ComboListBackground = 24,       ///< "Primary_BG"
    ComboSeparatorBackground = 25,  ///< "Disable_Button_border"
    ComboSeparatorLine = 26,        ///< "Button_text"
    ComboDisabledBackground = 27,   ///< "Input_BG"
    ComboHoverBorder = 28,          ///< "Hover_button_border"
    ComboArrow = 29,                ///< "Check_or_Radio_border", "Button_text"
    ComboButtonBackground = 30,     ///< "Disable_Button_border", "Hover_button_BG"
    ComboBorder = 31,               ///< "Button_border"
    ComboDisabledBorder = 32,       ///< "Disable_Button_border"
    ComboHighlight = 33,            ///< "Accent_color"

    // Folder-search combo boxes.
    FolderComboText = 34,                ///< "Primary_text"
    FolderComboDisabledText = 35,        ///< "Disabled_text"
    FolderComboSelectedText = 36,        ///< "Primary_text"
    FolderComboBackground = 37,          ///< "Content_BG"
    FolderComboListBackground = 38,      ///< "Primary_BG"
    FolderComboDisabledBackground = 39,  ///< "Frame_border"
    FolderComboHighlight = 40,           ///< "Hover_BG"
    FolderComboArrow = 41,               ///< "Primary_text"
    FolderComboBorder = 42,              ///< "Frame_border"
    FolderComboDisabledBorder = 43,      ///< "Frame_border"
    FolderComboActiveBorder = 44,        ///< "Accent_color"

    // Scroll bars.
    ScrollBarPressedArrow = 45,  ///< "ScrollbarThumb_color"
    ScrollBarBackground = 46,    ///< "Scrollbar_BG"
    ScrollBarArrow = 47,         ///< "Primary_text"
    ScrollBarThumb = 48,         ///< "ScrollbarThumb_color"
    ScrollBarDraggedThumb = 49,  ///< "Hover_scrollbarThumb_color"

    // Push buttons, spin buttons, check boxes and radio buttons.
    ControlFrame = 50,              ///< "Frame_border"
    ButtonText = 51,                ///< "Accent_button_text"
    ButtonHoverText = 52,           ///< "Accent_button_text"
    ButtonShadow = 53,              ///< "Accent_color"
    ButtonActiveBorder = 54,        ///< "Accent_color"
    ButtonBorder = 55,              ///< "Accent_color"
    CheckBackground = 56,           ///< "Content_BG"
    CheckFill = 57,                 ///< "Press_accent_color"
    CheckMark = 58,                 ///< "Accent_button_text"
    ButtonHoverBackground = 59,     ///< "Hover_accent_color"
    ButtonPressedBackground = 60,   ///< "Press_accent_color"
    ButtonAccent = 61,              ///< "Accent_color"
    ButtonBackground = 62,          ///< "Accent_color"
    ButtonDisabledBackground = 63,  ///< "Disable_accent_color"
    ButtonDisabledText = 64,        ///< "Accent_button_text"
    ButtonDisabledBorder = 65,      ///< "Disable_accent_color"
    ButtonPressedBorder = 66,       ///< "Press_accent_color"
    ButtonFocusRect = 67,           ///< "Press_accent_color"
    ButtonFocusedBackground = 68,   ///< "Accent_color"
    ButtonFocusOutline = 69,        ///< "Accent_button_text"
    CheckDisabledFill = 70,         ///< No name.
    CheckDisabledBackground = 71,   ///< No name.

    // Group boxes.
    GroupBoxText = 72,   ///< "Primary_text"
    GroupBoxFrame = 73,  ///< "Frame_border"

    // Tool bars.
    ToolBarText = 74,               ///< "Primary_text"
    ToolBarDisabledText = 75,       ///< "Disabled_text"
    ToolBarHoverText = 76,          ///< "Primary_text"
    ToolBarBackground = 77,         ///< "Active_BG"
    ToolBarHoverBackground = 78,    ///< "Frame_border"
    ToolBarPressedBackground = 79,  ///< "Frame_border"

    // Dialogs and the frame that they draw themselves in the dark and custom skins: DialogText is the text of the
    // title, on the caption bar's background, DialogCaption, which is set through a text's name all the same.
    DialogText = 80,         ///< "Primary_text"
    DialogBackground = 81,   ///< "White_BG", "Content_BG"
    DialogCloseButton = 82,  ///< "Hover_accent_color"
    DialogFrame = 83,        ///< "Frame_border"
    DialogCaption = 84,      ///< "Primary_text"

    // Context menus.
    MenuText = 85,                     ///< "Primary_text"
    MenuSelectedText = 86,             ///< "Primary_text"
    MenuSecondaryText = 87,            ///< "Disabled_text"
    MenuDisabledText = 88,             ///< "Disabled_text"
    MenuBackground = 89,               ///< "Content_BG"
    MenuSeparator = 90,                ///< "Spacing_line"
    MenuHighlight = 91,                ///< "Primary_text"
    MenuSelectedCheckBackground = 92,  ///< "Primary_text"
    MenuDisabledHighlight = 93,        ///< "Disabled_text"
    MenuBorder = 94,                   ///< "Frame_border"
    MenuDisabledCheckBackground = 95,  ///< "Content_BG"

    // Tree views.
    TreeText = 96,                ///< "Primary_text"
    TreeBackground = 97,          ///< "White_BG", "Content_BG"
    TreeSelection = 98,           ///< "Active_BG"
    TreeSelectedText = 99,        ///< "Accent_color"
    TreeInactiveSelection = 100,  ///< "Second_BG", "Hover_BG"
    TreeAccentText = 101,         ///< "Accent_color"
    TreeSecondaryText = 102,      ///< "Secondary_text"

    // Hyperlinks.
    LinkText = 103,          ///< "Link_rest"
    LinkVisitedText = 104,   ///< "Link_pressed"
    LinkHoverText = 105,     ///< "Link_hover"
    LinkDisabledText = 106,  ///< "Link_disabled"
    LinkFocusFrame = 107,    ///< "Secondary_text"

    // List boxes and their header.
    ListDropFrame = 108,          ///< "Primary_text"
    ListText = 109,               ///< "Primary_text"
    ListBackground = 110,         ///< "Second_BG"
    ListSelection = 111,          ///< "Active_BG"
    HeaderBackground = 112,       ///< "Second_BG"
    ListGridLine = 113,           ///< "Light_spacing_line"
    HeaderText = 114,             ///< "Primary_text"
    HeaderHoverText = 115,        ///< "Primary_text"
    HeaderHoverBackground = 116,  ///< "Second_BG"
    HeaderSortArrow = 117,        ///< "Primary_text"
    HeaderHoverSortArrow = 118,   ///< "ScrollbarThumb_color"

    // Labels, and the captions of check boxes.
    LabelText = 119,          ///< "Primary_text"
    LabelDisabledText = 120,  ///< "Disabled_text"
    LabelBackground = 121,    ///< "White_BG", "Content_BG"

    // Lines.
    Separator = 122,  ///< "Primary_text"

    // Tab views.
    TabSelectedBackground = 123,  ///< "Content_BG"
    TabBackground = 124,          ///< "Content_BG"
    TabText = 125,                ///< "Primary_text"
    TabFrame = 126,               ///< "Frame_border"
    TabSelectedText = 127,        ///< "Primary_text"
};

constexpr std::size_t kPaletteSize = 128;

}  // namespace TeskLib
