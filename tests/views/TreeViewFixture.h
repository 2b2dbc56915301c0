/*
 * Opens a tree view in a dialog and translates between its items and short outline strings, so
 * that tests can state a whole tree, a selection or a row of signals as text. Fill builds the
 * items from an outline and Outline reads them back in the same notation. Items are looked up by
 * text on each call, so no handle is kept between steps. The tree pointer has to be set before the
 * other helpers are used, by OpenTree or by the test itself.
 */
#pragma once

#include "support/DialogTest.h"

#include <TeskLib/Edit.h>
#include <TeskLib/TreeView.h>

namespace TeskLib::Testing {

/// A tree in a dialog. Its items are known by their texts, and trees are written as "A{x y} B".
class TreeViewFixture : public DialogTest {
protected:
    using Log = std::vector<std::wstring>;

    void OpenTree(std::wstring_view outline = {})
    {
        tree = OpenWidget<TreeView>("QTreeView", Ui::Geometry(10, 10, 250, 200)).get();
        Fill(outline);
    }

    /// Each item's data is its text. All are expanded.
    void Fill(std::wstring_view outline)
    {
        // The last entry is the parent for the next item, and the null at the bottom stands for
        // the root level. In "A{x y} B" the brace after A pushes A, x and y go under it, and the
        // closing brace pops it before B.
        std::vector<HTREEITEM> parents{nullptr};
        HTREEITEM last = nullptr;
        std::wstring name;
        // The added space ends the last name, which would otherwise never be inserted.
        for (const wchar_t unit : std::wstring(outline) + L' ') {
            if (unit != L'{' && unit != L'}' && unit != L' ') {
                name += unit;
                continue;
            }
            if (!name.empty())
                last = tree->InsertItem(name, parents.back(), TVI_LAST, name);
            name.clear();
            if (unit == L'{') {
                parents.push_back(last);
            } else if (unit == L'}') {
                // Expanded only now, because an item without children cannot be expanded.
                tree->SetExpanded(parents.back(), true);
                parents.pop_back();
            }
        }
        Settle();
    }

    std::wstring Outline() { return OutlineFrom(tree->GetRootItem()); }

    HTREEITEM Item(const std::wstring& text) { return FindFrom(tree->GetRootItem(), text); }

    template <typename Items>
    std::wstring Names(const Items& items)
    {
        std::wstring names;
        for (const HTREEITEM item : items)
            names += (names.empty() ? L"" : L" ") + tree->GetItemText(item);
        return names;
    }

    /// Also checks that exactly these are highlighted.
    std::wstring Selected()
    {
        const auto selected = tree->SelectedItems();
        // The walk covers visible items only, so the highlight of an item in a collapsed branch is
        // not compared.
        for (HTREEITEM item = tree->GetRootItem(); item; item = TreeView_GetNextVisible(HandleOf(tree), item))
            EXPECT_EQ(tree->IsSelectedItem(item), std::ranges::count(selected, item) == 1) << tree->GetItemText(item);
        return Names(selected);
    }

    Rect LabelRect(const std::wstring& text) { return tree->GetItemRect(Item(text), true); }

    /// A spot so many pixels after the beginning of an item's label.
    Spot At(const std::wstring& text, int dx = 4)
    {
        const Rect label = LabelRect(text);
        return {tree, label.left + dx, label.CenterPoint().y};
    }
    Spot Box(const std::wstring& text) { return At(text, -8); }

    /// The colour of the label's first corner, where no text is.
    COLORREF LabelColor(const std::wstring& text)
    {
        const Rect label = LabelRect(text);
        return PixelAt({tree, label.left + 1, label.top + 1});
    }

    /// Has each emission add "name item" to the log.
    template <typename... Rest>
    void Note(Signal<HTREEITEM, Rest...>& signal, const std::wstring& name)
    {
        signal.connect([this, name](HTREEITEM item, Rest...) { log.push_back(name + L' ' + tree->GetItemText(item)); });
    }
    void Note(Signal<>& signal, const std::wstring& name)
    {
        signal.connect([this, name] { log.push_back(name); });
    }
    // Leaves the log empty, so the next call sees only what came in between.
    Log TakeLog() { return std::exchange(log, {}); }

    static void LetTimePass(DWORD milliseconds)
    {
        const DWORD start = GetTickCount();
        // The unsigned difference stays right even when the tick count wraps around to 0.
        EXPECT_TRUE(WaitFor([&] { return GetTickCount() - start > milliseconds; }));
    }

    /// Presses, and stays long enough for a drag.
    void Grab(Spot at)
    {
        MouseDown(at);
        LetTimePass(220);
    }
    void DropAt(Spot at)
    {
        MoveMouse(at);
        MouseUp();
    }

    // The slots write to members of the fixture, so the dialogs go while those members still
    // exist.
    void TearDown() override { DestroyDialogs(); }

    TreeView* tree = nullptr;
    Log log;

private:
    std::wstring OutlineFrom(HTREEITEM first)
    {
        std::wstring outline;
        for (HTREEITEM item = first; item; item = tree->NextSibling(item)) {
            outline += (item == first ? L"" : L" ") + tree->GetItemText(item);
            if (tree->ItemHasChildren(item))
                outline += L'{' + OutlineFrom(tree->GetFirstChild(item)) + L'}';
        }
        return outline;
    }

    // Searches depth first and returns the first match, so of two items with the same text only
    // the upper one can be reached. Null means that there is none.
    HTREEITEM FindFrom(HTREEITEM first, const std::wstring& text)
    {
        for (HTREEITEM item = first; item; item = tree->NextSibling(item)) {
            if (tree->GetItemText(item) == text)
                return item;
            if (const HTREEITEM below = FindFrom(tree->GetFirstChild(item), text))
                return below;
        }
        return nullptr;
    }
};

}  // namespace TeskLib::Testing
