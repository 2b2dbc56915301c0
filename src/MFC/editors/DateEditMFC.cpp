#include "MFC/editors/DateEditMFC.h"

#include "MFC/editors/ComboBoxRules.h"
#include "MFC/editors/DateEditImplMFC.h"
#include "core/Dpi.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <utility>

namespace TeskLib {

namespace {

constexpr UINT_PTR kSpinnerSubclass = 1;
constexpr UINT_PTR kCalendarSubclass = 2;
/// Posted when the calendar has closed, to look where the focus has gone once it has settled.
constexpr UINT WM_DATEEDIT_CALENDAR_CLOSED = WM_APP + 4;
/// Posted when the calendar has lost the focus, to close it if the focus has gone past the field.
constexpr UINT WM_DATEEDIT_CALENDAR_LEFT = WM_APP + 5;
constexpr COLORREF kUnfocusedFrame = RGB(102, 102, 102);

/// A filled triangle, pointing up or down, centred in rect.
void DrawArrow(CDC& dc, const CRect& rect, bool up, COLORREF color)
{
    const int half = Scaled(3);
    const CPoint centre = rect.CenterPoint();
    for (int row = 0; row <= half; ++row) {
        const int width = up ? row : half - row;
        const int y = centre.y - half / 2 + row;
        dc.FillSolidRect(CRect(centre.x - width, y, centre.x + width + 1, y + 1), color);
    }
}

/// The smallest rectangle that holds every pixel of the colour; empty when there is none.
CRect MarkedPart(const Pixels& pixels, std::uint32_t color)
{
    CRect part(pixels.width, pixels.height, 0, 0);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if ((pixels.values[static_cast<size_t>(y) * pixels.width + x] & 0xFFFFFF) != color)
                continue;
            part = {std::min<int>(part.left, x), std::min<int>(part.top, y), std::max<int>(part.right, x + 1),
                    std::max<int>(part.bottom, y + 1)};
        }
    }
    return part.left < part.right ? part : CRect();
}

/// How many columns from 'from' to 'to' show some text: a pixel of another colour than the background, which is
/// 'marking' inside the mark and 'blank' elsewhere.
int InkColumns(const Pixels& pixels, int from, int to, std::uint32_t blank, const CRect& mark = {},
               std::uint32_t marking = 0)
{
    int columns = 0;
    for (int x = std::max(from, 0); x < std::min(to, pixels.width); ++x) {
        for (int y = 0; y < pixels.height; ++y) {
            const std::uint32_t background = mark.PtInRect({x, y}) ? marking : blank;
            if ((pixels.values[static_cast<size_t>(y) * pixels.width + x] & 0xFFFFFF) != background) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

void DateEditMFC::LoadPicture(const unsigned char* data, int size, ImageTypes type)
{
    const CBitmap picture(data ? TeskLibUtils::GetBitmap(data, size, type, 0) : nullptr);
    pictureIcon_ = UniqueIcon(picture ? TeskLibUtils::HBitmatToHIcon(picture) : nullptr);
}

bool DateEditMFC::OnReflectedNotify(NMHDR& header, LRESULT&)
{
    switch (header.code) {
    case DTN_DATETIMECHANGE:
        Impl().OnUserChange(reinterpret_cast<const NMDATETIMECHANGE&>(header).st);
        return true;
    case NM_KILLFOCUS:
        // OnKillFocus tells the view: after the calendar has had the focus, some pickers send this no more.
        return true;
    case DTN_CLOSEUP:
        Post(WM_DATEEDIT_CALENDAR_CLOSED);
        return true;
    case DTN_DROPDOWN:
        if (const auto calendar = reinterpret_cast<HWND>(Send(DTM_GETMONTHCAL)))
            SetWindowSubclass(calendar, CalendarProc, kCalendarSubclass, reinterpret_cast<DWORD_PTR>(GetSafeHwnd()));
        return true;
    default:
        return false;
    }
}

bool DateEditMFC::IsInCalendar(HWND window) const
{
    const auto calendar = reinterpret_cast<HWND>(Send(DTM_GETMONTHCAL));
    return window && calendar && (window == calendar || ::IsChild(calendar, window));
}

void DateEditMFC::OnKillFocus(HWND next)
{
    Default();
    // The calendar takes the focus while it shows, which leaves an edit in a view running.
    if (!IsInCalendar(next))
        TellViewOfFocusLoss();
}

LRESULT CALLBACK DateEditMFC::CalendarProc(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR field)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(calendar, CalendarProc, kCalendarSubclass);
    if (message == WM_KILLFOCUS)
        ::PostMessageW(reinterpret_cast<HWND>(field), WM_DATEEDIT_CALENDAR_LEFT, 0, 0);
    return DefSubclassProc(calendar, message, wParam, lParam);
}

void DateEditMFC::OnCalendarClosed()
{
    const HWND focus = ::GetFocus();
    if (focus == GetSafeHwnd() || IsInCalendar(focus))
        return;
    // A window that is no dialog takes the focus itself when the calendar, having been active, hides after a pick:
    // the field had it before, and keeps it, as in a dialog.
    if (focus && focus == ::GetAncestor(GetSafeHwnd(), GA_ROOT))
        SetFocus();
    else
        TellViewOfFocusLoss();
}

void DateEditMFC::TellViewOfFocusLoss()
{
    if (BaseImplMFC* view = BaseImplMFC::Of(Impl().GetParentObject()))
        view->OnEditorLostFocus(*Impl().Owner());
}

bool DateEditMFC::PaintsNatively() const
{
    const auto entries = {Palette::DateText, Palette::DateDisabledText, Palette::DateFocusBorder,
                          Palette::DateBackground};
    return GetSkinManager().GetSkinMode() == SkinMode::Default && !pictureIcon_ &&
           std::ranges::any_of(entries, [this](Palette entry) { return Color(entry) != kUnsetColor; });
}

CRect DateEditMFC::ButtonSquare(const CRect& client)
{
    return {client.right - 1 - client.Height(), client.top, client.right, client.bottom};
}

LRESULT DateEditMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A calendar that a click elsewhere closes may give the focus away without handing it back first.
    if (message == WM_DATEEDIT_CALENDAR_CLOSED) {
        OnCalendarClosed();
        return 0;
    }
    // Outside a dialog, nothing closes the calendar when the user clicks another window of the same thread.
    if (message == WM_DATEEDIT_CALENDAR_LEFT) {
        const HWND calendar = reinterpret_cast<HWND>(Send(DTM_GETMONTHCAL));
        const HWND focus = ::GetFocus();
        if (!calendar || !::IsWindowVisible(calendar) || focus == GetSafeHwnd() || IsInCalendar(focus))
            return 0;
        // Some pickers know no message that closes the calendar; hidden, it is closed all the same.
        Send(DTM_CLOSEMONTHCAL);
        if (::IsWindowVisible(calendar)) {
            ::ShowWindow(calendar, SW_HIDE);
            Post(WM_DATEEDIT_CALENDAR_CLOSED);
        }
        return 0;
    }
    // The control's own button may be narrower than the square that the skin draws for it (at 144 DPI it is half as
    // wide), so a click anywhere in the square is passed on as one at the end, where that button always lies.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && !(GetStyle() & DTS_UPDOWN) && !PaintsNatively()) {
        const CRect client = GetClientRect();
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        // No handler of this window takes the click, so it goes straight to the control.
        if (ButtonSquare(client).PtInRect(point))
            return DefWindowProcW(message, wParam, MAKELPARAM(client.right - 2, point.y));
    }
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

void DateEditMFC::OnNcPaint()
{
    if (PaintsNatively())
        Default();
    else
        DrawFrame();
}

/// Some versions of the control have a sunken edge outside the client area; the frame takes its place.
void DateEditMFC::DrawFrame()
{
    CRect ring({}, GetWindowRect().Size());
    const int edge = (ring.Height() - GetClientRect().Height()) / 2;
    CWindowDC dc(this);
    dc.FrameRect(ring, CBrush(HasFocus() ? Color(Palette::DateFocusBorder) : kUnfocusedFrame));
    for (int depth = 1; depth < edge; ++depth) {
        ring.DeflateRect(1, 1);
        dc.FrameRect(ring, CBrush(Color(Palette::DateBackground)));
    }
}

void DateEditMFC::OnPaint()
{
    constexpr int kPictureSize = 16;
    constexpr int kCentredPictureSize = 12;

    GetSkinManager().UpdateCustomColors();
    if (PaintsNatively()) {
        Default();
        return;
    }

    CPaintDC dc(this);
    const CRect client = GetClientRect();
    const std::optional<MarkedField> marked = LayOutFields(dc, client);
    dc.FillSolidRect(client, Color(Palette::DateBackground));
    DrawFrame();
    FollowSkinInSpinner();

    // The picture stands in a square at the end, where the control's button lies, and without one an arrow shows that
    // a click there opens the calendar.
    const CRect button = ButtonSquare(client);
    const double spare = client.Height() - kCentredPictureSize * TeskLibUtils::GetScaleFactor();
    const int pictureLeft = static_cast<int>(button.left + (spare + 1) / 2);
    const COLORREF textColor = Color(IsWindowEnabled() ? Palette::DateText : Palette::DateDisabledText);
    if (pictureIcon_) {
        const int size = Scaled(kPictureSize);
        dc.DrawIcon(CRect({pictureLeft - 2, static_cast<int>(spare / 2) - 1}, CSize(size, size)), pictureIcon_);
    } else if (!(GetStyle() & DTS_UPDOWN)) {
        dc.FillPolygon(DropArrowCorners(button), textColor);
    }

    const std::wstring text = GetText();
    const SelectObjectGuard font(dc, GetFont());
    dc.SetTextColor(textColor);
    dc.SetBkMode(TRANSPARENT);
    const CRect textArea(client.left + kTextMargin, client.top + 1, pictureLeft - 1, client.bottom);
    dc.DrawTextW(text, textArea, DT_SINGLELINE | DT_VCENTER);
    if (marked)
        DrawEditedPart(dc, PartInText(dc, *marked, text, textArea) & textArea, text, textArea);
}

/// The control may give a field more room than its text takes (some versions as much as its widest value takes), and
/// the skinned field draws the text as one run, so the part is the run of characters whose text shows as many columns
/// of ink before it and up to its end as the control's picture does. Mirrored, the control lays its parts out from the
/// right, and the text runs on from the left as ever.
CRect DateEditMFC::PartInText(CDC& dc, const MarkedField& marked, const std::wstring& text, const CRect& textArea) const
{
    const CSize extent = dc.GetTextExtent(text);
    // Room on both sides for glyphs that reach past their advance.
    const int pad = extent.cy;
    const CBitmap scratch(dc, CSize(extent.cx + 2 * pad, extent.cy));
    if (!scratch)
        return {};
    const std::uint32_t blank = Pixels::FromColor(GetSysColor(COLOR_WINDOW));
    {
        CMemoryDC memory(scratch, dc);
        if (!memory)
            return {};
        memory.FillSolidRect(CRect({}, CSize(extent.cx + 2 * pad, extent.cy)), GetSysColor(COLOR_WINDOW));
        const SelectObjectGuard font(memory, GetFont());
        memory.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        memory.SetBkMode(TRANSPARENT);
        memory.TextOutW(pad, 0, text);
    }
    const Pixels pixels = Pixels::Of(scratch);

    // Where the counts tie, blanks lie between: they belong to neither side of the part.
    int start = 0;
    int end = 0;
    int startMiss = INT_MAX;
    int endMiss = INT_MAX;
    for (size_t length = 0; length <= text.size(); ++length) {
        const int offset = dc.GetTextExtent(std::wstring_view(text).substr(0, length)).cx;
        const int ink = InkColumns(pixels, 0, pad + offset, blank);
        if (const int miss = std::abs(ink - marked.inkBefore); miss <= startMiss) {
            startMiss = miss;
            start = offset;
        }
        if (const int miss = std::abs(ink - marked.inkThrough); miss < endMiss) {
            endMiss = miss;
            end = offset;
        }
    }
    if (end <= start)
        return {};
    if (!dc.IsMirrored())
        return {textArea.left + start, marked.top, textArea.left + end, marked.bottom};
    const int ends = textArea.left + extent.cx;
    return {ends - end, marked.top, ends - start, marked.bottom};
}

/// The part that the keys change shows as the system's own field shows it, on the system's highlight.
void DateEditMFC::DrawEditedPart(CDC& dc, const CRect& part, const std::wstring& text, const CRect& textArea) const
{
    if (part.IsRectEmpty())
        return;
    const SaveDCGuard saved(dc);
    dc.FillSolidRect(part, GetSysColor(COLOR_HIGHLIGHT));
    dc.IntersectClipRect(part);
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.DrawTextW(text, textArea, DT_SINGLELINE | DT_VCENTER);
}

/// Some versions of the control learn where their fields lie only while they paint themselves, and a click selects by
/// those places the field that the keys and the up-down window step. So the control paints itself where nothing shows,
/// and that picture tells which field it marks as the one that the keys change; nothing when it marks none.
std::optional<DateEditMFC::MarkedField> DateEditMFC::LayOutFields(const CDC& target, const CRect& client)
{
    const CBitmap scratch(target, client.Size());
    if (!scratch)
        return {};
    const COLORREF blank = GetSysColor(COLOR_WINDOW);
    {
        CMemoryDC memory(scratch, target);
        if (!memory)
            return {};
        memory.SetLayout(target.GetLayout());
        memory.FillSolidRect(CRect({}, client.Size()), blank);
        DefWindowProcW(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.GetSafeHdc()), PRF_CLIENT);
    }

    // The control fills the field with one of these, by its version.
    const Pixels pixels = Pixels::Of(scratch);
    for (const int marking : {COLOR_HIGHLIGHT, COLOR_ACTIVECAPTION}) {
        const std::uint32_t color = Pixels::FromColor(GetSysColor(marking));
        const CRect part = MarkedPart(pixels, color);
        if (part.IsRectEmpty())
            continue;
        // The picture is not mirrored: mirrored, the fields run from its right edge, and the button lies at the left.
        const auto ink = [&](int from, int to) {
            return InkColumns(pixels, from, to, Pixels::FromColor(blank), part, color);
        };
        const bool mirrored = target.IsMirrored();
        return MarkedField{mirrored ? ink(part.right, pixels.width) : ink(0, part.left),
                           mirrored ? ink(part.left, pixels.width) : ink(0, part.right), client.top + part.top,
                           client.top + part.bottom};
    }
    return {};
}

/// In the time format the control steps with an up-down window of its own, which would keep the system's look.
void DateEditMFC::FollowSkinInSpinner()
{
    const HWND spinner = FindWindowExW(GetSafeHwnd(), nullptr, UPDOWN_CLASSW, nullptr);
    if (!spinner || std::exchange(spinner_, spinner) == spinner)
        return;
    SetWindowSubclass(spinner, SpinnerProc, kSpinnerSubclass, reinterpret_cast<DWORD_PTR>(GetSafeHwnd()));
    ::InvalidateRect(spinner, nullptr, TRUE);
}

LRESULT CALLBACK DateEditMFC::SpinnerProc(HWND spinner, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR field)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(spinner, SpinnerProc, kSpinnerSubclass);
    const auto* self = FromHandleAs<DateEditMFC>(reinterpret_cast<HWND>(field));
    if (message == WM_ERASEBKGND && self && !self->PaintsNatively())
        return TRUE;
    if (message != WM_PAINT || !self || self->PaintsNatively())
        return DefSubclassProc(spinner, message, wParam, lParam);
    if (!Platform::Barrier([&] { self->PaintSpinner(spinner); }))
        ::ValidateRect(spinner, nullptr);
    return 0;
}

/// Two flat halves in the field's colours, as the spin edits have them.
void DateEditMFC::PaintSpinner(HWND spinner) const
{
    CPaintDC dc(spinner);
    CRect client;
    ::GetClientRect(spinner, &client);
    dc.FillSolidRect(client, Color(Palette::DateBackground));
    dc.FrameRect(client, CBrush(kUnfocusedFrame));
    CRect upper = client;
    upper.bottom = client.top + client.Height() / 2;
    dc.FillSolidRect(CRect(client.left, upper.bottom, client.right, upper.bottom + 1), kUnfocusedFrame);

    const COLORREF arrow = Color(IsWindowEnabled() ? Palette::DateText : Palette::DateDisabledText);
    DrawArrow(dc, upper, true, arrow);
    DrawArrow(dc, CRect(client.left, upper.bottom + 1, client.right, client.bottom), false, arrow);
}

}  // namespace TeskLib
