/*
 * Keeps the chosen skin and hands it to the library: ChooseSkin sets the global mode, and
 * ApplySkin dresses a single dialog. The custom skin takes a second route. The library is told
 * Dark, which is also the base of the amber skin, and a page gets the amber colours itself through
 * ApplySkin once its widgets are filled. The paper colours instead go to the library as a map,
 * before the mode is switched.
 */
#include "Skins.h"

#include <TeskLib/Config.h>

#include <map>
#include <string>

namespace Gallery {

using TeskLib::Palette;
using TeskLib::SkinManager;
using TeskLib::SkinManagerColor;
using TeskLib::SkinMode;

namespace {

// Can differ from the library's global mode, which is set to Dark while this is Custom.
SkinMode currentSkin = SkinMode::Default;

/// A host's own look, by palette name: green on warm paper.
std::map<std::wstring, SkinManagerColor> PaperColors()
{
    const SkinManagerColor kText(RGB(51, 44, 33));
    const SkinManagerColor kQuietText(RGB(112, 101, 82));
    const SkinManagerColor kDisabled(RGB(172, 163, 146));
    const SkinManagerColor kPaper(RGB(253, 248, 236));
    const SkinManagerColor kShade(RGB(241, 233, 214));
    const SkinManagerColor kHighlight(RGB(214, 228, 200));
    const SkinManagerColor kBorder(RGB(186, 174, 148));
    // A button's text stands on the accent or, when the button is flat, on the paper: it must be legible on both.
    const SkinManagerColor kAccent(RGB(112, 176, 124));
    // The accent under the pointer and when pressed: from 112, 176, 124 it goes lighter to 146,
    // 198, 152, then darker to 88, 156, 104.
    const SkinManagerColor kLightAccent(RGB(146, 198, 152));
    const SkinManagerColor kDarkAccent(RGB(88, 156, 104));
    const SkinManagerColor kLink(RGB(36, 110, 68));
    // Names that share a colour here change together when its constant is edited; kQuietText, for
    // one, serves text, hovered borders and a pressed link.
    return {
        {L"Primary_text", kText},
        {L"Button_text", kText},
        {L"Accent_button_text", kText},
        {L"Secondary_text", kQuietText},
        {L"Placeholder_text", kQuietText},
        {L"Check_or_Radio_border", kQuietText},
        {L"Hover_scrollbarThumb_color", kQuietText},
        {L"Hover_button_border", kQuietText},
        {L"Hover_input_border", kQuietText},
        {L"Disabled_text", kDisabled},
        {L"Disable_button_text", kDisabled},
        {L"Link_disabled", kDisabled},
        {L"Disable_accent_color", kDisabled},
        {L"White_BG", kPaper},
        {L"Primary_BG", kPaper},
        {L"Input_BG", kPaper},
        {L"Content_BG", kPaper},
        {L"Second_BG", kShade},
        {L"Scrollbar_BG", kShade},
        {L"Hover_button_BG", kShade},
        {L"Light_spacing_line", kShade},
        {L"Disable_Button_border", kShade},
        {L"Disable_input_border", kShade},
        {L"Hover_BG", kHighlight},
        {L"Active_BG", kHighlight},
        {L"Spacing_line", kHighlight},
        {L"Frame_border", kBorder},
        {L"Button_border", kBorder},
        {L"Input_border", kBorder},
        {L"ScrollbarThumb_color", kBorder},
        {L"Accent_color", kAccent},
        {L"Selected_input_border", kAccent},
        {L"Link_rest", kLink},
        {L"Hover_accent_color", kLightAccent},
        {L"Link_hover", kDarkAccent},
        {L"Press_accent_color", kDarkAccent},
        {L"Link_pressed", kQuietText},
    };
}

/// A skin built entry by entry: the dark one, with amber buttons and headings.
SkinManager AmberSkin()
{
    // Starts from the dark skin, so whatever is not set below keeps its dark colour.
    SkinManager skin(SkinMode::Dark);
    for (const Palette entry :
         {Palette::ButtonBorder, Palette::ButtonAccent, Palette::EditFocusBorder, Palette::GroupBoxText})
        skin[entry] = RGB(255, 183, 77);
    for (const Palette entry : {Palette::ButtonBackground, Palette::ButtonFocusedBackground, Palette::CheckFill})
        skin[entry] = RGB(166, 98, 0);
    // Hover is lighter and pressed darker than the resting 166, 98, 0, so the three states can be
    // told apart.
    skin[Palette::ButtonHoverBackground] = RGB(190, 116, 8);
    skin[Palette::ButtonPressedBackground] = RGB(128, 74, 0);
    skin[Palette::ButtonDisabledText] = RGB(204, 176, 136);
    skin[Palette::CheckDisabledFill] = RGB(102, 84, 58);
    skin[Palette::CheckDisabledBackground] = RGB(66, 60, 52);
    return skin;
}

}  // namespace

void ChooseSkin(SkinMode mode)
{
    currentSkin = mode;
    if (mode == SkinMode::XML)
        TeskLib::InitSkinColorByMap(TeskLib::SkinMap::First, PaperColors());
    // Colours that the global skin has once loaded are locked, so the custom skin goes to each dialog instead.
    TeskLib::SetGlobalSkinMode(mode == SkinMode::Custom ? SkinMode::Dark : mode);
}

SkinMode CurrentSkin()
{
    return currentSkin;
}

void ApplySkin(TeskLib::Dialog& dialog)
{
    // Custom needs a whole SkinManager, which is built anew on each call; for the other skins the
    // mode is enough.
    if (currentSkin == SkinMode::Custom)
        dialog.SetSkinManager(AmberSkin());
    else
        dialog.SetSkinMode(currentSkin, true);
}

}  // namespace Gallery
