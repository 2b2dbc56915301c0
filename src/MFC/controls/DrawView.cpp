#include "MFC/controls/DrawView.h"

#include "core/Opaque.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr int kLineWidth = 4;

/// Strokes are told from the background by their colour alone, so the two must differ.
constexpr COLORREF ApartFromBackground(COLORREF color)
{
    return Opaque(color) == kBackground ? kBackground - 1 : color;
}

/// The image is what the user saw, so a mirrored window places it from the right but must not flip it.
void DrawUnflipped(HDC dc, const CImage& image, CPoint at)
{
    const UnmirroredScope unmirrored(dc, {at, CSize(image.GetWidth(), image.GetHeight())});
    image.Draw(dc, unmirrored.Place().left, unmirrored.Place().top);
}

}  // namespace

void CDrawView::DrawImage(const CImage& image, CPoint at)
{
    if (GetSafeHwnd())
        DrawUnflipped(CClientDC(this), image, at);
}

void CDrawView::UpdateLinesColor(COLORREF color)
{
    Pixels pixels = Pixels::Of(image_);
    std::ranges::replace_if(
        pixels.values, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != Pixels::FromColor(kBackground); },
        Pixels::FromColor(ApartFromBackground(color)));
    if (CBitmap recolored = pixels.ToBitmap()) {
        image_.Attach(recolored.Detach());
        DrawImage(image_, {});
    }
}

void CDrawView::OnPaint()
{
    CPaintDC target(this);
    CBufferedDC dc(target, GetClientRect());
    dc.FillSolidRect(GetClientRect(), kBackground);
    DrawUnflipped(dc, image_, {});
}

void CDrawView::OnLButtonDown(UINT, CPoint point)
{
    ::SetCapture(GetSafeHwnd());
    drawing_ = true;
    lastPoint_ = point;
    DrawStrokeTo(point);
    Default();
}

void CDrawView::OnMouseMove(UINT keys, CPoint point)
{
    if (drawing_ && (keys & MK_LBUTTON))
        DrawStrokeTo(point);
    Default();
}

void CDrawView::OnLButtonUp(UINT, CPoint)
{
    drawing_ = false;
    CaptureImage();
    ::ReleaseCapture();
    Default();
}

void CDrawView::DrawStrokeTo(CPoint point)
{
    lineColor_ = ApartFromBackground(lineColor_);
    CClientDC(this).DrawLine(std::exchange(lastPoint_, point), point, lineColor_, kLineWidth);
}

void CDrawView::CaptureImage()
{
    const CRect client = GetClientRect();
    if (!image_.Create(client.Width(), client.Height(), 24))
        return;
    const CClientDC window(this);
    const UnmirroredScope unmirrored(window, client);
    CMemoryDC(image_).BitBlt(client, window, unmirrored.Place().TopLeft());
}

}  // namespace TeskLib
