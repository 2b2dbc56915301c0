/*
 * Keeps the items of a combo box in step with their records, its selection and its text. The
 * window holds text, image and an id for each item; whatever else an item has is in a shared
 * record under that id, made only when it is needed. Changes that pass through passing states mark
 * the window's text source as internal, and signals go out once list and records agree again,
 * because a slot may call back into the box. Switching between editable and fixed text builds a
 * new window and moves the items over with their ids, so the records stay valid.
 */
#include "MFC/editors/ComboBoxImplMFC.h"

#include "MFC/core/EventSubclass.h"
#include "MFC/editors/ComboBoxRules.h"
#include "core/ScopedValue.h"
#include "loader/UiSettings.h"

namespace TeskLib {

namespace {

using ComboTextSource = ComboBoxMFC::TextSource;

DWORD ComboStyle(DWORD style, bool editable)
{
    // CBS_DROPDOWNLIST is 3 and covers both bits of the type, so clearing it removes CBS_DROPDOWN,
    // which is 2, as well. The type chosen by editable then replaces whatever was there.
    style &= ~(CBS_DROPDOWNLIST | CBS_AUTOHSCROLL);
    return style | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
}

}  // namespace

ComboBox::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Minimum, SizePolicy::Policy::Fixed});
}

void ComboBox::impl::ApplyUiSettings(const UiSettings& settings)
{
    // A setting that is absent leaves the present value.
    minimumContentsLength_ = settings.minimumContentsLength.value_or(minimumContentsLength_);
}

bool ComboBox::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(ComboStyle(info.style, editable_), info.rect, parent, info.id))
        return false;

    // A dialog that runs again makes a new window, which has none of the former items.
    itemData_.Clear();
    images_.Reset();
    imageUse_ = ImageUse::Pictures;
    imageSize_ = {};
    pendingText.clear();
    Window().RememberText();

    InstallEventSubclass(Window().GetEditCtrl(), Owner());
    // These items go straight to the window and have no records until something asks for one.
    for (const std::wstring& text : info.items)
        Window().InsertItem(CComboBox::kEnd, text);
    return true;
}

void ComboBox::impl::SetEditable(bool editable)
{
    ComboBoxMFC& box = Window();
    // Without a window only the flag changes, and the next test then returns; Create takes the
    // style from the flag.
    if (!Handle())
        editable_ = editable;
    if (editable == editable_)
        return;

    // Recreating the window can run foreign code that destroys this object, so alive is tested
    // before any member is used again.
    const KeepAlive alive(*this);
    const ScopedValue silent(box.textSource, ComboTextSource::Internal);
    // All this is read from the old window, since the new one starts without selection and text.
    const int current = box.GetCurSel();
    const std::wstring text = CurrentText();
    const int height = box.GetWindowRect().Height();
    const HWND oldEdit = box.GetEditCtrl();
    const auto create = [&](const OldWindow& old) {
        if (!CreateWithItemsOf(old, editable))
            return false;
        // The mode changes only once the new window has all its items; after a failure the flag
        // and the old edit's subclass are as before.
        editable_ = editable;
        RemoveEventSubclass(oldEdit);
        return true;
    };
    if (!RecreateWindow(create) || !alive)
        return;

    box.SetClosedHeight(height);
    box.Select(current);
    if (editable && current < 0)
        box.SetText(text);
    // A text that belongs to no item survives the switch. With nothing selected and "abc" shown,
    // an editable box gets "abc" in its edit part, and a fixed one keeps it here, where
    // CurrentText finds it.
    pendingText = editable || current >= 0 ? std::wstring() : text;
    box.RememberText();
    InstallEventSubclass(box.GetEditCtrl(), Owner());
}

bool ComboBox::impl::CreateWithItemsOf(const OldWindow& old, bool editable)
{
    ComboBoxMFC& box = Window();
    // The inner windows copy these two styles at birth, and follow only a later change.
    const DWORD style = ComboStyle(old.style & ~(WS_VISIBLE | WS_DISABLED), editable);
    if (!box.Create(style, old.rect, old.parent, old.id, old.exStyle))
        return false;

    // The old window is only borrowed. The guard is declared after former and so lets go of the
    // handle before former is destroyed, on the early return too.
    CComboBoxEx former;
    former.SubclassWindow(old.handle);
    const std::unique_ptr<CWnd, void (*)(CWnd*)> borrowed(&former, [](CWnd* window) { window->UnsubclassWindow(); });
    box.SetExtendedStyle(0, former.GetExtendedStyle());
    if (images_)
        box.SetImageList(images_);
    for (int index = 0, count = former.GetCount(); index < count; ++index) {
        // Image indices and ids are copied as they are, since the image list and itemData_ stay
        // the same.
        if (box.InsertItem(index, former.GetLBText(index), former.GetItemImage(index), former.GetItemData(index)) < 0)
            return false;
    }
    // The width belongs to the combo box inside the extended control, so that one is asked.
    box.SetDroppedWidth(static_cast<int>(SendMessageW(former.GetComboBoxCtrl(), CB_GETDROPPEDWIDTH, 0, 0)));
    return true;
}

Size ComboBox::impl::IdealSize()
{
    return ComboIdealSize(*this, Window(), minimumContentsLength_);
}

Size ComboBox::impl::MinimumIdealSize()
{
    return ComboLeastSize(*this, Window());
}

// A box without items gets its minimum height even if the layout offers more: in a row of 30 with
// a minimum of 21, it takes 30 with items and 21 without. A minimum of 0 leaves the height alone.
void ComboBox::impl::PlaceInLayout(const Rect& rect)
{
    const KeepAlive alive(*this);
    BaseImplMFC::PlaceInLayout(rect);
    // The control takes no height but that of its selection field.
    if (const int minimum = MinimumSize().height; alive && minimum != 0)
        Window().SetClosedHeight(Window().GetCount() > 0 ? rect.Height() : minimum);
}

void ComboBox::impl::AdjustItemWidth()
{
    ComboBoxMFC& box = Window();
    if (!Handle())
        return;
    box.SetDroppedWidth(ComboWidthForItems(box, minimumContentsLength_, [&](CDC& dc, int index) {
        const auto record = GetItemRecord(index);
        // An item with a font of its own may be wider than in the box's font, so it is measured in
        // its own.
        const CFont font = record ? record->MakeFont(box.GetFont()) : CFont();
        const SelectObjectGuard selected(dc, font);
        return dc.GetTextExtent(box.GetLBText(index)).cx;
    }));
}

void ComboBox::impl::UpdateColors()
{
    Window().Redraw();
}

void ComboBox::impl::AssignColor(Palette entry, const SkinManagerColor& color)
{
    GetSkinManager()[entry] = color;
    UpdateColors();
}

// An index past the end appends, and a negative one inserts at the front. The signal is sent when
// the new item lands at or before the current one, whose index then changes: with item 2 current,
// inserting at 1 emits and inserting at 3 does not. Without a current item nothing is emitted.
int ComboBox::impl::InsertItem(int index, const std::wstring& text, any data, Record::State state)
{
    ComboBoxMFC& box = Window();
    if (index >= box.GetCount())
        return AppendItem(text, std::move(data), state);

    const int current = GetCurSel();
    index = InsertWithRecord(std::max(index, 0), text, std::move(data), state);
    if (index >= 0 && index <= current)
        Emit(&ComboBox::currentIndexChanged, GetCurSel());
    return index;
}

int ComboBox::impl::AppendItem(const std::wstring& text, any data, Record::State state)
{
    // An item after all the others moves none of them, so whatever is current stays so.
    return InsertWithRecord(CComboBox::kEnd, text, std::move(data), state);
}

int ComboBox::impl::InsertWithRecord(int index, const std::wstring& text, any data, Record::State state)
{
    // Filling a box is a message for each item: a new item is given its record along with its text.
    if (state == Record::State::Ordinary && data.empty())
        return Window().InsertItem(index, text);

    // The record has to be stored first, because its id travels with the insertion; it is removed
    // again if that fails.
    const int id = itemData_.Add(std::make_shared<Record>(Record{state, std::move(data)}), 0);
    const int inserted = Window().InsertItem(index, text, I_IMAGENONE, id);
    if (inserted < 0)
        itemData_.Remove(id);
    return inserted;
}

void ComboBox::impl::DeleteString(int index)
{
    ComboBoxMFC& box = Window();
    if (!box.HasItem(index))
        return;

    const int current = GetCurSel();
    // The id can be read only while the item exists, and the record is removed only after the item
    // is gone.
    const int id = box.GetItemData(index);
    {
        // The control empties its edit part along with the list.
        const ScopedValue silent(box.textSource, ComboTextSource::Internal);
        // What the user has typed must outlive the deletion of an item, so it is put back if the
        // control has dropped it.
        const std::wstring typed = box.GetText();
        box.DeleteString(index);
        if (editable_ && box.GetText() != typed)
            box.SetText(typed);
    }
    itemData_.Remove(id);
    box.FitOpenList();

    // Item and record are both gone by now, so a slot called from below finds them in agreement.
    const int count = box.GetCount();
    if (count == 0) {
        box.Redraw();
    } else if (index == count) {
        SetCurSel(count - 1);
    } else if (index <= current) {
        // The signal is sent even if the number is the same: when item 1 of three is current and
        // deleted, the former item 2 takes its place, and 1 is emitted for a different item.
        box.Select(index);
        Emit(&ComboBox::currentIndexChanged, index);
    }
}

void ComboBox::impl::Clear()
{
    ComboBoxMFC& box = Window();
    const int current = GetCurSel();
    pendingText.clear();
    {
        // A slot that hears of the emptied text may fill the box again, so it must wait until the old records are gone.
        const ScopedValue silent(box.textSource, ComboTextSource::Internal);
        box.ResetContent();
        box.Select(-1);
    }
    // The items are already gone, so DropImages has none to reset and only gives up the list.
    DropImages();
    itemData_.Clear();
    box.ReportTextFromList();
    if (current >= 0)
        Emit(&ComboBox::currentIndexChanged, -1);
}

// In an editable box the selection counts only while the text agrees with the list. With "Red"
// selected and "Redd" typed, the result is -1 unless another item reads "Redd"; an empty text
// keeps the index.
int ComboBox::impl::GetCurSel() const
{
    const ComboBoxMFC& box = Window();
    const int index = box.GetCurSel();
    if (index < 0 || !editable_)
        return index;
    const std::wstring text = box.GetText();
    return text.empty() || text == box.GetLBText(index) || box.FindStringExact(0, text) >= 0 ? index : -1;
}

void ComboBox::impl::SetCurSel(int index)
{
    // Only a real item replaces the pending text; clearing the selection leaves it.
    if (Window().HasItem(index))
        pendingText.clear();
    const int before = GetCurSel();
    Window().Select(index);
    if (const int current = GetCurSel(); current != before)
        Emit(&ComboBox::currentIndexChanged, current);
}

// A fixed box without a selection answers with the text last set that matched no item. In an
// editable box for numbers, native digits are normalized, so the result can differ from what the
// window shows.
std::wstring ComboBox::impl::CurrentText() const
{
    const ComboBoxMFC& box = Window();
    if (editable_)
        return numbersOnly.enabled ? NormalizeNativeDigits(box.GetText()) : box.GetText();
    const int index = box.GetCurSel();
    return index < 0 ? pendingText : box.GetLBText(index);
}

// With items "1" and "2", setting "2" selects index 1. Setting "7" clears the selection, then
// writes "7" into an editable box or keeps it as pending in a fixed one.
void ComboBox::impl::SetCurrentText(const std::wstring& text)
{
    ComboBoxMFC& box = Window();
    if (!Handle())
        return;

    const ScopedValue setting(box.textSource, ComboTextSource::Host);
    if (const int index = box.FindStringExact(0, text); index >= 0) {
        SetCurSel(index);
    } else if (editable_) {
        {
            // The scope ends before SetText, so that the clearing counts as internal and the new
            // text as the host's.
            const ScopedValue silent(box.textSource, ComboTextSource::Internal);
            box.SetCurSel(-1);
        }
        box.SetText(text);
    } else {
        pendingText = text;
        box.Select(-1);
    }
}

std::shared_ptr<ComboBoxInternalItemData> ComboBox::impl::GetItemRecord(int index) const
{
    const int id = Window().GetItemData(index);
    // Ids are above 0. An item without a record has 0, and a failed query gives a negative number;
    // both lead to null.
    return id > 0 ? any_cast<std::shared_ptr<Record>>(itemData_.Get(id, 0)) : nullptr;
}

// The result is null if there is no such item or its data cannot be set, in which case the new
// record is removed again.
std::shared_ptr<ComboBoxInternalItemData> ComboBox::impl::EnsureItemRecord(int index)
{
    auto record = GetItemRecord(index);
    if (record || !Window().HasItem(index))
        return record;

    record = std::make_shared<Record>();
    const int id = itemData_.Add(record, 0);
    if (Window().SetItemData(index, id) != CB_ERR)
        return record;
    itemData_.Remove(id);
    return nullptr;
}

ComboBoxInternalItemData::State ComboBox::impl::StateOf(int index) const
{
    const auto record = GetItemRecord(index);
    return record ? record->state : Record::State::Ordinary;
}

void ComboBox::impl::DisableItem(int index, bool disable)
{
    // An item without a record is ordinary already, so enabling it need not make one.
    if (const auto record = disable ? EnsureItemRecord(index) : GetItemRecord(index)) {
        record->state = disable ? Record::State::Disabled : Record::State::Ordinary;
        Window().Redraw();
    }
}

void ComboBox::impl::SetItemFont(int index, const FontData& font)
{
    // An empty item that has a record keeps the font it has.
    if (GetItemRecord(index) && Window().GetLBText(index).empty())
        return;
    if (const auto record = EnsureItemRecord(index)) {
        record->font = font;
        Window().Redraw();
    }
}

void ComboBox::impl::SetEditSel(int start, int end)
{
    // Only an editable box has an edit part. The focus is set first, since gaining it may change
    // the selection.
    if (const HWND edit = Window().GetEditCtrl()) {
        ::SetFocus(edit);
        Window().SelectText(start, end);
    }
}

void ComboBox::impl::NormalizeEditText()
{
    if (!editable_)
        return;
    Window().SelectText(0, 0);
    // The text differs from its normal form only in an editable box for numbers, so otherwise just
    // the selection is reset. The new text goes through the owner's own call, as if the host had
    // set it.
    if (const std::wstring normal = CurrentText(); normal != Window().GetText() && Owner())
        static_cast<ComboBox*>(Owner())->SetCurrentText(normal);
}

void ComboBox::impl::OnPasted()
{
    Window().Send(WM_COMBO_TEXT_PASTED, 0, 1);
}

}  // namespace TeskLib
