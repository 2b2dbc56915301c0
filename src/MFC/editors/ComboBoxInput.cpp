// What the user's choosing and typing does in a combo box.

#include "MFC/editors/ComboBoxImplMFC.h"
#include "core/ScopedValue.h"

#include <TeskLib/TeskLibUtils.h>

namespace TeskLib {

// Carries the user's choices, keys and typing in a combo box through to the widget's signals. A
// choice made in the list enters at OnSelectionChange, which moves it off unselectable items,
// while a text change enters at OnEditChange, which filters, reports and then perhaps completes
// it. Both rest on two remembered values, lastValidSel_ and lastText_, against which a new state
// is compared. textSource tells who is changing the text, so code that sets the text itself must
// set textSource first, or its change is reported as the user's.
void ComboBoxMFC::Select(int index)
{
    const bool isItem = HasItem(index);
    SetCurSel(isItem ? index : -1);
    if (isItem)
        return;
    if (Impl().IsEditable() && !GetText().empty()) {
        const ScopedValue source(textSource, SourceFromList());
        SetText({});
    }
    Redraw();
}

bool ComboBoxMFC::OnSelectionChange()
{
    const int landed = GetCurSel();
    if (Impl().IsSelectable(landed)) {
        ReportSelection();
        return false;
    }

    // Read before Select, since both the handling of CB_SETCURSEL and ReportSelection overwrite
    // lastValidSel_.
    const int before = lastValidSel_;
    const int adjusted = NearestSelectable(landed);
    Select(adjusted);
    // The index is asked for again because a handler of currentIndexChanged may have moved or
    // cleared the selection.
    if (adjusted != before && adjusted >= 0 && ReportSelection() && GetCurSel() >= 0)
        Impl().Emit(&ComboBox::selectionAdjusted, GetCurSel());
    return true;
}

bool ComboBoxMFC::ReportSelection()
{
    lastValidSel_ = GetCurSel();
    if (lastValidSel_ < 0)
        return false;
    Impl().pendingText.clear();
    return Impl().Emit(&ComboBox::currentIndexChanged, lastValidSel_);
}

int ComboBoxMFC::FindSelectable(int index, int step) const
{
    // The range is tested before the first item, so callers may start one step outside the list,
    // at -1 or at the count, and get -1.
    for (const int count = GetCount(); index >= 0 && index < count; index += step) {
        if (Impl().IsSelectable(index))
            return index;
    }
    return -1;
}

// Without a direction key the choice falls back to the last valid item, or else to the first
// selectable one. With one, the search goes on the same way and then turns round: landing on
// unselectable item 2 by Up tries 1 and 0, then 3 and onwards.
int ComboBoxMFC::NearestSelectable(int index) const
{
    if (direction_ == Direction::None)
        return HasItem(lastValidSel_) && Impl().IsSelectable(lastValidSel_) ? lastValidSel_ : FindSelectable(0, 1);
    const int step = direction_ == Direction::Up ? -1 : 1;
    const int ahead = FindSelectable(index, step);
    return ahead >= 0 ? ahead : FindSelectable(index, -step);
}

bool ComboBoxMFC::SteerList(const MSG& message)
{
    if (!editListMode || message.message != WM_KEYDOWN || !GetDroppedState())
        return false;

    switch (message.wParam) {
    case VK_RETURN:
        ShowDropDown(false);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the choice has to be reported here.
        if (const int index = GetCurSel(); index >= 0) {
            Select(index);
            ReportSelection();
        }
        return true;
    case VK_ESCAPE:
        ShowDropDown(false);
        return true;
    case VK_UP:
    case VK_DOWN: {
        // Up from the first item leaves none selected, and so the typed text.
        const int step = message.wParam == VK_UP ? -1 : 1;
        const int next = FindSelectable(list_.GetCurSel() + step, step);
        list_.SetFocus();
        // Down with nothing selectable below keeps the highlight where it is.
        if (next >= 0 || step < 0)
            list_.SetCurSel(next);
        return true;
    }
    default:
        return false;
    }
}

void ComboBoxMFC::SelectText(int start, int end)
{
    if (const HWND edit = GetEditCtrl()) {
        SendMessageW(edit, EM_SETSEL, start, end);
        SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    }
}

std::pair<int, int> ComboBoxMFC::GetTextSelection() const
{
    int start = -1;
    int end = -1;
    if (const HWND edit = GetEditCtrl())
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void ComboBoxMFC::RememberText()
{
    lastText_ = NormalizeNativeDigits(GetText());
}

void ComboBoxMFC::ReportTextFromList()
{
    const ScopedValue source(textSource, SourceFromList());
    // OnEditChange updates lastText_, so a change that the control has already notified compares
    // equal here and is not reported twice.
    if (NormalizeNativeDigits(GetText()) != lastText_)
        OnEditChange();
}

void ComboBoxMFC::OnEditChange()
{
    const TextSource source = textSource;
    // Returning before lastText_ is updated keeps passed items out of the signals: going from "A"
    // over an unselectable "B" to "C" reports "A" replaced by "C".
    const bool passingOverItem = source == TextSource::List && !Impl().IsSelectable(GetCurSel());
    if (source == TextSource::Internal || passingOverItem || !Impl().IsEditable())
        return;

    const bool filtered = FilterEditText();
    const std::wstring text = NormalizeNativeDigits(GetText());
    // Stored before any signal goes out, so that a handler which sets the text again is compared
    // with the new text.
    const std::wstring previous = std::exchange(lastText_, text);
    // The edit part reports a change when Ctrl+A selects anew, and two for one undo; only a text that the host sets is
    // reported when it is the same.
    const bool reportsRepeats = !filtered && !Impl().autoComplete && source == TextSource::Host;
    if (text != previous || reportsRepeats) {
        const bool alive = (source == TextSource::Host || Impl().Emit(&ComboBox::textEdited, text)) &&
                           Impl().Emit(&ComboBox::textChanged, text) &&
                           Impl().Emit(&ComboBox::textReplaced, previous, text);
        if (!alive)
            return;
    }
    // Where the filter has merely undone the keystroke, there is nothing new to complete.
    if (source == TextSource::User && Impl().autoComplete && autoCompleteAllowed_ && !(filtered && text == previous))
        CompleteText();
}

bool ComboBoxMFC::FilterEditText()
{
    const std::wstring typed = GetText();
    std::wstring valid = typed;
    FilterNumericText(Impl().numbersOnly, valid);
    if (valid == typed)
        return false;

    // SetText can lead back into OnEditChange, which returns at once for an internal change.
    const ScopedValue silent(textSource, TextSource::Internal);
    SetText(valid);
    const auto end = static_cast<int>(valid.size());
    SelectText(end, end);
    return true;
}

bool ComboBoxMFC::RefusesInput(std::wstring_view inserted, InputKind kind) const
{
    const auto [start, end] = GetTextSelection();
    return RefusesInsertion(Impl().numbersOnly, GetText(), start, end, inserted, kind);
}

void ComboBoxMFC::CompleteText()
{
    const std::wstring typed = GetText();
    const int index = typed.empty() ? -1 : FindItemByPrefix(typed);
    if (index < 0)
        return;

    // Taken before Select, which replaces the text and with it the caret.
    const auto [start, end] = GetTextSelection();
    {
        // The rest of the item is offered, not typed: the text signals have reported what the user typed.
        const ScopedValue silent(textSource, TextSource::Internal);
        Select(index);
    }
    if (!ReportSelection())
        return;
    // With "Ap" typed and "Apple" found, the caret at 2 leaves "ple" selected, so the next key
    // overwrites it. A caret further left is put back instead.
    if (const auto length = static_cast<int>(typed.size()); end < length)
        SelectText(start, end);
    else
        SelectText(length, -1);
}

bool ComboBoxMFC::BeginsSelectableItem(int index, const std::wstring& prefix) const
{
    const std::wstring text = GetLBText(index);
    const auto length = static_cast<int>(prefix.size());
    // The length is checked first, as the comparison reads that many characters from both strings;
    // it ignores case.
    return text.size() >= prefix.size() &&
           CompareStringOrdinal(text.data(), length, prefix.data(), length, TRUE) == CSTR_EQUAL &&
           Impl().IsSelectable(index);
}

int ComboBoxMFC::FindItemByPrefix(const std::wstring& prefix) const
{
    const int current = GetCurSel();
    // The current item is preferred, so that typing on does not jump to an earlier item with the
    // same beginning.
    return BeginsSelectableItem(current, prefix) ? current : FindSelectableByPrefix(0, prefix);
}

void ComboBoxMFC::ChooseByTyping(wchar_t character, DWORD time)
{
    constexpr DWORD kTypingPause = 1000;

    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 512
    // ms, still within the pause.
    if (time - typedTime_ >= kTypingPause)
        typedPrefix_.clear();
    typedTime_ = time;

    // Letters that go on with the current item's beginning stay on it; a new beginning, or the same letter again, goes
    // on to the next item.
    const int current = GetCurSel();
    typedPrefix_ += character;
    // With "Bar" current and "Bat" next, typing "b" and "a" stays on "Bar", and "t" moves to
    // "Bat". A second "b" instead finds no "bb" and starts afresh from the following item.
    int index = typedPrefix_.size() > 1 ? FindSelectableByPrefix(current, typedPrefix_) : -1;
    if (index < 0) {
        typedPrefix_.assign(1, character);
        index = FindSelectableByPrefix(current + 1, typedPrefix_);
    }
    if (index < 0 || index == current)
        return;
    Select(index);
    ReportSelection();
}

int ComboBoxMFC::FindSelectableByPrefix(int index, const std::wstring& prefix) const
{
    const int count = GetCount();
    for (int step = 0; step < count; ++step) {
        // The search wraps round once: from 4 in a list of five it tries 4, 0, 1, 2, 3. An empty
        // list never reaches the division.
        if (const int candidate = (std::max(index, 0) + step) % count; BeginsSelectableItem(candidate, prefix))
            return candidate;
    }
    return -1;
}

void ComboBoxMFC::AddTypedText()
{
    const std::wstring text = Impl().CurrentText();
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        // The comparison is exact, so a text differing only in case is added as an item of its
        // own.
        if (GetLBText(index) == text)
            return;
    }
    if (!text.empty())
        InsertItem(count, text);
}

}  // namespace TeskLib
