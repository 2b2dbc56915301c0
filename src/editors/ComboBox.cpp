/*
 * Offers a combo box whose texts are read from the platform window, while data, font and state of
 * an item sit in a record that the implementation keeps for it. Records may be absent, so readers
 * fall back on defaults and writers ask for one to be made. Colours go into palette entries
 * through AssignColor, and some switches are plain fields of the implementation or its window.
 */
#include <TeskLib/ComboBox.h>

#include "MFC/core/ImageFile.h"
#include "MFC/editors/ComboBoxImplMFC.h"
#include "MFC/editors/SystemBalloonTip.h"
#include "core/Numbers.h"

namespace TeskLib {

ComboBox::ComboBox() : BaseGUIObject(GuiType::ComboBox, MakeImpl<impl>()) {}

ComboBox::~ComboBox()
{
    ReleaseImpl();
}

int ComboBox::AddItem(const std::wstring& text, any data)
{
    return Impl<impl>()->AppendItem(text, std::move(data), impl::Record::State::Ordinary);
}

// A separator is an item like the others, with text and data; only the state in its record
// differs.
int ComboBox::AddSeparator(const std::wstring& text, any data)
{
    return Impl<impl>()->AppendItem(text, std::move(data), impl::Record::State::Separator);
}

int ComboBox::InsertItem(int index, const std::wstring& text, any data)
{
    return Impl<impl>()->InsertItem(index, text, std::move(data), impl::Record::State::Ordinary);
}

int ComboBox::InsertSeparator(int index, const std::wstring& text, any data)
{
    return Impl<impl>()->InsertItem(index, text, std::move(data), impl::Record::State::Separator);
}

void ComboBox::DeleteString(int index)
{
    Impl<impl>()->DeleteString(index);
}

void ComboBox::Clear()
{
    Impl<impl>()->Clear();
}

int ComboBox::Count()
{
    return Impl<impl>()->Window().GetCount();
}

std::wstring ComboBox::GetItemText(int index)
{
    return Impl<impl>()->Window().GetLBText(index);
}

int ComboBox::FindString(const std::wstring& text, int start)
{
    const CComboBox& box = Impl<impl>()->Window();
    // A start that is no item becomes -1, which searches from the top of the list.
    return box.FindStringExact(box.HasItem(start) ? start : -1, text);
}

void ComboBox::SetCurSel(int index)
{
    Impl<impl>()->SetCurSel(index);
}

int ComboBox::GetCurSel()
{
    return Impl<impl>()->GetCurSel();
}

std::wstring ComboBox::CurrentText()
{
    return Impl<impl>()->CurrentText();
}

void ComboBox::SetCurrentText(const std::wstring& text)
{
    Impl<impl>()->SetCurrentText(text);
}

// Gives an empty value both for an item without a record and for one whose record holds no data.
any ComboBox::GetItemData(int index)
{
    const auto record = Impl<impl>()->GetItemRecord(index);
    return record ? record->data : any();
}

bool ComboBox::SetItemData(int index, any data)
{
    // Makes the record if the item has none yet; null means that there can be none, and the call
    // then reports false.
    const auto record = Impl<impl>()->EnsureItemRecord(index);
    if (record)
        record->data = std::move(data);
    return record != nullptr;
}

bool ComboBox::RemoveItemData(int index)
{
    // Looks for a record first, so that none is made just to be emptied. The record itself stays,
    // with its font and state.
    return Impl<impl>()->GetItemRecord(index) && ComboBox::SetItemData(index, {});
}

void ComboBox::DisableItem(int index, bool disable)
{
    Impl<impl>()->DisableItem(index, disable);
}

// Separators have a state of their own, so they answer false here.
bool ComboBox::IsItemDisabled(int index)
{
    return Impl<impl>()->StateOf(index) == impl::Record::State::Disabled;
}

void ComboBox::SetItemFont(int index, const FontData& font)
{
    Impl<impl>()->SetItemFont(index, font);
}

FontData ComboBox::GetItemFont(int index)
{
    const auto record = Impl<impl>()->GetItemRecord(index);
    return record ? record->font : FontData();
}

// Accepts the font and ignores it; SetItemFont sets the font of single items.
void ComboBox::SetFont(FontData) {}

void ComboBox::AddPicture(int index, const unsigned char* bytes, int size, ImageTypes type, ScalePicture mode,
                          Size iconSize, BitmapType depth)
{
    Impl<impl>()->AddPicture(index, bytes, size, type, mode, iconSize, depth);
}

void ComboBox::AddPicture(int index, const std::wstring& path, ScalePicture mode, Size iconSize, BitmapType depth)
{
    // A file that cannot be read leaves the item as it was, and the caller is not told.
    if (const auto file = ImageFile::Read(path))
        Impl<impl>()->AddPicture(index, file->Data(), file->Size(), file->type, mode, iconSize, depth);
}

void ComboBox::AddButton(int index, const unsigned char* bytes, int size, ImageTypes type)
{
    Impl<impl>()->AddButton(index, bytes, size, type);
}

void ComboBox::AddButton(int index, const std::wstring& path)
{
    // An empty file is passed over as well as an unreadable one.
    if (const auto file = ImageFile::Read(path); file && file->Size() > 0)
        Impl<impl>()->AddButton(index, file->Data(), file->Size(), file->type);
}

void ComboBox::SetEditable(bool editable)
{
    Impl<impl>()->SetEditable(editable);
}

void ComboBox::EnableEditListMode(bool enable)
{
    ComboBoxMFC& box = Impl<impl>()->Window();
    box.editListMode = enable;
    // Setting the field alone changes nothing on the screen, so the box is redrawn.
    box.Redraw();
}

// Has an effect only while the box is editable, so SetEditable(true) has to come first; an earlier
// call is not remembered.
void ComboBox::SetAddToListOnEnterKey(bool add)
{
    if (const auto box = Impl<impl>(); box->IsEditable())
        box->Window().addToListOnEnter = add;
}

void ComboBox::OnlyNumbers(bool enable, int minimum, int maximum)
{
    Impl<impl>()->numbersOnly.SetIntegerMode(enable, minimum, maximum);
}

void ComboBox::SetAutoComplete(bool enable)
{
    Impl<impl>()->autoComplete = enable;
}

bool ComboBox::IsAutoComplete()
{
    return Impl<impl>()->autoComplete;
}

void ComboBox::SetEditSel(int start, int length)
{
    // The implementation wants an end, not a length: 3 and 4 select from 3 to 7. The sum is formed
    // in long long because a start of 5 with the largest int as length would overflow an int.
    Impl<impl>()->SetEditSel(start, SaturatingCast<int>(static_cast<long long>(start) + length));
}

int ComboBox::SelectionStart()
{
    return Impl<impl>()->Window().GetTextSelection().first;
}

int ComboBox::SelectionLength()
{
    const auto [start, end] = Impl<impl>()->Window().GetTextSelection();
    // A negative start means that there is no selection to read, so -1 stands apart from 0, which
    // is a bare caret.
    return start < 0 ? -1 : end - start;
}

void ComboBox::SetCaretPosition(int position)
{
    // An empty selection places the caret.
    Impl<impl>()->SetEditSel(position, position);
}

int ComboBox::GetCaretPosition()
{
    // Reports the end of the selection: with 2 to 5 selected the answer is 5, on whichever side
    // the caret blinks.
    return Impl<impl>()->Window().GetTextSelection().second;
}

bool ComboBox::ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    return ShowSystemBalloonTip(Impl<impl>()->Window().GetEditCtrl(), title, text, icon);
}

bool ComboBox::HideBalloonTip()
{
    const HWND edit = Impl<impl>()->Window().GetEditCtrl();
    // Without an edit control the answer is false and no message is sent.
    return edit && SendMessageW(edit, EM_HIDEBALLOONTIP, 0, 0);
}

void ComboBox::SetMaxVisibleItems(int count)
{
    Impl<impl>()->maxVisibleItems = count;
}

int ComboBox::GetMaxVisibleItems()
{
    return Impl<impl>()->maxVisibleItems;
}

void ComboBox::AdjustItemWidth()
{
    Impl<impl>()->AdjustItemWidth();
}

void ComboBox::ShowDropDown(bool show)
{
    // Acts only on a change, so asking for the present state sends nothing to the window.
    if (GetDroppedState() != show)
        Impl<impl>()->Window().ShowDropDown(show);
}

bool ComboBox::GetDroppedState()
{
    return Impl<impl>()->Window().GetDroppedState();
}

void ComboBox::SetTextColor(SkinManagerColor color)
{
    Impl<impl>()->AssignColor(Palette::ComboText, color);
}

void ComboBox::SetSeparatorColor(RGBColor color)
{
    Impl<impl>()->AssignColor(Palette::ComboSeparatorLine, color.GetPlatformColor());
}

void ComboBox::SetSelectedItemTextColor(SkinManagerColor color)
{
    Impl<impl>()->AssignColor(Palette::ComboSelectedText, color);
}

void ComboBox::SetSelectedItemBgColor(RGBColor color)
{
    Impl<impl>()->AssignColor(Palette::ComboHighlight, color.GetPlatformColor());
}

void ComboBox::SetBackgroundColor(SkinManagerColor normal, SkinManagerColor disabled, SkinManagerColor editPart)
{
    const auto box = Impl<impl>();
    box->AssignColor(Palette::ComboBackground, normal);
    box->AssignColor(Palette::ComboDisabledBackground, disabled);
    // kUnsetColor leaves the edit part's colour as it is, whereas the other two are assigned in
    // every case.
    if (editPart != kUnsetColor)
        box->AssignColor(Palette::EditBackground, editPart);
}

void ComboBox::SetDropDownButtonBackgroundColor(SkinManagerColor color)
{
    Impl<impl>()->AssignColor(Palette::ComboButtonBackground, color);
}

void ComboBox::ResetDropDownButtonBackgroundColor()
{
    // The button goes back to the skin's hover border colour as it stands at this call.
    Impl<impl>()->AssignColor(Palette::ComboButtonBackground, GetSkinManager()[Palette::ComboHoverBorder]);
}

void ComboBox::SetBorderRadius(int radius)
{
    // A negative radius is ignored and the old one stays; 0 is accepted.
    if (radius < 0)
        return;
    ComboBoxMFC& box = Impl<impl>()->Window();
    box.borderRadius = radius;
    box.Redraw();
}

CWnd* ComboBox::GetWndPtr()
{
    return GetPlatformWindow();
}

}  // namespace TeskLib
