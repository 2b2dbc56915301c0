#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/Static.h"

#include <TeskLib/Label.h>

#include <memory>
#include <optional>

namespace TeskLib {

class GifAnimation;

/// A label's window. It holds the picture, the animation and the tooltip, which all end with the window.
class LabelMFC : public WidgetWindow<CStatic, Label::impl> {
public:
    explicit LabelMFC(BaseImplMFC& impl);
    ~LabelMFC() override;

    /// False once a picture has been loaded, even one that could not be decoded.
    bool ShowsText() const { return GetStaticType() <= SS_RIGHT; }

    /// The size in which the picture or the animation is shown; nothing without either.
    std::optional<CSize> GetPictureSize() const;

    /// Shows a picture, scaled for room; a null one leaves the window blank.
    void ShowPicture(CBitmap picture, ScalePicture mode, CSize room);
    /// Scales the picture again, from its original.
    void FitPicture(CSize room) { ShowScaledPicture(room, false); }

    void ShowGif(std::span<const unsigned char> file, ScalePicture mode);
    bool PlayGif();
    bool StopGif();

    void ShowToolTip(const std::wstring& text);

protected:
    HBRUSH CtlColor(CDC& dc, UINT kind) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnSetFocus(HWND previous) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void ShowScaledPicture(CSize room, bool useSourceAlpha);
    void ShowBitmap(CBitmap bitmap);
    void DropPicture();

    CBitmap picture_;
    CBitmap shownBitmap_;
    ScalePicture scaleMode_ = ScalePicture::Stretch;
    CSize pictureSize_;
    std::unique_ptr<GifAnimation> gif_;
    bool playing_ = false;
    CBrush backgroundBrush_;
    COLORREF brushColor_ = CLR_INVALID;
    CWnd toolTip_;
};

}  // namespace TeskLib
