#include "MFC/controls/ConextMenuMFC.h"

#include "MFC/controls/ContextMenuImplMFC.h"
#include "MFC/core/EventSubclass.h"
#include "MFC/platform/FontMetrics.h"
#include "core/Dpi.h"
#include "core/ReadingDirection.h"

#include <TeskLib/TeskLibUtils.h>

#include <cmath>

namespace TeskLib {

namespace {

// In logical pixels.
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 4;
constexpr int kTextIndent = 17;
constexpr int kTextEndMargin = 2;

// In device pixels.
constexpr int kItemPadding = 2;
constexpr int kSeparatorWidth = 10;
constexpr int kSeparatorEndMargin = 2;
constexpr int kPictureIndent = 6;

int CheckWidth()
{
    return ::GetSystemMetrics(SM_CXMENUCHECK);
}

int MenuTextWidth(const std::wstring& text)
{
    NONCLIENTMETRICSW metrics{.cbSize = sizeof(NONCLIENTMETRICSW)};
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return TextExtentIn(nullptr, CFont(metrics.lfMenuFont), text).cx;
}

/// Draws one entry of a menu. In a mirrored menu "left" is the side where the text starts.
class EntryPainter {
public:
    EntryPainter(const DRAWITEMSTRUCT& entry, const SkinManager& skin)
        : dc_(entry.hDC),
          restored_(entry.hDC),
          rect_(entry.rcItem),
          skin_(skin),
          selected_(entry.itemState & ODS_SELECTED),
          disabled_(entry.itemState & (ODS_DISABLED | ODS_GRAYED)),
          highlighted_(selected_ && (entry.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
    {
    }

    bool IsChoosable() const { return selected_ && !disabled_; }

    void DrawBackground(int cornerSize)
    {
        dc_.FillSolidRect(rect_, skin_.GetColor(Palette::MenuBackground));
        if (!highlighted_)
            return;

        const COLORREF color = skin_.GetColor(disabled_ ? Palette::MenuDisabledHighlight : Palette::MenuHighlight);
        if (cornerSize == 0) {
            dc_.FillSolidRect(rect_, color);
            return;
        }
        const CPen pen(PS_SOLID, 1, color);
        const CBrush brush(color);
        const SelectObjectGuard selectedPen(dc_, pen);
        const SelectObjectGuard selectedBrush(dc_, brush);
        dc_.RoundRect(rect_, {cornerSize, cornerSize});
    }

    void DrawSeparator()
    {
        const int y = rect_.CenterPoint().y;
        dc_.DrawLine({TextLeft(), y}, {rect_.right - kSeparatorEndMargin, y}, skin_.GetColor(Palette::MenuSeparator));
    }

    void DrawCaption(const std::wstring& text, bool hideMnemonic)
    {
        dc_.SetTextColor(IsChoosable() ? skin_.GetColor(Palette::MenuSelectedText) : PlainTextColor());
        dc_.SetBkMode(TRANSPARENT);
        const CRect area(TextLeft(), rect_.top, rect_.right - Scaled(kTextEndMargin), rect_.bottom);
        dc_.DrawTextW(TeskLibUtils::WrapRtl(text), area,
                      DT_SINGLELINE | DT_VCENTER | (hideMnemonic ? DT_HIDEPREFIX : 0) |
                          (IsRightToLeft() ? DT_RTLREADING : 0));
    }

    void DrawPicture(const MenuPicture& picture)
    {
        const int margin = (rect_.Height() - picture.size.cy) / 2;
        CRect area(CPoint(rect_.left + kPictureIndent, rect_.top + margin), picture.size);
        if (skin_.GetSkinMode() != SkinMode::Default) {
            dc_.DrawIcon(area, picture.icon);
            return;
        }

        area.OffsetRect(margin, 0);
        const UnmirroredScope unmirrored(dc_, area);
        const CRect& place = unmirrored.Place();
        ::DrawStateW(dc_, nullptr, nullptr, reinterpret_cast<LPARAM>(picture.icon.Get()), 0, place.left, place.top,
                     place.Width(), place.Height(), DST_ICON | (disabled_ ? DSS_DISABLED : DSS_NORMAL));
    }

    void DrawCheck()
    {
        CRect square(rect_.TopLeft(), CSize(rect_.Height(), rect_.Height()));
        dc_.FillSolidRect(square, skin_.GetColor(disabled_   ? Palette::MenuDisabledCheckBackground
                                                 : selected_ ? Palette::MenuSelectedCheckBackground
                                                             : Palette::MenuHighlight));
        const int margin = (square.Height() - CheckWidth()) / 2;
        DrawCheckMark(CRect(square.TopLeft() + CSize(margin, margin), CSize(CheckWidth(), CheckWidth())));
    }

private:
    int TextLeft() const { return rect_.left + Scaled(kTextIndent) + CheckWidth(); }

    COLORREF PlainTextColor() const
    {
        return skin_.GetColor(disabled_ ? Palette::MenuDisabledText : Palette::MenuText);
    }

    void DrawCheckMark(CRect area)
    {
        const int thickness = Scaled(1) + 1;
        area.DeflateRect(area.Height() / 8, area.Height() / 4);
        const auto step = static_cast<int>(std::ceil((area.Height() - thickness - TeskLibUtils::GetScaleFactor()) / 2));
        const int middle = area.top + area.Height() / 2 + thickness / 2;

        // A tick leans the same way in every language, so the context's mirroring is undone.
        const auto at = [&](int offset, int y) {
            offset += thickness / 2;
            return POINT{dc_.IsMirrored() ? area.right - offset : area.left + offset, y};
        };
        const POINT tick[] = {at(0, middle), at(step, middle + step), at(3 * step, middle - step)};
        const CPen pen(PS_SOLID, thickness, PlainTextColor());
        const SelectObjectGuard selectedPen(dc_, pen);
        dc_.Polyline(tick);
    }

    CDC dc_;
    SaveDCGuard restored_;
    CRect rect_;
    const SkinManager& skin_;
    bool selected_;
    bool disabled_;
    bool highlighted_;
};

}  // namespace

ConextMenuMFC::ConextMenuMFC(ContextMenu::impl& menu) : menu_(menu), rounded_(GetContextMenuRadius() != 0) {}

ConextMenuMFC::~ConextMenuMFC()
{
    // The subclass reports to the dialog, which is not being destroyed.
    RemoveEventSubclass(GetSafeHwnd());
}

bool ConextMenuMFC::Create(HWND parent)
{
    return CreateChild(WC_STATICW, {}, WS_MINIMIZE, CRect(), parent, 0);
}

LRESULT ConextMenuMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control id of 0 means a menu.
    if (message == WM_MEASUREITEM && wParam == 0)
        MeasureEntry(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    else if (message == WM_DRAWITEM && wParam == 0)
        DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    else
        return CWnd::WindowProc(message, wParam, lParam);
    return TRUE;
}

void ConextMenuMFC::MeasureEntry(MEASUREITEMSTRUCT& entry) const
{
    const MenuItemRecord* record = menu_.Find(static_cast<int>(entry.itemID)).record;
    if (record && record->IsSeparator()) {
        entry.itemWidth = kSeparatorWidth;
        entry.itemHeight = Scaled(kSeparatorHeight);
    } else {
        entry.itemWidth = MenuTextWidth(record ? record->text : L"0") + 2 * CheckWidth();
        entry.itemHeight = Scaled(kItemHeight) + kItemPadding;
    }
}

void ConextMenuMFC::DrawEntry(const DRAWITEMSTRUCT& entry) const
{
    const auto [level, record] = menu_.Find(static_cast<int>(entry.itemID));
    if (!record)
        return;

    level->GetSkinManager().UpdateCustomColors();
    EntryPainter painter(entry, level->GetSkinManager());
    painter.DrawBackground(rounded_ ? GetContextMenuRadius() : 0);
    if (record->IsSeparator()) {
        painter.DrawSeparator();
        return;
    }

    painter.DrawCaption(record->text, HidesMnemonics());
    const bool checked = entry.itemState & ODS_CHECKED;
    if (const MenuPicture& picture = checked ? record->checkedPicture : record->picture; picture.icon)
        painter.DrawPicture(picture);
    else if (checked)
        painter.DrawCheck();
    level->UpdateToolTip(record->id, painter.IsChoosable());
}

bool ConextMenuMFC::HidesMnemonics() const
{
    BOOL setting = FALSE;
    return ::SystemParametersInfoW(SPI_GETKEYBOARDPREF, 0, &setting, 0) &&
           ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &setting, 0) &&
           (Send(WM_QUERYUISTATE) & ::SendMessageW(GetParent(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
}

}  // namespace TeskLib
