#include "MFC/dialogs/ArabicColorDialog.h"

#include "MFC/Platform.h"
#include "MFC/platform/ChildWindows.h"
#include "core/NumberSymbols.h"
#include "core/ReadingDirection.h"
#include "core/ScopedValue.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Dialog.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

#include <colordlg.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TeskLib {

namespace {

struct ArabicLabel {
    enum Rule {
        Whole,    ///< The system's label is exactly the English text.
        Part,     ///< The system's label contains it.
        Shifted,  ///< As Whole, and its field may move aside for the longer translation.
    };

    std::wstring_view english;
    const wchar_t* arabic;
    Rule rule = Whole;

    bool Matches(std::wstring_view label) const
    {
        return rule == Part ? label.find(english) != label.npos : label == english;
    }
};

constexpr ArabicLabel kColorLabel = {L"Color", L"اللون"};

constexpr ArabicLabel kLabels[] = {
    {L"Basic colors:", L"الألوان الأساسية:"},
    {L"Custom colors:", L"الألوان المخصصة:"},
    {L"Define Custom Colors", L"تعريف ألوان مخصصة >>", ArabicLabel::Part},
    {L"Add to Custom Colors", L"إضافة إلى الألوان المخصصة", ArabicLabel::Part},
    {L"Hue:", L"التدرج:", ArabicLabel::Shifted},
    {L"Sat:", L"الإشباع:", ArabicLabel::Shifted},
    {L"Lum:", L"الإضاءة:", ArabicLabel::Shifted},
    {L"Red:", L"أحمر:"},
    {L"Green:", L"أخضر:"},
    {L"Blue:", L"أزرق:"},
    kColorLabel,
    {L"Solid", L"|صلب"},
    {L"|Solid", L"|صلب"},
    {L"OK", L"موافق"},
    {L"Cancel", L"إلغاء الأمر"},
    {L"Help", L"مساعدة"},
};

constexpr wchar_t kArabicIndicZero = L'\u0660';
constexpr int kLabelPadding = 5;

/// Why a number field reports a change.
enum class FieldChange {
    Real,
    DigitsRewritten,  ///< The hook has only exchanged the digits, which is no news for the dialog.
    Relayed,          ///< The hook is passing a real change on to the dialog.
};

FieldChange fieldChange = FieldChange::Real;

HWND FindColorDialogWindow(HWND window)
{
    const auto hasColorControls = [](HWND dialog) {
        return ::GetDlgItem(dialog, COLOR_HUE) || ::GetDlgItem(dialog, COLOR_RED) || ::GetDlgItem(dialog, COLOR_ADD);
    };
    const HWND parent = ::GetParent(window);
    return !hasColorControls(window) && parent && hasColorControls(parent) ? parent : window;
}

std::vector<CWnd*> ChildrenOf(HWND dialog)
{
    std::vector<CWnd*> children;
    for (const HWND child : ChildWindowsOf(dialog))
        children.push_back(CWnd::FromHandle(child));
    return children;
}

std::wstring TextWithoutMnemonics(const CWnd& window)
{
    std::wstring text = window.GetText();
    std::erase(text, L'&');
    return text;
}

/// Null when the control keeps its text.
const ArabicLabel* TranslateColorDialogControl(CWnd& control)
{
    const std::wstring text = TextWithoutMnemonics(control);
    const auto label = std::ranges::find_if(kLabels, [&](const ArabicLabel& each) { return each.Matches(text); });
    if (label == std::end(kLabels))
        return nullptr;
    control.SetText(TeskLibUtils::WrapRtl(label->arabic));
    return &*label;
}

bool IsDirectionMark(wchar_t c)
{
    return c == L'\u202A' || c == L'\u202B' || c == L'\u202C';
}

/// The width of the control's text as it is drawn. The marks of its reading order are not drawn, but a font without
/// their glyphs may give them a width.
int TextWidth(CWnd& control)
{
    std::wstring text = control.GetText();
    std::erase_if(text, IsDirectionMark);
    CClientDC dc(&control);
    const HFONT font = control.GetFont();
    const SelectObjectGuard selected(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    return dc.CalcTextRect(text, {}, DT_SINGLELINE | DT_RIGHT | DT_RTLREADING).Width();
}

bool IsLabel(const CWnd& control)
{
    return HasWindowClass(control.GetSafeHwnd(), WC_STATICW);
}

/// The shown controls beside one, in the dialog's coordinates: those that share some of its height.
class Row {
public:
    Row(CWnd& dialog, const CWnd& member) : width_(dialog.GetClientRect().Width())
    {
        const CRect rect = member.GetRectInParent();
        // While the dialog starts, no control is visible yet, only meant to be.
        for (CWnd* control : ChildrenOf(dialog.GetSafeHwnd())) {
            const CRect other = control->GetRectInParent();
            if (control->GetSafeHwnd() != member.GetSafeHwnd() && (control->GetStyle() & WS_VISIBLE) &&
                other.top < rect.bottom && rect.top < other.bottom)
                controls_.push_back(control);
        }
    }

    /// The free span around the rectangle, up to the nearest control on either side or the dialog's edge.
    std::pair<int, int> RoomOf(const CRect& rect) const
    {
        int low = 0;
        int high = width_;
        for (const CWnd* control : controls_) {
            const CRect other = control->GetRectInParent();
            if (other.right <= rect.CenterPoint().x)
                low = std::max<int>(low, other.right);
            else if (other.left >= rect.CenterPoint().x)
                high = std::min<int>(high, other.left);
        }
        return {low, high};
    }

    /// The control whose edge ends a room there, or null at the dialog's edge.
    CWnd* NeighbourAt(int edge) const
    {
        const auto found = std::ranges::find_if(controls_, [edge](const CWnd* control) {
            const CRect other = control->GetRectInParent();
            return other.left == edge || other.right == edge;
        });
        return found == controls_.end() ? nullptr : *found;
    }

private:
    int width_;
    std::vector<CWnd*> controls_;
};

/// The edge of a label that its text keeps to, in the dialog's coordinates: -1 the low one, 1 the high one, 0 neither.
int AnchorOf(const CWnd& label, const CWnd& dialog)
{
    const DWORD align = label.GetStyle() & SS_TYPEMASK;
    if (align == SS_CENTER)
        return 0;
    const bool turned = ((label.GetExStyle() ^ dialog.GetExStyle()) & WS_EX_LAYOUTRTL) != 0;
    return (align == SS_RIGHT) != turned ? 1 : -1;
}

/// The number field that a label's text runs toward, if it is one that may move aside, and the way away from the label:
/// 1 toward the high side, -1 toward the low one.
std::pair<CWnd*, int> MovableFieldOf(CWnd& dialog, CWnd& label)
{
    const int anchor = AnchorOf(label, dialog);
    const Row row(dialog, label);
    const auto [low, high] = row.RoomOf(label.GetRectInParent());
    CWnd* field = anchor == 0 ? nullptr : row.NeighbourAt(anchor < 0 ? high : low);
    const int id = field ? field->GetDlgCtrlID() : 0;
    return {id >= COLOR_HUE && id <= COLOR_LUM ? field : nullptr, -anchor};
}

/// What lies beyond a field on one side: the free room, and the label there with what it can spare of its width.
struct RoomBeyond {
    int free = 0;
    CWnd* label = nullptr;
    int spare = 0;

    RoomBeyond(CWnd& dialog, const CWnd& field, int away)
    {
        const CRect rect = field.GetRectInParent();
        const Row row(dialog, field);
        const auto [low, high] = row.RoomOf(rect);
        const int edge = away > 0 ? high : low;
        free = away > 0 ? edge - rect.right : rect.left - edge;
        CWnd* next = row.NeighbourAt(edge);
        if (next && IsLabel(*next)) {
            label = next;
            spare = std::max<int>(next->GetRectInParent().Width() - TextWidth(*next), 0);
        }
    }
};

/// Moves a field that way by distance, narrowing the label beyond it where the free room is not enough.
void MoveAside(CWnd& dialog, CWnd& field, int distance, int away)
{
    const RoomBeyond beyond(dialog, field, away);
    if (const int taken = std::clamp(distance - beyond.free, 0, beyond.spare); taken > 0) {
        CRect rect = beyond.label->GetRectInParent();
        (away > 0 ? rect.left : rect.right) += away * taken;
        beyond.label->MoveWindow(rect);
    }
    CRect rect = field.GetRectInParent();
    rect.OffsetRect(away * distance, 0);
    field.MoveWindow(rect);
}

/// How much wider than the room beside it the label's text and padding are; 0 when they fit.
int LackOfRoom(CWnd& dialog, CWnd& label)
{
    const auto [low, high] = Row(dialog, label).RoomOf(label.GetRectInParent());
    return std::max(TextWidth(label) + kLabelPadding - (high - low), 0);
}

/// Gives a translated label the width of its text, with some padding where there is room, within the room that the
/// controls beside it leave, and keeps its text where it stood.
void FitLabel(CWnd& dialog, CWnd& label)
{
    const CRect rect = label.GetRectInParent();
    const auto [low, high] = Row(dialog, label).RoomOf(rect);
    if (high <= low)
        return;
    const int anchor = AnchorOf(label, dialog);
    const int width = std::min<int>(std::max<int>(TextWidth(label) + kLabelPadding, rect.Width()), high - low);
    int left = anchor < 0 ? rect.left : anchor > 0 ? rect.right - width : rect.CenterPoint().x - width / 2;
    left = std::clamp(left, low, high - width);
    label.MoveWindow(left, rect.top, width, rect.Height());
}

/// The hue, saturation and luminance fields move aside together, as far as their labels need and every row has
/// room, and so stay in line.
void FitLabelsBesideMovingFields(CWnd& dialog, const std::vector<CWnd*>& labels)
{
    int lacking = 0;
    int room = INT_MAX;
    for (CWnd* label : labels) {
        lacking = std::max(lacking, LackOfRoom(dialog, *label));
        if (const auto [field, away] = MovableFieldOf(dialog, *label); field) {
            const RoomBeyond beyond(dialog, *field, away);
            room = std::min(room, beyond.free + beyond.spare);
        }
    }
    const int distance = std::clamp(lacking, 0, std::max(room, 0));
    for (CWnd* label : labels) {
        if (const auto [field, away] = MovableFieldOf(dialog, *label); field && distance > 0)
            MoveAside(dialog, *field, distance, away);
        FitLabel(dialog, *label);
    }
}

/// Mirroring a window that has its controls already leaves them where they are on the screen.
void MirrorControl(CWnd& control, int clientWidth)
{
    control.ModifyStyleEx(0, WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
    const CRect rect = control.GetRectInParent();
    control.MoveWindow(clientWidth - rect.right, rect.top, rect.Width(), rect.Height());
}

void RewriteDigits(CWnd& field, const std::wstring& text)
{
    if (text == field.GetText())
        return;
    // Setting the text would put the caret at the start, in the middle of typing.
    const LRESULT selection = field.Send(EM_GETSEL);
    const ScopedValue rewriting(fieldChange, FieldChange::DigitsRewritten);
    field.SetText(text);
    field.Send(EM_SETSEL, LOWORD(selection), HIWORD(selection));
}

void ConvertDigitsOfControl(CWnd& field)
{
    std::wstring text = field.GetText();
    for (wchar_t& c : text) {
        if (c >= L'0' && c <= L'9')
            c = static_cast<wchar_t>(kArabicIndicZero + (c - L'0'));
    }
    RewriteDigits(field, text);
}

void Localise(CWnd& dialog)
{
    const int width = dialog.GetClientRect().Width();
    if (kColorLabel.Matches(TextWithoutMnemonics(dialog)))
        dialog.SetText(TeskLibUtils::WrapRtl(kColorLabel.arabic));

    const bool mirror = IsRightToLeft() && !(dialog.GetExStyle() & WS_EX_LAYOUTRTL);
    if (mirror)
        dialog.ModifyStyleEx(0, WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT | WS_EX_RTLREADING, SWP_FRAMECHANGED);
    std::vector<CWnd*> labels;
    std::vector<CWnd*> besideMovingFields;
    for (CWnd* control : ChildrenOf(dialog.GetSafeHwnd())) {
        const ArabicLabel* translation = TranslateColorDialogControl(*control);
        if (translation && IsLabel(*control))
            (translation->rule == ArabicLabel::Shifted ? besideMovingFields : labels).push_back(control);
        if (mirror)
            MirrorControl(*control, width);

        const int id = control->GetDlgCtrlID();
        if (id >= COLOR_HUE && id <= COLOR_BLUE)
            ConvertDigitsOfControl(*control);
    }
    // Once every control stands where it stays, the room beside each label is known.
    for (CWnd* label : labels)
        FitLabel(dialog, *label);
    FitLabelsBesideMovingFields(dialog, besideMovingFields);
}

/// Returns whether the dialog must not see the command. It reads only Latin digits, and would take a field with any
/// others for empty, so it is told of each change while the field holds those.
bool RelayFieldChange(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const bool numberChanged =
        id >= COLOR_HUE && id <= COLOR_BLUE && (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == EN_UPDATE);
    CWnd* field = numberChanged ? CWnd::FromHandle(::GetDlgItem(dialog, id)) : nullptr;
    if (!field)
        return false;
    if (fieldChange == FieldChange::DigitsRewritten)
        return true;
    if (std::exchange(fieldChange, FieldChange::Real) == FieldChange::Relayed)
        return false;

    RewriteDigits(*field, NormalizeNativeDigits(field->GetText()));
    const ScopedValue relaying(fieldChange, FieldChange::Relayed);
    ::SendMessageW(dialog, WM_COMMAND, wParam, lParam);
    ConvertDigitsOfControl(*field);
    return true;
}

}  // namespace

UINT_PTR CALLBACK ColorDialogHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Barrier(false, [&] {
        if (message == WM_COMMAND)
            return RelayFieldChange(FindColorDialogWindow(window), wParam, lParam);
        if (message != WM_INITDIALOG)
            return false;
        Localise(*CWnd::FromHandle(FindColorDialogWindow(window)));
        return true;
    });
}

}  // namespace TeskLib
