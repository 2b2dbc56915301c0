#include "MFC/views/ListBoxImplMFC.h"

#include "MFC/editors/ComboBoxImplMFC.h"
#include "MFC/views/ViewSupport.h"
#include "core/Dpi.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/DateEdit.h>
#include <TeskLib/Edit.h>

namespace TeskLib {

namespace {

using CellEditor = ListBox::EditMode;

/// What the frame of a combo box adds to the height of its field.
constexpr int kComboEditorFrame = 6;
/// The dotted mark of a combo box's focus, which lies round its text inside the field.
constexpr int kComboFocusMark = 2;
/// The border that a text field draws within its window, above and below its text.
constexpr int kTextEditorBorder = 2;

std::shared_ptr<BaseGUIObject> NewCellEditor(CellEditor kind)
{
    if (kind == CellEditor::ComboBox)
        return std::make_shared<ComboBox>();
    if (kind == CellEditor::Date)
        return std::make_shared<DateEdit>();
    return std::make_shared<Edit>();
}

/// Makes the entry equal to the cell's text the current one, unless the host has made one so. The host hears of no
/// change: the editor only opens at what the cell holds.
void PickEntryOfText(ComboBox& combo, const std::wstring& text)
{
    if (combo.GetCurSel() >= 0)
        return;
    for (int index = 0, count = combo.Count(); index < count; ++index) {
        if (combo.GetItemText(index) == text) {
            combo.GetPlatformWindow()->Send(CB_SETCURSEL, index);
            return;
        }
    }
}

/// How much of an editor's height its frame takes above and below the text: a date field keeps the sunken frame of
/// the system's field, a text field draws a border within its window, and a combo box has a frame round its field,
/// inside which its focus is marked.
int FrameHeight(CellEditor kind, BaseGUIObject& editor)
{
    if (kind == CellEditor::ComboBox)
        return kComboEditorFrame + kComboFocusMark;
    if (kind == CellEditor::Text)
        return kTextEditorBorder;
    const CWnd& window = *editor.GetPlatformWindow();
    CRect frame;
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    return frame.Height();
}

/// An editor lies across its cell, a text editor short of the line below it. A row that is only as tall as the list's
/// text leaves a framed editor's text no room: the editor then grows over the rows beside the cell to the height that
/// its text needs, with a pixel above and below it, as far as the rows' area allows. A frameless editor shows the text
/// where the cell does, and keeps to the cell.
CRect EditorPlace(CellEditor kind, BaseGUIObject& editor, bool framed, const CRect& cell, const CRect& rows)
{
    CRect place = cell;
    if (kind == CellEditor::Text)
        --place.bottom;
    const int needed = BaseImplMFC::Of(&editor)->MeasureText(L"x").cy + Scaled(2) + FrameHeight(kind, editor);
    if (!framed || needed <= place.Height())
        return place;
    place.top = cell.top - (needed - cell.Height()) / 2;
    place.bottom = place.top + needed;
    if (place.bottom > rows.bottom)
        place.OffsetRect(0, rows.bottom - place.bottom);
    if (place.top < rows.top)
        place.OffsetRect(0, rows.top - place.top);
    return place;
}

void PlaceEditor(CellEditor kind, BaseGUIObject& editor, bool framed, const CRect& cell, const CRect& rows)
{
    const CRect place = EditorPlace(kind, editor, framed, cell, rows);
    editor.MoveWindow(place.left, place.top, place.Width(), place.Height());
    if (kind == CellEditor::ComboBox)
        editor.GetPlatformWindow()->Send(CB_SETITEMHEIGHT, -1, place.Height() - kComboEditorFrame);
}

void PutEditorAway(CellEditor kind, BaseGUIObject& editor)
{
    editor.GetPlatformWindow()->ShowWindow(SW_HIDE);
    if (!editor.GetPlatformHandle())
        return;
    if (kind == CellEditor::Text)
        static_cast<Edit&>(editor).SetText({});
    else if (kind == CellEditor::ComboBox)
        static_cast<ComboBox&>(editor).Clear();
}

}  // namespace

void ListBoxImpl::SetItemEditMode(int row, int column, ListBox::EditMode mode)
{
    if (!IsCell(row, column))
        return;
    const bool isNew = !FindRecord(IdOf(row), column, L"\ncatch5");
    ListBoxItemData& record = RecordToSet(row, column);
    if (isNew)
        record = {};
    record.editMode = mode;
}

void ListBoxImpl::SetColumnEditMode(int column, ListBox::EditMode mode)
{
    if (IsColumn(column))
        columnEditModes_[column] = mode;
}

ListBox::EditMode ListBoxImpl::EditorKind(int row, int column) const
{
    const auto ofColumn = columnEditModes_.find(column);
    CellEditor kind = ofColumn == columnEditModes_.end() ? CellEditor::NotSet : ofColumn->second;
    const ListBoxItemData* record = FindRecord(IdOf(row), column, L"\ncatch8");
    if (kind != CellEditor::NotEditable && record && record->editMode != CellEditor::NotSet)
        kind = record->editMode;
    const bool isSpecial = kind == CellEditor::NotEditable || kind == CellEditor::ComboBox || kind == CellEditor::Date;
    return isSpecial ? kind : CellEditor::Text;
}

std::shared_ptr<BaseGUIObject> ListBoxImpl::MakeEditor(ListBox::EditMode kind)
{
    auto editor = NewCellEditor(kind);
    if (!CreateInPlaceEditor(*editor, *this))
        return nullptr;
    editor->GetPlatformWindow()->SetFont(Window().GetFont());
    editors_[kind] = editor;
    return editor;
}

void ListBoxImpl::BeginEditItem(int row, int column)
{
    const KeepAlive alive(*this);
    CommitEditItem();
    if (editable != ListBox::Editable::ClickedCell)
        column = 0;
    const CellEditor kind = alive && !edit_ && IsCell(row, column) ? EditorKind(row, column) : CellEditor::NotEditable;
    const auto editor = kind == CellEditor::NotEditable ? nullptr : MakeEditor(kind);
    if (!editor)
        return;
    edit_ = CellEdit{row, column, kind, editor};
    const auto goesOn = [&] { return alive && edit_ && edit_->editor == editor; };

    auto* const text = dynamic_cast<Edit*>(editor.get());
    const bool frameless = text && editable == ListBox::Editable::FirstColumnFrameless;
    if (text)
        text->SetText(GetItemText(row, column));
    if (frameless)
        text->SetFrameMode(false);
    if (text && editable != ListBox::Editable::ClickedCell)
        Emit(&ListBox::onEditBegin, row, text);
    if (goesOn())
        Emit(&ListBox::onEditorShow, row, column, editor.get());
    if (!goesOn())
        return;

    edit_->placed = true;
    if (kind == CellEditor::ComboBox) {
        auto& combo = static_cast<ComboBox&>(*editor);
        PickEntryOfText(combo, GetItemText(row, column));
        if (static_cast<ComboBox::impl&>(*BaseImplMFC::Of(&combo)).IsEditable())
            edit_->shownText = combo.CurrentText();
    }
    if (kind == CellEditor::Date) {
        // A text that is no date of the user's pattern leaves the editor at the present day, which is no value of the
        // cell's: only a change of the user's is written back.
        auto& date = static_cast<DateEdit&>(*editor);
        date.SetDateTime(GetItemText(row, column));
        edit_->shownDate = date.GetDateTime();
    }
    CRect rows = Window().GetClientRect();
    rows.top = Window().HeaderHeight();
    PlaceEditor(kind, *editor, !frameless, Window().GetSubItemRect(row, column, LVIR_LABEL), rows);
    FocusInDialog(editor.get());
    if (frameless && goesOn()) {
        const int end = ::GetWindowTextLengthW(editor->GetPlatformHandle());
        editor->GetPlatformWindow()->Send(EM_SETSEL, end, end);
    }
}

void ListBoxImpl::EndEditItem(EditEnd how)
{
    // A slot that moves the focus, or changes rows, comes back here.
    if (!edit_ || std::exchange(edit_->ending, true))
        return;
    const KeepAlive alive(*this);
    const CellEdit edit = *edit_;
    const auto finish = [&] {
        if (alive && ::IsChild(Handle(), ::GetFocus()))
            Window().SetFocus();
        edit_.reset();
        PutEditorAway(edit.kind, *edit.editor);
    };

    try {
        const std::wstring oldText = GetItemText(edit.row, edit.column);
        const bool readable = how != EditEnd::Cancel && edit.placed && edit.editor->GetPlatformHandle();
        const std::wstring newText = readable ? EditedText(edit, oldText, how) : oldText;
        if (newText != oldText)
            SaveEditedText(edit.row, edit.column, newText);
        if (editable == ListBox::Editable::ClickedCell || Emit(&ListBox::onEditEnd, edit.row))
            Emit(&ListBox::onCellTextEdit, edit.row, edit.column, oldText, newText);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

std::wstring ListBoxImpl::EditedText(const CellEdit& edit, const std::wstring& cellText, EditEnd how)
{
    if (edit.kind == CellEditor::Text)
        return static_cast<Edit&>(*edit.editor).GetText();
    if (edit.kind == CellEditor::ComboBox) {
        auto& combo = static_cast<ComboBox&>(*edit.editor);
        // An edit part holds what the user typed or picked there, and is no change while it shows what it opened with.
        if (edit.shownText) {
            const std::wstring text = combo.CurrentText();
            return text == *edit.shownText ? cellText : text;
        }
        const int current = combo.GetCurSel();
        return current < 0 ? cellText : combo.GetItemText(current);
    }
    // A date that the user has left as it opened is no change, unless Return accepts it for an empty cell: a text
    // that is no date of the user's pattern opens at the present day.
    auto& date = static_cast<DateEdit&>(*edit.editor);
    const bool unchanged = edit.shownDate && date.GetDateTime() == *edit.shownDate;
    return unchanged && !(how == EditEnd::Accept && cellText.empty()) ? cellText : date.GetDateTimeString();
}

bool ListBoxImpl::EditorTakesKey(WPARAM key)
{
    // Escape closes an open list first, as in any combo box, and a second one cancels the edit.
    return key == VK_ESCAPE && edit_ && edit_->kind == CellEditor::ComboBox && edit_->editor->GetPlatformHandle() &&
           static_cast<ComboBox&>(*edit_->editor).GetDroppedState();
}

void ListBoxImpl::SaveEditedText(int row, int column, const std::wstring& text)
{
    // A cell's first record is a copy of the row's, whose mode would give the cell another editor the next time.
    const bool hadRecord = FindRecord(IdOf(row), column) != nullptr;
    if (SetItemText(row, column, text) && !hadRecord)
        Record(row, column).editMode = CellEditor::NotSet;
}

void ListBoxImpl::OnEditorLostFocus(BaseGUIObject& editor)
{
    if (edit_ && edit_->editor.get() == &editor)
        CommitEditItem();
}

void ListBoxImpl::DropEditors()
{
    edit_.reset();
    const auto dropped = std::exchange(editors_, {});
}

}  // namespace TeskLib
