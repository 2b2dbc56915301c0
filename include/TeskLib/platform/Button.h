#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's button control: a push button, check box, radio button or group box, as its style says.
class TESKLIB_API CButton : public CWnd {
public:
    bool Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id);

    /// The state is one of the BST_ values.
    int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
    void SetCheck(int state) { Send(BM_SETCHECK, state); }

    /// Whether the mouse or the space bar holds the button down.
    bool IsPushed() const { return (Send(BM_GETSTATE) & BST_PUSHED) != 0; }

    /// The kind of button: BS_PUSHBUTTON, BS_OWNERDRAW and so on. These are values, not bits.
    UINT GetButtonType() const { return GetStyle() & BS_TYPEMASK; }
    void SetButtonType(UINT type) { SetButtonStyle((LOWORD(GetStyle()) & ~BS_TYPEMASK) | type); }
    void SetButtonStyle(UINT style) { Send(BM_SETSTYLE, style, TRUE); }

    /// The button only borrows its bitmap.
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(Send(BM_GETIMAGE, IMAGE_BITMAP)); }
    void SetBitmap(HBITMAP bitmap) { Send(BM_SETIMAGE, IMAGE_BITMAP, bitmap); }

    /// The size that fits the caption; zero when the control cannot tell.
    CSize GetIdealSize() const;
};

}  // namespace TeskLib::Platform
