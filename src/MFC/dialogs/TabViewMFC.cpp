#include "MFC/dialogs/TabViewMFC.h"

#include "MFC/dialogs/TabViewImplMFC.h"
#include "MFC/platform/InputState.h"
#include "MFC/platform/MapRect.h"
#include "layout/Layout.h"

namespace TeskLib {

namespace {

/// From the frame to the page, and by how much the selected tab outgrows the others to cover the frame.
constexpr int kFrameInset = 2;
constexpr int kImageAdvance = 19;
constexpr int kTextRightMargin = 3;
constexpr int kTextTopMargin = 2;

}  // namespace

bool TabViewMFC::PreTranslateMessage(MSG& message)
{
    if (!IsCtrlTab(message))
        return CTabCtrl::PreTranslateMessage(message);
    Impl().Step(IsKeyDown(VK_SHIFT));
    return true;
}

LRESULT TabViewMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LAYOUT_REQUEST)
        return CTabCtrl::WindowProc(message, wParam, lParam);
    Impl().ArrangeContents();
    return 0;
}

bool TabViewMFC::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != TCN_SELCHANGE)
        return false;
    static_cast<TabView*>(Impl().Owner())->SetCurrentIndex(GetCurSel());
    result = 0;
    return true;
}

/// The page is a sibling that lies below this window, so the system would let this one paint over it.
void TabViewMFC::ExcludePage(CDC& dc)
{
    const BaseGUIObject* page = Impl().PageAt(GetCurSel());
    if (!page || !::IsWindowVisible(page->GetPlatformHandle()))
        return;
    CRect covered;
    ::GetWindowRect(page->GetPlatformHandle(), &covered);
    dc.ExcludeClipRect(MapRect(covered, HWND_DESKTOP, GetSafeHwnd()));
}

bool TabViewMFC::OnEraseBkgnd(CDC& dc)
{
    const SaveDCGuard saved(dc);
    ExcludePage(dc);
    dc.FillSolidRect(GetClientRect(), Color(Palette::TabBackground));
    return true;
}

void TabViewMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    CPaintDC dc(this);
    const SaveDCGuard saved(dc);
    ExcludePage(dc);
    const SelectObjectGuard font(dc, GetFont());
    dc.SetBkMode(TRANSPARENT);

    CRect frame = GetClientRect();
    dc.FillSolidRect(frame, Color(Palette::TabBackground));
    frame.top = GetDisplayArea().top - kFrameInset;
    dc.FrameRect(frame, CBrush(Color(Palette::TabFrame)));

    const int current = GetCurSel();
    for (int index = GetItemCount() - 1; index >= 0; --index) {
        if (index != current)
            DrawTab(dc, index, false);
    }
    if (current >= 0)
        DrawTab(dc, current, true);
}

void TabViewMFC::DrawTab(CDC& dc, int index, bool selected)
{
    CRect tab = GetItemRect(index);
    if (selected) {
        tab.InflateRect(0, kFrameInset);
        DrawSelection(dc, CRect(index == 0 ? 0 : tab.left, tab.top, tab.right, tab.bottom));
    } else {
        tab.DeflateRect(0, -1, 0, kFrameInset);
    }

    if (const HIMAGELIST images = GetImageList()) {
        ImageList_Draw(images, GetItemImage(index), dc, tab.left, tab.top, ILD_TRANSPARENT);
        tab.left += kImageAdvance;
    }
    tab.DeflateRect(0, kTextTopMargin, kTextRightMargin, 0);
    dc.SetTextColor(Color(selected ? Palette::TabSelectedText : Palette::TabText));
    // As in every other caption, '&' marks the mnemonic, which is underlined while the keyboard cues are shown.
    const UINT mnemonic = (Send(WM_QUERYUISTATE) & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
    dc.DrawTextW(GetItemText(index), tab, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | mnemonic);
}

/// The selected tab is open at the bottom, towards its page.
void TabViewMFC::DrawSelection(CDC& dc, const CRect& tab)
{
    dc.FillSolidRect(tab, Color(Palette::TabFrame));
    CRect inside = tab;
    inside.DeflateRect(1, 1, 1, 0);
    dc.FillSolidRect(inside, Color(Palette::TabSelectedBackground));
}

}  // namespace TeskLib
