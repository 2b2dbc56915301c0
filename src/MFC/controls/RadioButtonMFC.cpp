/*
 * Paints a radio button whose look is not left to the system, and passes its clicks on.
 * PaintSkinned works from left to right: it centres the circle vertically, leaves a gap of half a
 * digit, and lets PaintContent draw the picture or caption. The rectangle that PaintContent
 * returns is what the focus frame is put around.
 */
#include "MFC/controls/RadioButtonImplMFC.h"

#include "MFC/controls/ButtonPictures.h"
#include "MFC/controls/SmoothCanvas.h"
#include "MFC/core/CheckMarkSize.h"

namespace TeskLib {

namespace {

void DrawCircle(Gdiplus::Graphics& graphics, const CRect& rect, COLORREF fill, COLORREF outline)
{
    const Gdiplus::SolidBrush brush(ToTranslucentArgb(fill));
    const Gdiplus::Pen pen(ToTranslucentArgb(outline));
    // The disc is filled first, so that the outline lies on top of its edge.
    graphics.FillEllipse(&brush, ToGdiplusRect(rect));
    graphics.DrawEllipse(&pen, ToGdiplusRect(rect));
}

}  // namespace

CSize RadioButtonMFC::BoxSize(const CDC& dc) const
{
    if (GetSkinManager().GetSkinMode() == SkinMode::HCMDark)
        return ClassicBoxSize();
    return ThemedOrClassicBoxSize(GetSafeHwnd(), dc, BP_RADIOBUTTON);
}

void RadioButtonMFC::OnClicked()
{
    // The control also reports a click when the focus merely passes through it.
    if (!HasFocus() || !Impl().Checked() || Impl().ReportChoice())
        RedrawParentIfAnimated();
}

bool RadioButtonMFC::IsSkinned() const
{
    const SkinMode mode = GetSkinManager().GetSkinMode();
    // In the default skin the animation setting alone decides; with HCMDark the system's painting
    // stays.
    return mode == SkinMode::Default ? TeskLibUtils::GetAnimationSettings() : mode != SkinMode::HCMDark;
}

void RadioButtonMFC::PaintSkinned(CDC& dc)
{
    const SelectObjectGuard font(dc, GetFont());
    const CRect client = GetClientRect();
    const CSize size = BoxSize(dc);
    // In a client height of 30 a box of 13 starts at 8.
    const CRect box(CPoint(0, (client.Height() - size.cy) / 2), size);
    dc.FillSolidRect(client, Color(Palette::DialogBackground));
    PaintCircle(dc, box);

    const int gap = dc.GetTextExtent(L"0").cx / 2;
    CRect content = PaintContent(dc, {box.right + gap, client.top, client.right, client.bottom});
    // An empty caption leaves nothing to frame, and Windows may ask for focus marks to stay hidden
    // until the keyboard is used.
    if (HasFocus() && !content.IsRectEmpty() && !(Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS)) {
        content.InflateRect(1, 1);
        // The frame was widened by a pixel on each side, so it is cut back to the client area to
        // keep its edges visible.
        dc.DrawFocusRect(content & client);
    }
}

void RadioButtonMFC::PaintCircle(CDC& dc, const CRect& box)
{
    using enum Palette;
    const bool enabled = IsWindowEnabled();
    const Palette outline = !enabled ? ButtonDisabledBorder : IsHovered() ? ButtonActiveBorder : ButtonBorder;
    DrawSmoothly(dc, GetClientRect(), [&](Gdiplus::Graphics& graphics) {
        DrawCircle(graphics, box, Color(DialogBackground), Color(outline));
        if (!Impl().Checked())
            return;
        CRect dot = box;
        // A quarter is taken off each side: a box of 13 loses 3 at either edge and leaves a dot of
        // 7.
        dot.DeflateRect(box.Width() / 4, box.Height() / 4);
        DrawCircle(graphics, dot, Color(enabled ? CheckFill : ButtonDisabledBackground),
                   Color(enabled ? ButtonActiveBorder : ButtonDisabledBackground));
    });
}

/// Paints the picture, or else the caption, at the start of room and returns its place.
CRect RadioButtonMFC::PaintContent(CDC& dc, const CRect& room)
{
    // The room's top is not added, which is right only while it is 0, as it is for a room made
    // from the client rectangle.
    const auto place = [&room](CSize size) { return CRect(CPoint(room.left, (room.Height() - size.cy) / 2), size); };
    if (const HBITMAP picture = GetBitmap()) {
        const BITMAP info = GetBitmapInfo(picture);
        const CRect rect = place({info.bmWidth, info.bmHeight});
        DrawButtonPicture(dc, picture, rect.TopLeft(), !IsWindowEnabled());
        return rect;
    }
    const std::wstring caption = GetText();
    // Measuring and drawing must treat an ampersand alike, so neither call turns prefixes off.
    const CRect rect = place(dc.CalcTextRect(caption, {}, DT_SINGLELINE).Size());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(CaptionColor());
    dc.DrawTextW(caption, rect, DT_SINGLELINE | DT_NOCLIP);
    return rect;
}

COLORREF RadioButtonMFC::CaptionColor() const
{
    // The light skin does not load the dialog's text colour, which then is unset or left over from another skin.
    const SkinManagerColor& dialogText = GetSkinManager()[Palette::DialogText];
    // Both tests are needed, since a colour can be marked as changed and still hold the unset
    // value.
    const bool assigned = dialogText.IsChanged() && Color(Palette::DialogText) != kUnsetColor;
    const bool light = GetSkinManager().GetSkinMode() == SkinMode::Default;
    return Color(light && !assigned ? Palette::LabelText : Palette::DialogText);
}

}  // namespace TeskLib
