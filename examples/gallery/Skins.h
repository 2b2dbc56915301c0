#pragma once

#include <TeskLib/Dialog.h>
#include <TeskLib/SkinManager.h>

#include <array>

namespace Gallery {

struct Skin {
    const wchar_t* name;  ///< On the command line, and of the launcher's radio button.
    TeskLib::SkinMode mode;
};

inline constexpr std::array<Skin, 5> kSkins{{
    {L"light", TeskLib::SkinMode::Default},
    {L"dark", TeskLib::SkinMode::Dark},
    {L"map", TeskLib::SkinMode::XML},
    {L"contrast", TeskLib::SkinMode::HCMDark},
    {L"custom", TeskLib::SkinMode::Custom},
}};

/// Chooses the skin of the pages that open from now on.
void ChooseSkin(TeskLib::SkinMode mode);
TeskLib::SkinMode CurrentSkin();

/// Gives the chosen skin to a dialog that is already running.
void ApplySkin(TeskLib::Dialog& dialog);

}  // namespace Gallery
