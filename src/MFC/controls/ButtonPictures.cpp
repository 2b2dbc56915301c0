#include "MFC/controls/ButtonPictures.h"

#include <TeskLib/TeskLibUtils.h>

namespace TeskLib {

CBitmap LoadScaledPicture(const unsigned char* data, int size, ImageTypes type, int iconSize, ScalePicture scale,
                          const CRect& target, CWnd& window)
{
    const CBitmap decoded(TeskLibUtils::GetBitmap(data, size, type, iconSize));
    return CBitmap(TeskLibUtils::ScaleBitmap(decoded, scale, target, &window, true));
}

CBitmap MakeSilhouette(HBITMAP picture, COLORREF color, CWnd& window)
{
    CBitmap copy(TeskLibUtils::ScaleBitmap(picture, ScalePicture::None, {}, &window, true));
    if (!TeskLibUtils::ReplaceColor(&window, copy, color))
        copy.Reset();
    return copy;
}

void DrawButtonPicture(CDC& dc, HBITMAP picture, CPoint at, bool greyed)
{
    const BITMAP info = GetBitmapInfo(picture);
    const CRect place(at, CSize(info.bmWidth, info.bmHeight));
    const UniqueIcon icon(TeskLibUtils::HBitmatToHIcon(picture));
    dc.DrawIcon(place, icon);
    if (!greyed)
        return;
    if (dc.IsMirrored()) {
        // DrawState would flip the picture.
        const CBitmap grey(TeskLibUtils::MakeBitmapDisabled(dc, picture));
        dc.DrawIcon(place, UniqueIcon(TeskLibUtils::HBitmatToHIcon(grey)));
    } else {
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.Get()), 0, at.x, at.y, 0, 0,
                   DST_ICON | DSS_DISABLED);
    }
}

}  // namespace TeskLib
