#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's static control: a text, a picture or a line, as its style says.
class CStatic : public CWnd {
public:
    bool Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(WC_STATICW, text, style, rect, parent, id);
    }

    /// The kind of static: SS_LEFT, SS_BITMAP and so on. These are values, not bits.
    DWORD GetStaticType() const { return GetStyle() & SS_TYPEMASK; }
    void SetStaticType(DWORD type) { ModifyStyle(SS_TYPEMASK, type); }

    /// The control owns no bitmap. Given one with alpha, it shows a copy instead, which is the caller's to delete too.
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(Send(STM_GETIMAGE, IMAGE_BITMAP)); }
    void SetBitmap(HBITMAP bitmap) { Send(STM_SETIMAGE, IMAGE_BITMAP, bitmap); }
};

}  // namespace TeskLib::Platform
