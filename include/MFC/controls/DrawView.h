#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Image.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

/// A window for freehand drawing. Strokes go straight to the screen; the end of each copies the window to the image.
class CDrawView : public CWnd {
public:
    const CImage& GetImage() const { return image_; }
    void ResetImage() { image_.Destroy(); }
    void DrawImage(const CImage& image, CPoint at);

    COLORREF GetLineColor() const { return lineColor_; }
    void SetLineColor(COLORREF color) { lineColor_ = color; }
    void UpdateLinesColor(COLORREF color);

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    void DrawStrokeTo(CPoint point);
    void CaptureImage();

    CImage image_;
    COLORREF lineColor_ = RGB(0, 0, 0);
    CPoint lastPoint_;
    bool drawing_ = false;
};

}  // namespace TeskLib
