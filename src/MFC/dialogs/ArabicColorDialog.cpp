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
#include <cmath>
#include <string_view>
#include <utility>

namespace TeskLib {

namespace {

struct ArabicLabel {
    enum Rule {
        Whole,    ///< The system's label is exactly the English text.
        Part,     ///< The system's label contains it.
        Shifted,  ///< As Whole, and the longer translation needs room beside its field.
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

int ShiftOfWideLabels()
{
    return static_cast<int>(std::ceil(10.0 / TeskLibUtils::GetScaleFactor()));
}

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

void SetControlTextAndFit(CWnd& control, const std::wstring& text, int shift)
{
    control.SetText(text);
    if (!HasWindowClass(control.GetSafeHwnd(), WC_STATICW))
        return;

    CClientDC dc(&control);
    const HFONT font = control.GetFont();
    const SelectObjectGuard selected(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    const int needed = dc.CalcTextRect(text, {}, DT_SINGLELINE | DT_RIGHT | DT_RTLREADING).Width() + kLabelPadding;
    const CRect rect = control.GetRectInParent();
    control.MoveWindow(rect.left - shift, rect.top, std::max(needed, rect.Width()), rect.Height());
}

void TranslateColorDialogControl(CWnd& control)
{
    const std::wstring text = TextWithoutMnemonics(control);
    const auto label = std::ranges::find_if(kLabels, [&](const ArabicLabel& each) { return each.Matches(text); });
    if (label != std::end(kLabels)) {
        SetControlTextAndFit(control, TeskLibUtils::WrapRtl(label->arabic),
                             label->rule == ArabicLabel::Shifted ? ShiftOfWideLabels() : 0);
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
    for (CWnd* control : ChildrenOf(dialog.GetSafeHwnd())) {
        TranslateColorDialogControl(*control);
        if (mirror)
            MirrorControl(*control, width);

        const int id = control->GetDlgCtrlID();
        if (id >= COLOR_HUE && id <= COLOR_BLUE)
            ConvertDigitsOfControl(*control);
        if (id >= COLOR_HUE && id <= COLOR_LUM) {
            CRect rect = control->GetRectInParent();
            rect.OffsetRect(ShiftOfWideLabels(), 0);
            control->MoveWindow(rect);
        }
    }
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
