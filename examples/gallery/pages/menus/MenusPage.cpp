/*
 * Builds one menu and offers it in two places, as the page's context menu and on a button. Each
 * choice writes its own text into a label, which AddChoice arranges. A check box disables the
 * Delete item and shows a prompt while it is checked.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/Label.h>
#include <TeskLib/PromptsPopup.h>
#include <TeskLib/Translator.h>

namespace {

using namespace TeskLib;

/// Texts that are in no .ui file come from the module's strings file.
std::wstring Text(const wchar_t* id, const wchar_t* english)
{
    return TrString(L"menus", id, english);
}

class MenusPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(GetHandle());
        // The returned number is kept because later calls name the item by it, here for the tip
        // and below to disable Delete.
        const int openItem = AddChoice(*menu, Text(L"Open", L"Open"));
        menu->SetItemToolTip(openItem, Text(L"OpenTip", L"Chooses another document"));
        const int deleteItem = AddChoice(*menu, Text(L"Delete", L"Delete"));
        menu->AddSeparator();
        const auto view = menu->AddSubmenu(Text(L"View", L"View"));
        AddChoice(*view, Text(L"Ruler", L"Ruler"), ContextMenu::kCheckable | ContextMenu::kChecked);
        AddChoice(*view, Text(L"Grid", L"Grid"), ContextMenu::kCheckable);

        InsertContextMenu(menu);
        Find<Button>(L"actions")->InsertMenuBar(menu);

        CheckBox* const protect = Find<CheckBox>(L"protect").get();
        const auto prompt = protect->InsertPromptsPopup(Text(L"Protected", L"Delete is disabled now."),
                                                        /*maxWidth=*/0, /*timeout=*/3000, /*followFocus=*/true);
        prompt->SetTitleIcon(BalloonTipIconType::Info);
        // The captures are copies, since the slot runs long after Fill has returned. Checking the
        // box disables Delete and shows the prompt; clearing it reverses both.
        protect->clicked.connect([=] {
            const bool isProtected = protect->GetCheck() == CheckBoxStates::Checked;
            menu->EnableItem(deleteItem, !isProtected);
            prompt->Show(isProtected);
        });
    }

    // Returns the item's number, which callers may ignore. The text is copied into the slot,
    // because the parameter is gone by the time of a click.
    int AddChoice(ContextMenu& menu, const std::wstring& text, int flags = 0)
    {
        const auto showChoice = [this, text] { Find<Label>(L"choice")->SetText(text); };
        return menu.AddItem(text, showChoice, flags);
    }
};

const bool kRegistered = Gallery::RegisterPage<MenusPage>(L"menus");

}  // namespace
