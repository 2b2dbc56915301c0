/*
 * Presents one array of planets in two ways, as a table and as a tree, next to a short list of
 * notes. Fill builds the table's rows before it sets up sorting and editing, because the first
 * sort works on the rows that are there. Names and kinds pass through Word on their way to the
 * screen, while the array keeps the English forms, which serve as ids and for comparisons in the
 * code.
 */
#include "Page.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/ListBox.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/Translator.h>

namespace {

using namespace TeskLib;

// The name, the kind and the moons are English words that double as ids in the strings file. A
// planet without moons becomes a tree item without children.
struct Planet {
    std::wstring name;
    std::wstring kind;
    int diameter;
    std::vector<std::wstring> moons;
};

const Planet kPlanets[] = {
    {L"Mercury", L"rock", 4879, {}},
    {L"Venus", L"rock", 12104, {}},
    {L"Earth", L"rock", 12742, {L"Moon"}},
    {L"Mars", L"rock", 6779, {L"Phobos", L"Deimos"}},
    {L"Jupiter", L"gas", 139820, {L"Io", L"Europa"}},
    {L"Saturn", L"gas", 116460, {L"Titan"}},
    {L"Uranus", L"ice", 50724, {}},
    {L"Neptune", L"ice", 49244, {}},
};

// These numbers must match the order of the cells that FillTable passes to AddRow.
constexpr int kKindColumn = 1;
constexpr int kDiameterColumn = 2;

/// A word of the module's strings file, whose id is its English form.
std::wstring Word(const std::wstring& english)
{
    return TrString(L"lists", english, english);
}

class ListsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        ListBox& table = *Find<ListBox>(L"table");
        FillTable(table);
        AllowSortingAndEditing(table);
        FillTree(*Find<ListBox>(L"tree"));
        FillNotes(*Find<ListBox>(L"notes"));
    }

    void FillTable(ListBox& table)
    {
        table.SetColumnsCount(3);
        table.SetColumnName(0, TrString(L"lists", L"planet", L"Planet"));
        table.SetColumnName(kKindColumn, TrString(L"lists", L"kind", L"Kind"));
        table.SetColumnName(kDiameterColumn, TrString(L"lists", L"diameter", L"Diameter (km)"));
        table.AddPictureToHeader(0, ImagePath(L"planet.png"), 12, BitmapType::Color32);
        table.SetShowGridlines(true);
        table.EnableItemsAutoTooltip(true);
        for (const Planet& planet : kPlanets) {
            // The diameter goes in twice, as text to show and as an int to sort by. As text,
            // "12104" would come before "4879".
            const int row = table.AddRow({Word(planet.name), Word(planet.kind), std::to_wstring(planet.diameter)},
                                         {any(), any(), planet.diameter});
            table.AddPicture(row, ImagePath(L"planet.png"), 16, BitmapType::Color32);
        }
        // Counted from 0, this is Earth: the rows still have the order of kPlanets here, as the
        // sort comes later.
        table.SetSel(2);

        table.AddRowButton(ImagePath(L"remove.png"));
        // The signal tells the row but not the spot, so the slot tests the cursor's position
        // itself. Only a hit on the row's button deletes the row.
        table.onRowClick.connect([&table](int row) {
            unsigned flags = 0;
            table.HitTest(table.ScreenToClient(TeskLibUtils::GetCursorPosition()), &flags, nullptr);
            if (flags == ListBox::kHitRowButton)
                table.DeleteItem(row);
        });
    }

    static void AllowSortingAndEditing(ListBox& table)
    {
        // The cast needs an int in the data of each row, so a row added without one would break
        // the comparison.
        table.SetColumnSortFunc(kDiameterColumn, [](std::wstring, any a, std::wstring, any b) {
            return any_cast<int>(a) < any_cast<int>(b);
        });
        // The sort needs the comparison set above. It puts Mercury with 4879 first and Jupiter
        // with 139820 last.
        table.SortColumn(kDiameterColumn, ListBox::SortMode::Ascending, true);

        table.SetEditItems(ListBox::Editable::ClickedCell);
        table.SetColumnEditMode(kKindColumn, ListBox::EditMode::ComboBox);
        table.SetColumnEditMode(kDiameterColumn, ListBox::EditMode::NotEditable);
        // This runs for other editors too. The cast gives null for those, and they have nothing to
        // fill.
        table.onEditorShow.connect([&table](int row, int column, BaseGUIObject* editor) {
            auto* const combo = dynamic_cast<ComboBox*>(editor);
            if (!combo)
                return;
            for (const wchar_t* kind : {L"rock", L"gas", L"ice"}) {
                const int index = combo->AddItem(Word(kind));
                // The cell holds the translated word, so the comparison translates too. For Earth,
                // the entry for "rock" becomes the current one.
                if (Word(kind) == table.GetItem(row, column))
                    combo->SetCurSel(index);
            }
        });
    }

    void FillTree(ListBox& tree)
    {
        tree.SetCheckMode(ListBox::CheckMode::Independent);
        tree.EnableRowsDragAndDrop(true);
        for (const Planet& planet : kPlanets) {
            ListBoxTreeItem* const root = tree.AddRootItem({Word(planet.name)});
            // Pictures are set by index while the tree hands out item pointers, hence the
            // conversion.
            tree.AddPicture(tree.GetTreeItemIndex(root), ImagePath(L"planet.png"), 16, BitmapType::Color32);
            for (const std::wstring& moon : planet.moons) {
                ListBoxTreeItem* const child = tree.AddSubitem(root, {Word(moon)});
                tree.AddPicture(tree.GetTreeItemIndex(child), ImagePath(L"moon.png"), 16, BitmapType::Color32);
            }
            // Earth and Mars start open and show their moons; Jupiter and Saturn start closed.
            tree.SetExpanded(root, planet.kind == L"rock");
        }
        // Counted from 0, this is Earth, because Mercury and Venus before it have no moons.
        tree.SetCheck(2, true);
    }

    static void FillNotes(ListBox& notes)
    {
        notes.EnableWordWrapText(true);
        notes.UnderlineItems(true);
        notes.AddItem(
            TrString(L"lists", L"tall",
                     L"All rows are as tall as the tallest text, and texts wrap at the edge of their column."));
        const int row = notes.AddItem(TrString(L"lists", L"coloured", L"A row can have a colour of its own."));
        notes.SetItemTextColor(row, RGBColor(0, 102, 204));
    }
};

const bool kRegistered = Gallery::RegisterPage<ListsPage>(L"lists");

}  // namespace
