#include "MFC/editors/LineField.h"

#include "core/Dpi.h"

namespace TeskLib {

namespace {

int LineFieldPadding()
{
    return 2 * Scaled(2);
}

}  // namespace

int CentredTextTop(int windowHeight, int lineHeight)
{
    return std::max((windowHeight - lineHeight - Scaled(2)) / 2, 0);
}

LRESULT HitTestAboveText(HWND field, CPoint screenPoint, LRESULT hit)
{
    CRect client;
    ::GetClientRect(field, &client);
    ::ScreenToClient(field, &screenPoint);
    const bool overText = screenPoint.y < 0 && screenPoint.x >= 0 && screenPoint.x < client.right;
    return overText && (hit == HTBORDER || hit == HTNOWHERE) ? HTCLIENT : hit;
}

int LineFieldHeight(BaseImplMFC& field, HWND dialog)
{
    // The system's own measure: a line of text is 8 dialog units high, and an edit 14.
    constexpr int kLineUnits = 8;
    constexpr int kEditUnits = 14;

    CRect line(0, 0, 0, kLineUnits);
    if (!field.Handle() || !dialog || !MapDialogRect(dialog, &line))
        return 0;
    return std::max<int>(field.MeasureText(L"x").cy + LineFieldPadding(), line.Height() * kEditUnits / kLineUnits);
}

Size LineFieldSize(BaseImplMFC& field, int characters, int extraWidth)
{
    constexpr int kFrameWidth = 4;

    const CWnd* dialog = field.Owner() ? field.Owner()->GetTopLevelDlg() : nullptr;
    const int height = LineFieldHeight(field, dialog ? dialog->GetSafeHwnd() : nullptr);
    if (height == 0)
        return field.MinimumSize();

    const int width = characters * field.MeasureText(L"x").cx + extraWidth + LineFieldPadding() + kFrameWidth;
    return Size(width, height).GetInflated(field.MinimumSize());
}

}  // namespace TeskLib
