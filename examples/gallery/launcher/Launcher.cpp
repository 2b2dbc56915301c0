/*
 * Connects the launcher's radio buttons to the skins and its open_ buttons to the registered
 * pages. A page is built only on the click, so it takes the skin chosen by then.
 */
#include "launcher/Launcher.h"

#include "Skins.h"

#include <TeskLib/Button.h>
#include <TeskLib/RadioButton.h>

namespace Gallery {

void Launcher::Fill()
{
    for (const Skin& skin : kSkins) {
        const auto choice = Find<TeskLib::RadioButton>(skin.name);
        choice->SetCheck(skin.mode == CurrentSkin());
        choice->clicked.connect([this, mode = skin.mode] {
            ChooseSkin(mode);
            ApplySkin(*this);
        });
    }
    for (const auto& [name, factory] : Pages())
        Find<TeskLib::Button>(L"open_" + name)->clicked.connect([this, make = factory] { RunPage(make); });
}

void Launcher::RunPage(const PageFactory& factory)
{
    try {
        factory(GetHandle())->Run();
    } catch (const std::exception& error) {
        // A page that fails is reported here, and the launcher stays open.
        MessageBoxA(GetHandle(), error.what(), "Gallery", MB_ICONERROR);
    }
}

}  // namespace Gallery
