/*
 * Shows a modal pop-up grid of colours beside an anchor, with a strip for more colours and, on
 * request, one for no colour. It has no child controls: cells are numbered, and the same
 * rectangles serve for painting and for finding the cell under the mouse. Keys and mouse moves
 * change selected_; OnOK turns it into a result or opens the full colour dialog. The window holds
 * the mouse capture, so that a click outside reaches it and cancels. After RunModal, color_ and
 * transparentPicked_ hold the answer.
 */
#include "MFC/dialogs/CustomColorDlgMFC.h"

#include "MFC/loader/DialogTemplate.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Barrier.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace TeskLib {

namespace {

constexpr COLORREF kPopupHighlight = RGB(159, 170, 242);
constexpr COLORREF kPopupInk = RGB(0, 0, 0);
constexpr COLORREF kNoColorFill = RGB(255, 255, 255);
constexpr COLORREF kNoColorStroke = RGB(255, 0, 0);
constexpr int kNoColorStrokeWidth = 3;

/// The arrow that a key means on the screen: in a mirrored pop-up the cells run from right to left.
std::optional<ColorGrid::Arrow> ArrowOfKey(WPARAM key, bool mirrored)
{
    // The left key must lead to the cell on the left of the screen, which in a mirrored grid has
    // the higher column.
    if (mirrored && (key == VK_LEFT || key == VK_RIGHT))
        key = key == VK_LEFT ? VK_RIGHT : VK_LEFT;
    switch (key) {
    case VK_UP:
        return ColorGrid::Arrow::Up;
    case VK_DOWN:
        return ColorGrid::Arrow::Down;
    case VK_LEFT:
        return ColorGrid::Arrow::Left;
    case VK_RIGHT:
        return ColorGrid::Arrow::Right;
    default:
        return std::nullopt;
    }
}

CRect WorkAreaForPopup(HWND parent, const CRect& anchor)
{
    // The parent decides the monitor if there is one; the anchor decides otherwise.
    const HMONITOR nearest = parent ? ::MonitorFromWindow(parent, MONITOR_DEFAULTTONEAREST)
                                    : ::MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST);
    MONITORINFO monitor{sizeof monitor};
    // Falls back on the work area of the primary monitor.
    if (!::GetMonitorInfoW(nearest, &monitor))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

/// Below the anchor. Where that crosses an edge of the area, the pop-up goes to the anchor's other side, or to that
/// edge when the anchor lies beyond it too.
CRect DropDownRect(CSize size, const CRect& anchor, const CRect& area)
{
    CRect rect(CPoint(anchor.left, anchor.bottom), size);
    // For a pop-up 150 high, an anchor from 500 to 520 and an area ending at 600, the bottom would
    // be 670. It moves by 500 - 670 = -170 and ends at the anchor's top.
    if (rect.bottom > area.bottom)
        rect.OffsetRect(0, std::min(anchor.top, area.bottom) - rect.bottom);
    // Beside the anchor the pop-up also moves up by the anchor's height, so that one hanging below
    // it becomes level with its top.
    if (rect.right > area.right)
        rect.OffsetRect(std::min(anchor.left, area.right) - rect.right,
                        anchor.left > area.right ? 0 : -anchor.Height());
    // Comes after the test of the bottom, so a pop-up that fits neither below nor above goes back
    // below the anchor.
    if (rect.top < area.top)
        rect.OffsetRect(0, std::max(anchor.bottom, area.top) - rect.top);
    if (rect.left < area.left)
        rect.OffsetRect(std::max(anchor.right, area.left) - rect.left, anchor.right < area.left ? 0 : -anchor.Height());
    return rect;
}

}  // namespace

// A scale of 1 gives a swatch of 10 + 2 * 1 = 12 and a cell of 12 + 6 = 18; a scale of 1.5 gives
// 15 + 2 * 2 = 19 and 19 + 9 = 28. Members are initialised in the order of their declaration, so
// the class must declare outline before swatch, and swatch and gap before cell.
CustomColorDlgMFC::Metrics::Metrics(double scale)
    : margin(std::lround(2 * scale)),
      outline(std::lround(scale)),
      swatch(std::lround(10 * scale) + 2 * outline),
      gap(std::lround(6 * scale)),
      cell(swatch + gap),
      fontHeight(static_cast<int>(12 * scale))
{
}

CustomColorDlgMFC::CustomColorDlgMFC(HWND parent, COLORREF color, const CRect& anchor,
                                     CustomColorDlg::Parameters parameters)
    : parent_(parent),
      anchor_(anchor),
      parameters_(std::move(parameters)),
      metrics_(TeskLibUtils::GetScaleFactor()),
      color_(color)
{
}

ColorDlgReturnVal CustomColorDlgMFC::RunModal()
{
    // The template names no font: the pop-up has the default GUI font whatever the dialogs have.
    const DLGTEMPLATE header{WS_POPUP | WS_BORDER};
    if (!Barrier(false, [&] { return InitModalIndirect(BuildDialogTemplate(header, {}, {}, {}), parent_); }))
        return ColorDlgReturnVal::NotShown;
    // An end code other than IDOK counts as a cancel.
    return DoModal() == IDOK ? ColorDlgReturnVal::OK : ColorDlgReturnVal::Cancel;
}

bool CustomColorDlgMFC::OnInitDialog()
{
    MakeFont();
    // Starts on the cell that matches the present colour, or on the no-colour cell if that was
    // picked before.
    selected_ = transparentPicked_ ? ColorGrid::kNoColorCell : ColorGrid::CellOf(color_);
    if (IsRightToLeft())
        ModifyStyleEx(0, WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT | WS_EX_RTLREADING);
    MoveWindow(DropDownRect(WindowSize(), anchor_, WorkAreaForPopup(parent_, anchor_)));
    ::SetCapture(GetSafeHwnd());
    SetText(L"Custom color dlg");
    return true;
}

bool CustomColorDlgMFC::DestroyWindow()
{
    // Must come before the base call, while the handle can still be compared with the capture.
    ReleaseMouse();
    font_.Reset();
    return CDialog::DestroyWindow();
}

void CustomColorDlgMFC::MakeFont()
{
    const LOGFONTW windowFont = GetLogFont(GetFont());
    LOGFONTW font{};
    // A negative height asks for the height of the characters, without the internal leading.
    font.lfHeight = -metrics_.fontHeight;
    font.lfWeight = FW_NORMAL;
    // Character set and face come from the window's font, so that the labels can show the same
    // script.
    font.lfCharSet = windowFont.lfCharSet;
    font.lfPitchAndFamily = FF_SWISS;
    SetFaceName(font, windowFont.lfFaceName);
    font_ = CFont(font);
}

CSize CustomColorDlgMFC::WindowSize() const
{
    // The strip for more colours is always there, the one for no colour on request.
    const int strips = parameters_.showNoColor ? 2 : 1;
    return {ColorGrid::kColumns * metrics_.cell + 2 * (metrics_.margin + ::GetSystemMetrics(SM_CXEDGE)),
            (ColorGrid::kRows + strips) * metrics_.cell + 2 * (metrics_.margin + ::GetSystemMetrics(SM_CYEDGE))};
}

// The strips cling to the top and the bottom of the client area and span its width. The grid
// starts one line lower when the no-colour strip is shown.
CRect CustomColorDlgMFC::GetCellRect(int cell) const
{
    const int side = metrics_.cell;
    CRect area = GetClientRect();
    area.DeflateRect(metrics_.margin, metrics_.margin);
    if (cell == ColorGrid::kNoColorCell)
        return {area.left, area.top, area.right, area.top + side};
    if (cell == ColorGrid::kMoreColorsCell)
        return {area.left, area.bottom - side, area.right, area.bottom};

    const int line = ColorGrid::RowOf(cell) + (parameters_.showNoColor ? 1 : 0);
    return {CPoint(area.left + ColorGrid::ColumnOf(cell) * side, area.top + line * side), CSize(side, side)};
}

CRect CustomColorDlgMFC::GetSwatchRect(int cell) const
{
    const CRect place = GetCellRect(cell);
    // Half the gap on each side centres the swatch: at a scale of 1, 3 + 12 + 3 fills the cell of
    // 18.
    CPoint corner = place.TopLeft() + CSize(metrics_.gap / 2, metrics_.gap / 2);
    // In a strip the swatch stands under or over the grid's last column.
    if (!ColorGrid::IsInGrid(cell))
        corner.x += (ColorGrid::kColumns - 1) * metrics_.cell;
    // Measured from the bottom edge: at a scale of 1, (12 + 18) / 2 = 15 above it, which leaves 3
    // below the swatch.
    if (cell == ColorGrid::kMoreColorsCell)
        corner.y = place.bottom - (metrics_.swatch + metrics_.cell) / 2;
    return {corner, CSize(metrics_.swatch, metrics_.swatch)};
}

COLORREF CustomColorDlgMFC::GetCellColor(int cell) const
{
    if (ColorGrid::IsInGrid(cell))
        return ColorGrid::ColorOf(cell);
    // The strip for more colours shows the current colour, which need not be in the grid.
    return cell == ColorGrid::kNoColorCell ? kNoColorFill : color_;
}

// Loops over the cells start here and count up to kMoreColorsCell, so the no-colour cell must be
// numbered directly before the first grid cell.
int CustomColorDlgMFC::TopCell() const
{
    return parameters_.showNoColor ? ColorGrid::kNoColorCell : ColorGrid::kFirstCell;
}

// Points in the margin belong to no cell.
std::optional<int> CustomColorDlgMFC::CellAt(CPoint point) const
{
    for (int cell = TopCell(); cell <= ColorGrid::kMoreColorsCell; ++cell) {
        if (GetCellRect(cell).PtInRect(point))
            return cell;
    }
    return std::nullopt;
}

bool CustomColorDlgMFC::IsOutside(CPoint point) const
{
    // Compares with the whole window, so a click on the border does not cancel.
    return !GetWindowRect().PtInRect(ClientToScreen(point));
}

bool CustomColorDlgMFC::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(message);

    // The arrows and the space bar are consumed here; other keys, such as Enter and Escape, take
    // the dialog's usual way.
    if (const auto arrow = ArrowOfKey(message.wParam, (GetExStyle() & WS_EX_LAYOUTRTL) != 0))
        Select(ColorGrid::Neighbor(selected_, *arrow, parameters_.showNoColor));
    else if (message.wParam == VK_SPACE)
        OnOK();
    else
        return CDialog::PreTranslateMessage(message);
    return true;
}

void CustomColorDlgMFC::OnMouseMove(UINT, CPoint point)
{
    // Takes the capture back if it was lost, as otherwise clicks outside would go unnoticed.
    if (::GetCapture() != GetSafeHwnd())
        ::SetCapture(GetSafeHwnd());
    // A window that holds the capture gets no WM_SETCURSOR.
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    // Over the margin the selection stays where it was.
    Select(CellAt(point).value_or(selected_));
}

void CustomColorDlgMFC::OnLButtonDown(UINT, CPoint point)
{
    if (IsOutside(point))
        OnCancel();
    else if (CellAt(point) == selected_)
        OnOK();
    else
        Default();
}

void CustomColorDlgMFC::OnRButtonDown(UINT, CPoint point)
{
    if (IsOutside(point))
        OnCancel();
    else
        Default();
}

void CustomColorDlgMFC::OnOK()
{
    if (selected_ == ColorGrid::kMoreColorsCell)
        AskForAnotherColor();
    else
        Pick(GetCellColor(selected_), selected_ == ColorGrid::kNoColorCell);
}

// Repaints just the two cells that change: exchange hands back the old cell for the first
// rectangle while it stores the new one.
void CustomColorDlgMFC::Select(int cell)
{
    if (cell == selected_)
        return;
    InvalidateRect(GetCellRect(std::exchange(selected_, cell)));
    InvalidateRect(GetCellRect(cell));
}

void CustomColorDlgMFC::Pick(COLORREF color, bool transparent)
{
    color_ = color;
    transparentPicked_ = transparent;
    EndDialog(IDOK);
}

void CustomColorDlgMFC::AskForAnotherColor()
{
    // With the capture still held, the mouse would not reach the colour dialog.
    ReleaseMouse();
    ColorDlg dialog(color_, this);
    // Cancelling the colour dialog closes the pop-up as well, without a return to the grid.
    if (dialog.DoModal() == ColorDlgReturnVal::OK)
        Pick(dialog.GetColor(), false);
    else
        OnCancel();
}

void CustomColorDlgMFC::ReleaseMouse()
{
    // Leaves another window's capture alone. The handle is tested first because, without a window
    // and without a capture, both sides would be null and equal.
    if (GetSafeHwnd() && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
}

void CustomColorDlgMFC::OnPaint()
{
    CPaintDC dc(this);
    const CPen pen(PS_SOLID, metrics_.outline, kPopupInk);
    // Declared after the pen, so that it is destroyed first and the pen is out of the device
    // context before it is deleted.
    const SelectObjectGuard selectedPen(dc, pen);
    const SelectObjectGuard selectedFont(dc, font_);
    dc.SetBkMode(TRANSPARENT);
    for (int cell = TopCell(); cell <= ColorGrid::kMoreColorsCell; ++cell)
        PaintCell(dc, cell);
}

void CustomColorDlgMFC::PaintCell(CDC& dc, int cell) const
{
    // The highlight goes first, since it would cover the label and the swatch.
    if (cell == selected_)
        dc.FillSolidRect(GetCellRect(cell), kPopupHighlight);
    if (!ColorGrid::IsInGrid(cell))
        PaintLabel(dc, cell);
    PaintSwatch(dc, cell);
}

void CustomColorDlgMFC::PaintLabel(CDC& dc, int cell) const
{
    // The background is the system's, on which black cannot be read in high contrast.
    dc.SetTextColor(cell == selected_ ? kPopupInk : ::GetSysColor(COLOR_BTNTEXT));
    dc.DrawTextW(cell == ColorGrid::kNoColorCell ? parameters_.noColorText : parameters_.moreColorsText,
                 GetCellRect(cell), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CustomColorDlgMFC::PaintSwatch(CDC& dc, int cell) const
{
    const CRect swatch = GetSwatchRect(cell);
    // GDI would take the alpha in the top byte for a reference to a palette.
    const CBrush fill(Opaque(GetCellColor(cell)));
    const SelectObjectGuard selectedFill(dc, fill);
    dc.Rectangle(swatch);
    if (cell != ColorGrid::kNoColorCell)
        return;

    // A diagonal stroke marks no colour. It is wide enough to touch the frame, so the frame is
    // drawn again below, with a hollow brush that leaves the stroke visible.
    dc.DrawLine(CPoint(swatch.left + 1, swatch.bottom - 2), CPoint(swatch.right - 3, swatch.top + 2), kNoColorStroke,
                kNoColorStrokeWidth);
    const SelectObjectGuard hollow(dc, ::GetStockObject(HOLLOW_BRUSH));
    dc.Rectangle(swatch);
}

}  // namespace TeskLib
