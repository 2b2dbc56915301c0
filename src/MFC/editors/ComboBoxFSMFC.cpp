/*
 * Runs the window of the folder box: it measures and draws the items from their records, sizes the
 * open list, and in dark mode paints the frame and the arrow as well. Painting and mouse handling
 * depend on each other, since the button's rectangle is stored while the frame is drawn and tested
 * when the mouse moves. While the button is highlighted the window holds the mouse capture, so the
 * highlight has to end before the list opens or the control handles a click.
 */
#include "MFC/editors/ComboBoxFSMFC.h"

#include "MFC/editors/ComboBoxFSImplMFC.h"
#include "MFC/editors/ComboBoxRules.h"
#include "core/Dpi.h"

#include <shellapi.h>

namespace TeskLib {

namespace {

/// In logical pixels.
namespace FolderMetrics {
constexpr int kFieldHeight = 16;
constexpr int kItemHeight = 22;
constexpr int kOpenHeight = 250;
constexpr int kIndent = 20;
constexpr int kIconWidth = 18;
constexpr int kGap = 2;
constexpr int kTextMargin = 3;
}  // namespace FolderMetrics

/// Null when the system has no such icon.
UniqueIcon SmallSystemIcon(int index)
{
    // Any name gives the list, which is the process's and must not be destroyed.
    SHFILEINFOW info{};
    const auto icons =
        reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L"any.com", FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                                                    SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
    // ImageList_GetIcon makes a new icon, which the caller owns, unlike the list.
    return UniqueIcon(icons ? ImageList_GetIcon(icons, index, ILD_NORMAL) : nullptr);
}

}  // namespace

bool ComboBoxFSMFC::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    if (!CComboBox::Create(style, rect, parent, id))
        return false;
    // MeasureItem answers with the same height whatever it is asked about, so the lower closed
    // field is set here.
    SetItemHeight(kField, Scaled(FolderMetrics::kFieldHeight));
    // Version 6 of the control may size its list by this count in place of the window's height.
    Send(CB_SETMINVISIBLE, FolderMetrics::kOpenHeight / FolderMetrics::kItemHeight);
    return true;
}

LRESULT ComboBoxFSMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system sends this when the window has to give up the mouse, for instance because a
    // dialog opens.
    if (message == WM_CANCELMODE)
        SetButtonHover(false);
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

void ComboBoxFSMFC::OnDestroy()
{
    // The flags are reset directly, not through SetButtonHover, as there is nothing left to
    // repaint.
    Impl().records.Clear();
    dropped_ = false;
    buttonHover_ = false;
    Default();
}

void ComboBoxFSMFC::OnMouseMove(UINT keys, CPoint point)
{
    // The capture taken for the highlight is what lets this window see the mouse leave the button.
    // With the left button down or the list open, the mouse belongs to the control.
    if (!(keys & MK_LBUTTON) && !dropped_)
        SetButtonHover(IsDark() && IsWindowEnabled() && dropButtonRect_.PtInRect(point));
    Default();
}

void ComboBoxFSMFC::OnLButtonDown(UINT, CPoint)
{
    if (!IsWindowEnabled())
        return;
    SetFocus();
    // This has to come before Default, or releasing the highlight's capture could take away the
    // one the control needs for the click.
    SetButtonHover(false);
    Default();
}

void ComboBoxFSMFC::SetButtonHover(bool hover)
{
    if (std::exchange(buttonHover_, hover) == hover)
        return;
    // The capture is released only if it is still here, as another window may have taken it
    // meanwhile.
    if (hover)
        SetCapture(GetSafeHwnd());
    else if (GetCapture() == GetSafeHwnd())
        ReleaseCapture();
    Invalidate(false);
}

bool ComboBoxFSMFC::OnReflectedCommand(UINT code)
{
    switch (code) {
    case CBN_SELCHANGE:
        // The control sends this code only for the user's choices; a selection made by the program
        // is reported by the impl's SetCurSel.
        if (const int index = GetCurSel(); index >= 0)
            Impl().Emit(&ComboBoxFS::currentIndexChanged, index);
        return false;
    case CBN_DROPDOWN:
        SetButtonHover(false);
        dropped_ = true;
        Invalidate(false);
        SizeOpenList();
        return true;
    case CBN_CLOSEUP:
        dropped_ = false;
        Invalidate(false);
        return false;
    default:
        return false;
    }
}

void ComboBoxFSMFC::SizeOpenList()
{
    using namespace FolderMetrics;

    // The height of a combo box's window includes its open list, so this sets the list's height
    // and leaves the width alone.
    SetWindowPos(nullptr, 0, 0, GetWindowRect().Width(), Scaled(kOpenHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    CClientDC dc(this);
    const SelectObjectGuard font(dc, GetFont());
    const int count = GetCount();
    // (250 - 22) / 22 is 10, so the scroll bar is allowed for from the eleventh item on.
    const bool scrolls = count > (kOpenHeight - kItemHeight) / kItemHeight;
    // In logical pixels 18 + 2 * (2 + 3) = 28, for the icon, the gaps and the text margins.
    const int padding = Scaled(kIconWidth + 2 * (kGap + kTextMargin)) + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int width = 0;
    for (int index = 0; index < count; ++index)
        width = std::max<int>(width, IndentOf(index) + padding + dc.GetTextExtent(GetLBText(index)).cx);
    SetDroppedWidth(width);
}

// The result is already scaled. The depth is held to 0 to 255, so -1 counts as 0; a depth of 2
// gives 40 logical pixels.
int ComboBoxFSMFC::IndentOf(int index) const
{
    constexpr int kDeepest = 255;

    const ComboBoxFS::FSData* record = Impl().GetItemRecord(index);
    return record ? Scaled(std::clamp(record->indent, 0, kDeepest) * FolderMetrics::kIndent) : 0;
}

bool ComboBoxFSMFC::MeasureItem(MEASUREITEMSTRUCT& item)
{
    item.itemHeight = Scaled(FolderMetrics::kItemHeight);
    return true;
}

bool ComboBoxFSMFC::DeleteItem(const DELETEITEMSTRUCT& item)
{
    // The item data is the record's id, so the record goes together with its item.
    Impl().records.Remove(static_cast<int>(item.itemData));
    return true;
}

bool ComboBoxFSMFC::DrawItem(const DRAWITEMSTRUCT& item)
{
    CDC dc(item.hDC);
    const SaveDCGuard saved(dc);
    const bool closed = (item.itemState & ODS_COMBOBOXEDIT) != 0;
    // The control's clipping would keep out the frame, and in a mirrored window may cut the icon.
    if (closed)
        SelectClipRgn(dc, nullptr);
    const bool framed = closed && IsDark();
    if (framed)
        DrawFrame(dc, item.rcItem);
    // With nothing selected itemID is -1, which the cast makes visible. A framed field is drawn
    // again on a mere change of focus too, because DrawFrame has just painted over its content.
    if (static_cast<int>(item.itemID) >= 0 && (framed || (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))))
        DrawItemContent(dc, item);
    return true;
}

void ComboBoxFSMFC::DrawFrame(CDC& dc, const CRect& field)
{
    const CRect whole = GetClientRect();
    // The button reaches from the field's right edge to one pixel inside the frame: with a client
    // area of 100 by 24 and a field that ends at 80, it spans 80 to 99 and 1 to 23. OnMouseMove
    // tests this rectangle.
    dropButtonRect_ = {field.right, whole.top + 1, whole.right - 1, whole.bottom - 1};

    const bool active = HasFocus() || dropped_ || buttonHover_;
    dc.FillSolidRect(whole, Color(Palette::FolderComboBackground));
    dc.FrameRect(whole, CBrush(Color(active ? Palette::FolderComboActiveBorder : Palette::FolderComboBorder)));
    if (buttonHover_)
        dc.FillSolidRect(dropButtonRect_, Color(Palette::FolderComboHighlight));
    dc.FillPolygon(DropArrowCorners(dropButtonRect_), Color(Palette::FolderComboArrow));
}

void ComboBoxFSMFC::DrawItemContent(CDC& dc, const DRAWITEMSTRUCT& item)
{
    using namespace FolderMetrics;

    const auto index = static_cast<int>(item.itemID);
    const COLORREF highlight = IsDark() ? Color(Palette::FolderComboHighlight) : GetSysColor(COLOR_HIGHLIGHT);
    CRect rect = item.rcItem;
    dc.FillSolidRect(rect, (item.itemState & ODS_SELECTED) ? highlight : Color(Palette::FolderComboBackground));

    if (const auto* record = Impl().GetItemRecord(index); record && record->type != ComboBoxFS::ItemType::WithoutIcon) {
        // The closed field ignores the item's depth. Unscaled, the icon of an item of depth 1
        // starts at 20 + 2 = 22 in the list, but at 2 + 2 = 4 in the field.
        rect.left += ((item.itemState & ODS_COMBOBOXEDIT) ? Scaled(kGap) : IndentOf(index)) + Scaled(kGap);
        const CSize size(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
        if (const UniqueIcon icon = SmallSystemIcon(record->iconIndex))
            dc.DrawIcon(CRect({rect.left, rect.top + (rect.Height() - size.cy) / 2}, size), icon);
        // The room is taken even if the icon could not be had, so that the texts stay in line.
        rect.left += Scaled(kIconWidth);
    }

    rect.DeflateRect(Scaled(kTextMargin), Scaled(1), Scaled(1) + Scaled(kGap), Scaled(1));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Color(Palette::FolderComboText));
    // A folder's name may contain '&', which DT_NOPREFIX leaves as it is.
    dc.DrawTextW(GetLBText(index), rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace TeskLib
