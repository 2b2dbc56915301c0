#pragma once

#include <TeskLib/platform/Geometry.h>
#include <TeskLib/platform/Handles.h>

namespace TeskLib::Platform {

/// An image list of the common controls, which it owns. Adding copies the picture and gives its index, or -1.
class CImageList : public UniqueImageList {
public:
    using UniqueHandle::UniqueHandle;

    /// Replaces the list by an empty one; flags are ILC_ values.
    bool Create(int width, int height, UINT flags, int initial, int grow)
    {
        Reset(::ImageList_Create(width, height, flags, initial, grow));
        return Get() != nullptr;
    }

    int GetImageCount() const { return Get() ? ::ImageList_GetImageCount(Get()) : 0; }
    CSize GetIconSize() const
    {
        int width = 0;
        int height = 0;
        ::ImageList_GetIconSize(Get(), &width, &height);
        return {width, height};
    }

    int Add(HBITMAP image, HBITMAP mask = nullptr) { return ::ImageList_Add(Get(), image, mask); }
    int Add(HICON icon) { return Replace(-1, icon); }
    int Replace(int index, HICON icon) { return ::ImageList_ReplaceIcon(Get(), index, icon); }
    bool Replace(int index, HBITMAP image, HBITMAP mask = nullptr)
    {
        return ::ImageList_Replace(Get(), index, image, mask) != FALSE;
    }
    /// Index -1 removes all.
    bool Remove(int index) { return ::ImageList_Remove(Get(), index) != FALSE; }

    UniqueIcon GetIcon(int index, UINT style = ILD_NORMAL) const
    {
        return UniqueIcon(::ImageList_GetIcon(Get(), index, style));
    }
    bool Draw(HDC dc, int index, POINT at, UINT style) const
    {
        return ::ImageList_Draw(Get(), index, dc, at.x, at.y, style) != FALSE;
    }
};

}  // namespace TeskLib::Platform
