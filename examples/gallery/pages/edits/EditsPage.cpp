/*
 * Fills a page of text fields: Fill sets up the single-line fields through FillLines, then a plain
 * multi-line field and a rich one. Each widget is looked up by its name in the dialog, so the
 * names must agree on both sides. The constant at the end registers the page as a side effect of
 * its initialisation.
 */
#include "Page.h"

#include <TeskLib/Config.h>
#include <TeskLib/Edit.h>
#include <TeskLib/MultiLineEdit.h>
#include <TeskLib/RichEdit.h>
#include <TeskLib/Translator.h>

namespace {

using namespace TeskLib;

/// A text that is not in the .ui file comes from the module's strings file.
std::wstring Text(const std::wstring& id, const std::wstring& english)
{
    return TrString(L"edits", id, english);
}

class EditsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        FillLines();

        const auto plain = Find<MultiLineEdit>(L"plain");
        plain->SetStyle(MultiLineEdit::flag::None, MultiLineEdit::flag::AutoVScroll);
        plain->SetScrollBarPolicy(MultiLineEdit::ScrollBarPolicy::AsNeeded);
        plain->SetText(Text(L"plainTitle", L"Plain text") + L"\r\n" +
                       Text(L"plain", L"A scroll bar appears when the lines no longer fit into the field."));

        const auto rich = Find<RichEdit>(L"rich");
        rich->SetStyle(RichEdit::flag::None, RichEdit::flag::WordWrap);
        const std::wstring title = Text(L"richTitle", L"Rich text");
        rich->SetText(title + L"\r\n" + Text(L"rich", L"Each part can have a format of its own."));
        // The range follows the translated title, whatever its length: the English "Rich text"
        // gives 0 to 9, which stops before the line break.
        rich->SetSel({0, static_cast<int>(title.size())});
        rich->SetSelectionCharFormat({.size = 14, .effects = RichEdit::CharFormat_::kBold});
        // The format applies to the selection, so this collapse to an empty range has to come
        // after it.
        rich->SetSel({0, 0});
    }

    void FillLines()
    {
        Find<Edit>(L"hinted")->SetPlaceHolderText(L"name@example.org");
        Find<Edit>(L"password")->SetText(L"secret");
        Find<Edit>(L"fruit")->SetAutoComplete({L"Apple", L"Apricot", L"Banana", L"Cherry"});
        Find<Edit>(L"path")->SetText(L"C:\\Reports\\2026.txt");
        for (const wchar_t* name : {L"fixed", L"disabled", L"bare"})
            Find<Edit>(name)->SetText(L"TeskLib");
        Find<Edit>(L"disabled")->Enable(false);

        const auto weight = Find<Edit>(L"weight");
        // The popup's text repeats the limits 0 and 500 by hand, so a new range needs a new text
        // as well.
        weight->OnlyNumbers(true, 0, 500, nullptr, weight->InsertPromptsPopup(L"0 - 500", 0, 3000, true));
        weight->SetSuffix(L" kg");
        weight->SetText(L"72 kg");

        Edit* const search = Find<Edit>(L"search").get();
        // The file names are appended without a separator, so the directory has to end in one.
        const std::wstring images = GetImageDirPath(L"edits");
        search->SetBorderRadius(8);
        search->EnableExtendedButton(images + L"clear.png", images + L"clear_hot.png");
        search->extendedButtonClicked.connect([search] { search->SetText(L""); });
        search->SetText(L"TeskLib");
    }
};

const bool kRegistered = Gallery::RegisterPage<EditsPage>(L"edits");

}  // namespace
