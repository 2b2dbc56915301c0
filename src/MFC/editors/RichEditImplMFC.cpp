/*
 * Implements the rich edit widget on top of its window: creation, style flags, text, selection and
 * character format. Callers count positions in the text with two characters for a line break, the
 * control with one, so GetSel and SetSel convert on the way through. Changes of text come back
 * through OnTextChanged, where settingText_ tells a call of SetText from an edit by the user.
 */
#include "MFC/editors/RichEditImplMFC.h"

#include "MFC/editors/TextAreaRules.h"
#include "core/Opaque.h"
#include "core/ScopedValue.h"

namespace TeskLib {

namespace {

constexpr int kTwipsPerPoint = 20;
constexpr DWORD kEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;

// The control counts a line break as one character, while its text carries two.

bool IsLineBreakAt(std::wstring_view text, size_t position)
{
    return position < text.size() && text.substr(position).starts_with(L"\r\n");
}

// Walks the text one control character at a time. In "a\r\nb", control position 2 takes one step
// for "a" and two for the break, and so becomes 3. A position past the end is cut to the length.
int ToTextPosition(std::wstring_view text, int controlPosition)
{
    size_t position = 0;
    for (int passed = 0; passed < controlPosition; ++passed)
        position += IsLineBreakAt(text, position) ? 2 : 1;
    return static_cast<int>(std::min(position, text.size()));
}

// The reverse of ToTextPosition: in "a\r\nb", text position 3 has one break before it and becomes
// 2. Position 2, between the two characters of the break, becomes 1, just before it.
int ToControlPosition(std::wstring_view text, int textPosition)
{
    int breaks = 0;
    for (size_t position = 0; position < std::min<size_t>(textPosition, text.size()); ++position)
        breaks += IsLineBreakAt(text, position);
    return textPosition - breaks;
}

}  // namespace

RichEdit::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_WANTRETURN |
                            ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Expanding});
}

bool RichEdit::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.style, info.rect, parent, info.id))
        return false;
    Window().ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    // A rich edit control sends EN_CHANGE only when its event mask asks for it; without this bit
    // OnTextChanged would not hear of edits.
    Window().SetEventMask(Window().GetEventMask() | ENM_CHANGE);

    // Setting the options brings back a horizontal bar that the control had hidden.
    const bool hadBar = (Window().GetStyle() & WS_HSCROLL) != 0;
    Window().Send(EM_SETOPTIONS, ECOOP_OR, ECO_SAVESEL | ECO_NOHIDESEL);
    if (!hadBar)
        Window().ModifyStyle(WS_HSCROLL, 0);
    return true;
}

Size RichEdit::impl::IdealSize()
{
    return TextArea::IdealSize().GetInflated(MinimumSize());
}

Size RichEdit::impl::MinimumIdealSize()
{
    return TextArea::MinimumIdealSize().GetInflated(MinimumSize());
}

void RichEdit::impl::SetText(const std::wstring& text)
{
    // The control reports the change while SetText is still running, so the flag has to be up
    // before the call. It stays up for the colouring as well.
    const ScopedValue setting(settingText_, true);
    Window().SetText(text);
    UpdateColors();
}

void RichEdit::impl::OnTextChanged()
{
    // Text set by the program raises textChanged alone. After an edit by the user textEdited goes
    // first, and a false result from it holds textChanged back.
    if (settingText_ || Emit(&RichEdit::textEdited))
        Emit(&RichEdit::textChanged);
}

void RichEdit::impl::SetStyle(flag removed, flag added)
{
    TextArea::ForEachChange(removed, added, {flag::ReadOnly, flag::Border, flag::Visible, flag::WordWrap},
                            [this](flag which, bool on) { SetFlag(which, on); });
    // Once after all the flags, so that a changed border is taken into the frame.
    Window().RecalculateFrame();
}

void RichEdit::impl::SetFlag(flag which, bool on)
{
    switch (which) {
    case flag::ReadOnly:
        Window().SetReadOnly(on);
        break;
    case flag::Border:
        Window().borderOn = on;
        Window().ModifyStyle(WS_BORDER, on ? WS_BORDER : 0);
        Window().ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
        break;
    case flag::Visible:
        Window().ShowWindow(on ? SW_SHOW : SW_HIDE);
        break;
    case flag::WordWrap:
        // Without a device, a line width of 0 wraps at the window and any other not at all.
        Window().Send(EM_SETTARGETDEVICE, 0, on ? 0 : 1);
        break;
    case flag::None:
        break;
    }
}

RichEdit::Selection RichEdit::impl::GetSel()
{
    const std::wstring text = Window().GetText();
    const auto [start, end] = Window().GetSel();
    return {ToTextPosition(text, start), ToTextPosition(text, end)};
}

void RichEdit::impl::SetSel(Selection selection)
{
    const std::wstring text = Window().GetText();
    // The selection is resolved against the length of the text, thus before the conversion to
    // control positions. If it can't be resolved, the current selection stays.
    if (TextArea::Resolve(selection, static_cast<int>(text.size())))
        Window().SetSel(ToControlPosition(text, selection.start), ToControlPosition(text, selection.end));
}

RichEdit::CharFormat_ RichEdit::impl::GetSelectionCharFormat()
{
    const CHARFORMATW format = Window().GetSelectionCharFormat();
    // The control measures height in twips: 240 is returned as 12 points, and 250 also, since the
    // division drops the rest. The mask keeps effects outside the four supported ones from
    // reaching the caller.
    return {format.yHeight / kTwipsPerPoint, static_cast<int>(Opaque(format.crTextColor)),
            static_cast<int>(format.dwEffects & kEffects), format.szFaceName};
}

void RichEdit::impl::SetSelectionCharFormat(const CharFormat_& format)
{
    // With an empty selection the control would apply the format to the insertion point, and so to
    // text typed next.
    if (const auto [start, end] = Window().GetSel(); start >= end)
        return;

    // The four effects are always in the mask, so a bit missing from format.effects switches that
    // effect off. Colour, size and face name enter the mask only when given; a negative number or
    // an empty name leaves them as they are.
    CHARFORMATW change{.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT,
                       .dwEffects = format.effects & kEffects};
    if (format.color >= 0) {
        change.dwMask |= CFM_COLOR;
        change.crTextColor = Opaque(format.color);
    }
    if (format.size >= 0) {
        change.dwMask |= CFM_SIZE;
        // Multiplied in 64 bits, because a large size times 20 would overflow an int before it
        // could be saturated.
        change.yHeight = SaturatingCast<int>(static_cast<long long>(format.size) * kTwipsPerPoint);
    }
    if (!format.faceName.empty()) {
        change.dwMask |= CFM_FACE;
        // Copies at most 31 characters. The structure starts out zeroed, so the last element
        // remains as the terminator.
        format.faceName.copy(change.szFaceName, LF_FACESIZE - 1);
    }
    Window().SetCharFormat(SCF_SELECTION, change);
}

}  // namespace TeskLib
