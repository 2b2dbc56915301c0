/*
 * Fills three trees: files that can be dragged and edited, a list of options with check boxes, and
 * notes with formats of their own. The constructor deals with the skin of the options tree, which
 * has to happen early; all items are added later, in Fill. Each tree is built from the top down,
 * since a child needs the handle of its parent, and the two trees with a single root are expanded
 * once their children exist.
 */
#include "Page.h"

#include <TeskLib/Config.h>
#include <TeskLib/Translator.h>
#include <TeskLib/TreeView.h>

namespace {

using namespace TeskLib;

constexpr int kPictureSize = 16;

class TreePage : public Gallery::Page {
public:
    // The base class comes first, as the lookup needs its elements. Without a tree of that name,
    // or in another skin than the dark one, nothing is changed.
    TreePage(const std::wstring& name, HWND parent) : Page(name, parent)
    {
        // A tree gets dark scroll bars only when it is dark before its window is made.
        if (const auto checks = GetElementByName(L"checks"); checks && GetGlobalSkinMode() == SkinMode::Dark)
            checks->SetSkinMode(SkinMode::Dark);
    }

private:
    static std::wstring Text(const std::wstring& id, const std::wstring& english)
    {
        return TrString(L"tree", id, english);
    }

    void Fill() override
    {
        FillFiles(*Find<TreeView>(L"files"));
        FillChecks(*Find<TreeView>(L"checks"));
        FillNotes(*Find<TreeView>(L"notes"));
    }

    void FillFiles(TreeView& tree)
    {
        tree.SetHeaderLabel(Text(L"files", L"Files"));
        tree.SetMultiSelection(true);
        tree.EnableRowsDragAndDrop(true);
        tree.EnableEditItems(true);
        // Only the folders, which are the top-level items, take children.
        tree.SetDragAndDropCanMove([&tree](HTREEITEM target, std::vector<HTREEITEM>&, bool asSibling) {
            // A drop beside an item is accepted at any level; a drop onto an item only if that
            // item has no parent. So "Documents" can take a child, but "Letter" cannot.
            return asSibling || !tree.GetParentItem(target);
        });

        const HTREEITEM noItem = nullptr;
        // Without an item, the call serves to get the picture's number, which many items can then
        // share.
        const int folder = tree.AddPicture(noItem, ImagePath(L"folder.png"), kPictureSize, BitmapType::Color32);
        const int file = tree.AddPicture(noItem, ImagePath(L"file.png"), kPictureSize, BitmapType::Color32);
        // Adds a top-level item with its files and returns its handle. Each file entry holds a
        // text, its data and the number of its picture.
        const auto addFolder = [&](const std::wstring& name, TreeView::ItemList files) {
            const HTREEITEM item = tree.InsertItem(name, nullptr, TVI_LAST, {});
            tree.SetPicture(item, folder);
            tree.SetItemTooltip(item, Text(L"tip", L"A folder"));
            tree.AddSubItems(files, item);
            return item;
        };
        const HTREEITEM documents =
            addFolder(Text(L"documents", L"Documents"),
                      {{Text(L"letter", L"Letter"), any(), file}, {Text(L"report", L"Report"), any(), file}});
        addFolder(Text(L"pictures", L"Pictures"), {{Text(L"photo", L"Photo"), any(), file}});
        // The first child of the documents folder is "Letter".
        tree.SetCurrentItem(tree.GetFirstChild(documents));
    }

    static void FillChecks(TreeView& tree)
    {
        tree.SetHeaderLabel(Text(L"options", L"Options"));
        tree.SetCheckMode(TreeView::CheckMode::CheckBoxes);
        const HTREEITEM all = tree.AddItem(Text(L"all", L"Everything"), {});
        for (int number = 1; number <= 30; ++number) {
            const std::wstring text = Text(L"option", L"Option") + L' ' + std::to_wstring(number);
            // The number is stored as the item's data as well. Every third option starts checked,
            // from 3 to 30, which makes ten of them.
            tree.SetCheck(tree.AddSubItem(text, number, all), number % 3 == 0);
        }
        tree.SetExpanded(all, true);
    }

    static void FillNotes(TreeView& tree)
    {
        tree.SetStyle(TreeView::StyleFlag::None, TreeView::StyleFlag::FullRowSelect);
        tree.EnableWordWrapText(true);
        const HTREEITEM notes = tree.AddItem(Text(L"notes", L"Notes"), {});
        // Returns the new item's handle, so that a format can be set in the same statement.
        const auto add = [&](const std::wstring& id, const std::wstring& english) {
            return tree.AddSubItem(Text(id, english), {}, notes);
        };
        add(L"long", L"A long text breaks at the edge of the window, and its item grows to hold it.");
        tree.SetItemBold(add(L"bold", L"Bold"), true);
        tree.SetItemTextColor(add(L"colored", L"Coloured"), RGB(239, 108, 0));
        tree.SetItemFont(add(L"italic", L"Italic"), {.size = 12, .italic = 1});
        tree.SetExpanded(notes, true);
        tree.SelectItem(notes, true);
    }
};

const bool kRegistered = Gallery::RegisterPage<TreePage>(L"tree");

}  // namespace
