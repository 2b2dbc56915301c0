/*
 * Shows combo boxes with grouped, pictured, font and folder lists and with editable text. Box
 * readies those whose items are there already; the font list is filled from the system first, so
 * FillFonts selects its first item itself.
 */
#include "Page.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/ComboBoxFS.h>
#include <TeskLib/Label.h>
#include <TeskLib/TeskLibUtils.h>

namespace {

using namespace TeskLib;

class ComboBoxesPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        FillLists();
        FillFonts();
        FillEditable();
        FillFolders();
    }

    /// The box, with its first item current.
    ComboBox* Box(const std::wstring& name, bool editable = false)
    {
        ComboBox* const box = Find<ComboBox>(name).get();
        box->SetEditable(editable);
        box->SetCurSel(0);
        return box;
    }

    void FillLists()
    {
        ComboBox* const grouped = Box(L"grouped");
        grouped->DisableItem(1, true);
        grouped->InsertSeparator(3);
        // The separator further down goes in first, so that 3 still counts the original items;
        // with this one first, the others could have moved up by one.
        grouped->InsertSeparator(0, L"A \u2013 Z");

        ComboBox* const colors = Box(L"colors");
        int index = 0;
        for (const wchar_t* file : {L"red.png", L"green.png", L"blue.png"})
            colors->AddPicture(index++, ImagePath(file));

        Box(L"round")->SetBorderRadius(8);
        Box(L"disabled")->Enable(false);
        Box(L"disabledEditable", true)->Enable(false);
    }

    void FillFonts()
    {
        ComboBox* const box = Find<ComboBox>(L"fonts").get();
        std::vector<FontData> fonts;
        TeskLibUtils::GetSystemFonts(fonts, true);
        // AddItem returns the new item's index, so each font is set on the entry with its own
        // name, wherever that lands.
        for (const FontData& font : fonts)
            box->SetItemFont(box->AddItem(font.faceName), {.faceName = font.faceName});
        box->AdjustItemWidth();
        box->SetCurSel(0);
    }

    void FillEditable()
    {
        Box(L"completing", true)->SetAutoComplete(true);
        Box(L"zoom", true)->OnlyNumbers(true, 0, 400);

        ComboBox* const history = Box(L"history", true);
        history->SetAddToListOnEnterKey(true);
        for (int index = 0; index < history->Count(); ++index)
            history->AddButton(index, ImagePath(L"remove.png"));
        history->itemButtonClicked.connect([history](int index) { history->DeleteString(index); });
    }

    void FillFolders()
    {
        ComboBoxFS* const folders = Find<ComboBoxFS>(L"folders").get();
        folders->InitComboBoxFS();
        // Connected after InitComboBoxFS, so the label is not touched while the box is set up.
        // When no folder item can be read, the label keeps its last text.
        folders->currentIndexChanged.connect([folders, status = Find<Label>(L"status").get()](int) {
            if (ComboBoxFS::FSData item; folders->GetCurSearchFolderItem(item))
                status->SetText(TeskLibUtils::WrapLtr(item.path));
        });
    }
};

// The name is used again for --page combo_boxes, combo_boxes.png and the launcher's
// open_combo_boxes button.
const bool kRegistered = Gallery::RegisterPage<ComboBoxesPage>(L"combo_boxes");

}  // namespace
