// Editing a tree item's label in place.

#include "MFC/views/TreeViewImplMFC.h"
#include "MFC/views/ViewSupport.h"

namespace TeskLib {

bool TreeView::impl::CanEdit(HTREEITEM item)
{
    return editItemsEnabled && Window().IsValidItem(item) && !IsDisabledEditLabel(item);
}

void TreeView::impl::DisableEditLabel(HTREEITEM item, bool disable)
{
    if (TreeItemData* record = Window().items.Data(item))
        record->editDisabled = disable;
}

// An unknown item counts as not disabled; CanEdit turns it away through its validity test.
bool TreeView::impl::IsDisabledEditLabel(HTREEITEM item)
{
    const TreeItemData* record = Window().items.Data(item);
    return record && record->editDisabled;
}

// Reaches to the tree's right edge, to leave room for longer text. With an edge of 2, a label from
// 20 to 36 gives an editor from 20 to 38.
CRect TreeView::impl::EditorRect(HTREEITEM item)
{
    TreeViewMFC& tree = Window();
    const CRect label = tree.GetItemRect(item, true);
    const int edge = GetSystemMetrics(SM_CXEDGE);
    return {label.left, label.top - edge + 2, tree.GetClientRect().right, label.bottom + edge};
}

// Saves and closes a running edit, then builds the new editor completely before showing it.
// Returns null if the item cannot be edited or a slot has ended the edit meanwhile.
Edit* TreeView::impl::EditLabel(HTREEITEM item)
{
    if (CanEdit(item))
        EndEditLabel(true);
    // The slots of the edit that has just ended may have removed the item, or started another edit.
    if (!CanEdit(item) || edit_ || !Owner())
        return nullptr;

    TreeViewMFC& tree = Window();
    tree.EnsureVisible(item);
    auto edit = std::make_unique<LabelEdit>();
    // Slots called below may end the edit and destroy the editor, so the link is tested after each
    // step that can run them.
    const WeakLink<Edit> editor(&edit->editor);
    if (!tree.IsValidItem(item) || !CreateInPlaceEditor(*editor, *this))
        return nullptr;

    if (const TreeItemStyle* style = tree.items.StyleOf(item)) {
        FontData font = style->font;
        font.underline = FontData::kNotSet;
        edit->font = CFont(StyledFont(font));
    }
    editor->GetPlatformWindow()->SetFont(edit->font ? static_cast<HFONT>(edit->font) : tree.GetFont());
    editor->SetText(GetItemText(item));
    editor->SetTextColor(GetItemTextColor(item));
    editor->GetPlatformWindow()->MoveWindow(EditorRect(item));
    edit->item = item;
    // Handed over before the focus moves, so that EndEditLabel can already find this edit.
    edit_ = std::move(edit);

    FocusInDialog(editor);
    if (editor) {
        editor->SetSelectAll();
        tree.Notify(&TreeView::labelEditStarted, item);
    }
    if (editor)
        tree.Notify(&TreeView::labelEditorShown, item, editor);
    return editor;
}

// Without save the typed text is dropped, but labelEditEnded is still sent.
void TreeView::impl::EndEditLabel(bool save)
{
    // Taken out first: a slot that moves the focus comes back here through the editor.
    const std::unique_ptr<LabelEdit> edit = std::move(edit_);
    if (!edit)
        return;
    if (const std::wstring text = edit->editor.GetText(); save && text != GetItemText(edit->item))
        SetItemText(edit->item, text);
    Window().Notify(&TreeView::labelEditEnded, edit->item);
    edit->editor.SetText({});
    edit->editor.GetPlatformWindow()->ShowWindow(SW_HIDE);
}

// Slots run by EndEditLabel may release the widget, so it is kept alive until the call returns.
void TreeView::impl::OnEditorLostFocus(BaseGUIObject& editor)
{
    const KeepAlive alive(*this);
    if (edit_ && &editor == &edit_->editor)
        EndEditLabel(true);
}

// The edit stays open but forgets the handle, which the control could give to another item.
void TreeView::impl::OnItemDeleted(HTREEITEM item)
{
    if (edit_ && edit_->item == item)
        edit_->item = nullptr;
}

}  // namespace TeskLib
