#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"
#include "MFC/core/CheckMarkSize.h"
#include "MFC/core/RoundRect.h"
#include "core/TeskLibConfig.h"

#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Dialog.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace TeskLib {

namespace {

constexpr int kWindows11Radius = 2;

struct BoxColors {
    Palette fill;
    Palette border;
};

CRect ButtonBoxRect(const CWnd& button, std::optional<CSize> themedBox)
{
    // The classic size takes a measure of the menu font, and is worked out only when it is needed.
    const CSize size = themedBox ? *themedBox : ClassicBoxSize();
    return {CPoint(0, (button.GetClientRect().Height() - size.cy) / 2), size};
}

COLORREF BackgroundColor(const CWnd& wnd, const SkinManager& skin, bool onSelectedRow)
{
    if (onSelectedRow)
        return skin.GetColor(Palette::TreeSelection);
    const bool isTree = HasWindowClass(wnd.GetSafeHwnd(), WC_TREEVIEWW);
    if (!isTree && !HasWindowClass(wnd.GetSafeHwnd(), WC_LISTVIEWW))
        return skin.GetColor(Palette::DialogBackground);

    // A control that has no colour of its own answers with none, which would be drawn as black.
    const auto color = static_cast<COLORREF>(wnd.Send(isTree ? TVM_GETBKCOLOR : LVM_GETBKCOLOR));
    return color == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : color;
}

BoxColors ChooseColors(bool enabled, bool marked, bool light, bool hovered, bool onSelectedRow)
{
    using enum Palette;
    if (!enabled)
        return marked ? BoxColors{CheckDisabledFill, CheckDisabledFill}
                      : BoxColors{CheckDisabledBackground, ButtonDisabledBorder};
    if (light)
        return marked ? BoxColors{CheckFill, CheckFill}
                      : BoxColors{hovered ? ButtonBackground : CheckBackground, ControlFrame};
    if (!marked)
        return {DialogBackground, hovered ? ButtonActiveBorder : ButtonBorder};
    const Palette fill = hovered ? ButtonHoverBackground : CheckFill;
    return {fill, onSelectedRow ? ButtonBorder : fill};
}

void DrawMark(Gdiplus::Graphics& graphics, CSize box, CheckBoxStates state, COLORREF color)
{
    const double scale = TeskLibUtils::GetScaleFactor();
    const int inset = static_cast<int>(std::ceil(scale));
    const int middle = (box.cy + 1) / 2;
    const int step = std::max<int>(box.cx / 5 - 1, 2);
    const int left = inset + step;
    const int right = box.cx - step - inset - 1;
    Gdiplus::Pen pen(ToArgb(color), static_cast<float>(std::floor(scale)));

    if (state == CheckBoxStates::Indeterminate) {
        graphics.DrawLine(&pen, left + 1, middle, right - 1, middle);
    } else if (state == CheckBoxStates::Checked) {
        const Gdiplus::Point tick[] = {
            {left, middle - 1}, {left + step, middle - 1 + step}, {right, middle - 1 - step}};
        pen.SetStartCap(Gdiplus::LineCapRound);
        pen.SetEndCap(Gdiplus::LineCapRound);
        // The second stroke strengthens the anti-aliased edges.
        graphics.DrawLines(&pen, tick, std::size(tick));
        graphics.DrawLines(&pen, tick, std::size(tick));
    }
}

/// Everything that the picture of a box depends on.
struct BoxLook {
    CSize size;
    COLORREF background;
    COLORREF fill;
    COLORREF border;
    COLORREF mark;
    CheckBoxStates state;
    int radius;
    double scale;

    bool operator==(const BoxLook&) const = default;
};

CBitmap DrawBox(const BoxLook& look, HDC reference)
{
    const CRect box(CPoint(), look.size);
    CImage bitmap;
    bitmap.Create(box.Width(), box.Height(), 32);
    {
        CMemoryDC offScreen(bitmap, reference);
        offScreen.FillSolidRect(box, look.background);
        Gdiplus::Graphics graphics(offScreen.GetSafeHdc());
        FillRoundRect(graphics, Gdiplus::SolidBrush(ToTranslucentArgb(look.fill)), ToGdiplusRect(box),
                      ToTranslucentArgb(look.border), look.radius, look.radius, look.radius, look.radius);
        DrawMark(graphics, look.size, look.state, look.mark);
    }
    return CBitmap(bitmap.Detach());
}

/// GDI+ takes many times longer to draw a box than GDI takes to copy one, and a window shows few looks of them, so the
/// last ones drawn are kept. They are kept as pixels: a bitmap would be a GDI object that outlives every window.
const Pixels* KeptBox(const BoxLook& look, HDC reference)
{
    constexpr size_t kKeptLooks = 32;
    static std::vector<std::pair<BoxLook, Pixels>> kept;

    const auto found = std::ranges::find(kept, look, &std::pair<BoxLook, Pixels>::first);
    if (found != kept.end())
        return &found->second;
    Pixels pixels = Pixels::Of(DrawBox(look, reference));
    if (pixels.values.empty())
        return nullptr;
    if (kept.size() == kKeptLooks)
        kept.erase(kept.begin());
    return &kept.emplace_back(look, std::move(pixels)).second;
}

/// Copies the box with its top left corner at a point of the device.
void CopyBox(HDC dc, POINT at, const BoxLook& look)
{
    const Pixels* pixels = KeptBox(look, dc);
    if (!pixels)
        return;
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), pixels->width, -pixels->height, 1, 32, BI_RGB}};
    ::SetDIBitsToDevice(dc, at.x, at.y, pixels->width, pixels->height, 0, 0, 0, pixels->height, pixels->values.data(),
                        &format, DIB_RGB_COLORS);
}

bool HidesMnemonics(const CWnd& wnd)
{
    const auto isOn = [](UINT setting) {
        BOOL value = TRUE;
        return !::SystemParametersInfoW(setting, 0, &value, 0) || value;
    };
    return !isOn(SPI_GETKEYBOARDPREF) && !isOn(SPI_GETKEYBOARDCUES) &&
           (::SendMessageW(wnd.GetParent(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
}

void DrawCaption(const CWnd& wnd, CDC& dc, const SkinManager& skin, int boxRight, int clientHeight)
{
    const std::wstring text = wnd.GetText();
    if (text.empty())
        return;
    const SelectObjectGuard font(dc, wnd.GetFont());
    CRect rect = dc.CalcTextRect(text, CRect(), 0);
    rect.MoveToXY(boxRight + dc.GetTextExtent(L"0").cx / 2, (clientHeight - rect.Height()) / 2);
    dc.SetTextColor(skin.GetColor(wnd.IsWindowEnabled() ? Palette::LabelText : Palette::LabelDisabledText));
    dc.SetBkMode(skin.GetSkinMode() == SkinMode::Default ? OPAQUE : TRANSPARENT);
    // The last letter may reach beyond the measured rectangle.
    dc.DrawTextW(text, rect, DT_SINGLELINE | DT_NOCLIP | (HidesMnemonics(wnd) ? DT_HIDEPREFIX : 0));
}

/// themedBox tells the size of the box of a button from the theme.
void Draw(CWnd* wnd, CDC* dc, SkinManager* skin, int state, bool hovered, bool selected, CRect rect, int radius,
          const std::function<std::optional<CSize>()>& themedBox)
{
    if (radius == 0 && TeskLibUtils::IsWindows11(TeskLibUtils::GetOsInfo()))
        radius = kWindows11Radius;
    // Making the configuration starts GDI+, and this may be a host's first call.
    TeskLibConfig::Instance();

    const SaveDCGuard saved(*dc);
    const bool isButton = HasWindowClass(wnd->GetSafeHwnd(), WC_BUTTONW);
    if (isButton) {
        dc->FillSolidRect(wnd->GetClientRect(), skin->GetColor(Palette::DialogBackground));
        // The light skin draws the caption opaquely, and its dialog need not be white.
        dc->SetBkColor(skin->GetColor(Palette::DialogBackground));
        rect = ButtonBoxRect(*wnd, themedBox());
    }
    ::SelectClipRgn(*dc, nullptr);

    const CheckBoxStates mark = TeskLibUtils::MFCChBStateToChBState(state);
    const bool onSelectedRow =
        selected && HasWindowClass(wnd->GetSafeHwnd(), WC_TREEVIEWW) && (wnd->GetStyle() & TVS_FULLROWSELECT);
    const BoxColors colors = ChooseColors(wnd->IsWindowEnabled(), mark != CheckBoxStates::Unchecked,
                                          skin->GetSkinMode() == SkinMode::Default, hovered, onSelectedRow);
    const BoxLook look{rect.Size(),
                       BackgroundColor(*wnd, *skin, onSelectedRow),
                       skin->GetColor(colors.fill),
                       skin->GetColor(colors.border),
                       skin->GetColor(Palette::CheckMark),
                       mark,
                       radius,
                       TeskLibUtils::GetScaleFactor()};
    if (!rect.IsRectEmpty()) {
        // A tick points the same way in every reading direction.
        const UnmirroredScope unmirrored(*dc, rect);
        CopyBox(*dc, unmirrored.Place().TopLeft(), look);
    }

    DrawCaption(*wnd, *dc, *skin, rect.right, isButton ? wnd->GetClientRect().Height() : 0);
}

}  // namespace

bool TeskLibUtils::DrawCheckBox(CWnd* wnd, CDC* dc, SkinManager* skin, int state, bool hovered, bool selected,
                                CRect rect, int radius)
{
    if (!wnd || !skin || (!dc && !wnd->GetSafeHwnd()))
        return false;
    std::optional<CClientDC> own;
    if (!dc)
        dc = &own.emplace(wnd);
    if (!dc->GetSafeHdc())
        return false;
    Draw(wnd, dc, skin, state, hovered, selected, rect, radius,
         [&] { return ThemedBoxSize(wnd->GetSafeHwnd(), *dc, BP_CHECKBOX); });
    return true;
}

void DrawButtonCheckBox(CWnd& button, CDC& dc, SkinManager& skin, int state, bool hovered,
                        std::optional<CSize> themedBox, int radius)
{
    Draw(&button, &dc, &skin, state, hovered, false, {}, radius, [&] { return themedBox; });
}

int TeskLibUtils::ChBStateToMFCChBState(CheckBoxStates state)
{
    if (state == CheckBoxStates::Checked)
        return BST_CHECKED;
    return state == CheckBoxStates::Indeterminate ? BST_INDETERMINATE : BST_UNCHECKED;
}

CheckBoxStates TeskLibUtils::MFCChBStateToChBState(int state)
{
    if (state == BST_CHECKED)
        return CheckBoxStates::Checked;
    return state == BST_INDETERMINATE ? CheckBoxStates::Indeterminate : CheckBoxStates::Unchecked;
}

}  // namespace TeskLib
