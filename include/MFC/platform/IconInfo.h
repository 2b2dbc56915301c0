#pragma once

#include <TeskLib/platform/Gdi.h>

namespace TeskLib::Platform {

/// What GetIconInfo tells of an icon or cursor, with owners for the bitmaps that it makes. All empty when it fails.
struct IconInfo {
    explicit IconInfo(HICON icon)
    {
        ICONINFO info{};
        if (!icon || !::GetIconInfo(icon, &info))
            return;
        isIcon = info.fIcon != FALSE;
        hotspot = {static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot)};
        color.Reset(info.hbmColor);
        mask.Reset(info.hbmMask);
    }

    /// A monochrome icon has its picture in the mask.
    HBITMAP Picture() const { return color ? color : mask; }

    bool isIcon = false;
    CPoint hotspot;
    CBitmap color;
    CBitmap mask;
};

}  // namespace TeskLib::Platform
