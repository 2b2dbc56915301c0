#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/platform/Geometry.h>
#include <TeskLib/platform/Handles.h>

#include <concepts>
#include <span>
#include <string_view>

namespace TeskLib::Platform {

class CWnd;

// The GDI objects own their handles and convert to them. One that the system could not make tests false. To replace
// one, assign another: brush = CBrush(color).

class CPen : public UniqueGdiObject<HPEN> {
public:
    using UniqueHandle::UniqueHandle;
    CPen(int style, int width, COLORREF color) : UniqueHandle(::CreatePen(style, width, color)) {}
};

class CBrush : public UniqueGdiObject<HBRUSH> {
public:
    using UniqueHandle::UniqueHandle;
    explicit CBrush(COLORREF color) : UniqueHandle(::CreateSolidBrush(color)) {}
};

class CFont : public UniqueGdiObject<HFONT> {
public:
    using UniqueHandle::UniqueHandle;
    explicit CFont(const LOGFONTW& description) : UniqueHandle(::CreateFontIndirectW(&description)) {}

    /// Becomes the described font, whose lfHeight is in tenths of a point on the screen. On failure it stays as it is.
    TESKLIB_API bool CreatePointFontIndirect(const LOGFONTW& description);
};

class CBitmap : public UniqueGdiObject<HBITMAP> {
public:
    using UniqueHandle::UniqueHandle;
    /// A bitmap in the colour format of dc.
    CBitmap(HDC dc, SIZE size) : UniqueHandle(::CreateCompatibleBitmap(dc, size.cx, size.cy)) {}
};

class CRgn : public UniqueGdiObject<HRGN> {
public:
    using UniqueHandle::UniqueHandle;
    explicit CRgn(const RECT& rect) : UniqueHandle(::CreateRectRgnIndirect(&rect)) {}

    /// Becomes the combination (RGN_AND, RGN_OR, ...) of two regions; it must hold a region already.
    int CombineRgn(HRGN first, HRGN second, int mode) { return ::CombineRgn(Get(), first, second, mode); }
};

/// The description of a font; that of the default GUI font for null.
TESKLIB_API LOGFONTW GetLogFont(HFONT font);

/// Sets the face name of a description, cut to what it can hold.
TESKLIB_API void SetFaceName(LOGFONTW& description, std::wstring_view name);

/// The size and format of a bitmap; all zero for null.
TESKLIB_API BITMAP GetBitmapInfo(HBITMAP bitmap);

/// A view of a device context that somebody else owns. Objects are selected with SelectObjectGuard. An operation
/// without a comment is the Win32 function of its name.
class CDC {
public:
    explicit CDC(HDC dc = nullptr) : dc_(dc) {}

    HDC GetSafeHdc() const { return dc_; }
    operator HDC() const { return dc_; }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(dc_, index); }
    DWORD GetLayout() const { return ::GetLayout(dc_); }
    DWORD SetLayout(DWORD layout) { return ::SetLayout(dc_, layout); }
    bool IsMirrored() const { return dc_ && (GetLayout() & LAYOUT_RTL) != 0; }

    COLORREF GetTextColor() const { return ::GetTextColor(dc_); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(dc_, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(dc_); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(dc_, color); }
    int SetBkMode(int mode) { return ::SetBkMode(dc_, mode); }

    void IntersectClipRect(const RECT& r) { ::IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom); }
    void ExcludeClipRect(const RECT& r) { ::ExcludeClipRect(dc_, r.left, r.top, r.right, r.bottom); }

    COLORREF GetPixel(int x, int y) const { return ::GetPixel(dc_, x, y); }
    void MoveTo(int x, int y) { ::MoveToEx(dc_, x, y, nullptr); }
    void MoveTo(POINT point) { MoveTo(point.x, point.y); }
    void LineTo(int x, int y) { ::LineTo(dc_, x, y); }
    void LineTo(POINT point) { LineTo(point.x, point.y); }
    void Polyline(std::span<const POINT> points) { ::Polyline(dc_, points.data(), static_cast<int>(points.size())); }
    void Polygon(std::span<const POINT> points) { ::Polygon(dc_, points.data(), static_cast<int>(points.size())); }
    /// Fills and outlines the polygon in one colour.
    TESKLIB_API void FillPolygon(std::span<const POINT> points, COLORREF color);
    void Rectangle(const RECT& r) { ::Rectangle(dc_, r.left, r.top, r.right, r.bottom); }
    void RoundRect(const RECT& r, POINT corner)
    {
        ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner.x, corner.y);
    }
    /// Draws a solid line up to, and without, its end point.
    TESKLIB_API void DrawLine(POINT from, POINT to, COLORREF color, int width = 1);

    void FillRect(const RECT& rect, HBRUSH brush) { ::FillRect(dc_, &rect, brush); }
    void FrameRect(const RECT& rect, HBRUSH brush) { ::FrameRect(dc_, &rect, brush); }
    /// Leaves the context's background colour as it is.
    void FillSolidRect(const RECT& rect, COLORREF color) { FillRect(rect, CBrush(color)); }
    void DrawFocusRect(const RECT& rect) { ::DrawFocusRect(dc_, &rect); }
    void DrawEdge(RECT rect, UINT edge, UINT flags) { ::DrawEdge(dc_, &rect, edge, flags); }
    void DrawFrameControl(RECT rect, UINT type, UINT state) { ::DrawFrameControl(dc_, &rect, type, state); }

    /// Returns the height of the text.
    TESKLIB_API int DrawTextW(std::wstring_view text, RECT rect, UINT format);
    /// The rectangle that DrawTextW would fill, starting from rect.
    TESKLIB_API CRect CalcTextRect(std::wstring_view text, RECT rect, UINT format) const;
    TESKLIB_API void TextOutW(int x, int y, std::wstring_view text);
    TESKLIB_API CSize GetTextExtent(std::wstring_view text) const;
    TESKLIB_API TEXTMETRICW GetTextMetricsW() const;

    bool BitBlt(const CRect& to, HDC source, POINT from = {}, DWORD operation = SRCCOPY)
    {
        return ::BitBlt(dc_, to.left, to.top, to.Width(), to.Height(), source, from.x, from.y, operation) != FALSE;
    }
    bool StretchBlt(const CRect& to, HDC source, const CRect& from, DWORD operation = SRCCOPY)
    {
        return ::StretchBlt(dc_, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
                            from.Height(), operation) != FALSE;
    }
    /// Draws an icon that is not flipped in a mirrored context.
    TESKLIB_API void DrawIcon(const CRect& to, HICON icon);
    /// Blends a 32-bit source whose colours are premultiplied by its alpha.
    TESKLIB_API bool AlphaBlend(const CRect& to, HDC source, const CRect& from, BYTE opacity = 255);

protected:
    HDC dc_;
};

/// Keeps a pen, brush, font or bitmap selected for a scope. A null object selects nothing. Declare it after the object.
class SelectObjectGuard {
public:
    SelectObjectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? ::SelectObject(dc, object) : nullptr) {}
    /// A temporary would be deleted while it is still selected.
    template <typename Handle>
    SelectObjectGuard(HDC dc, UniqueGdiObject<Handle>&& object) = delete;
    SelectObjectGuard(const SelectObjectGuard&) = delete;
    SelectObjectGuard& operator=(const SelectObjectGuard&) = delete;
    ~SelectObjectGuard()
    {
        if (previous_)
            ::SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// Restores the colours, modes, clipping and selections of a context at the end of a scope.
class SaveDCGuard {
public:
    explicit SaveDCGuard(HDC dc) : dc_(dc), state_(::SaveDC(dc)) {}
    SaveDCGuard(const SaveDCGuard&) = delete;
    SaveDCGuard& operator=(const SaveDCGuard&) = delete;
    ~SaveDCGuard() { ::RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

/// Puts a context into plain device coordinates for a scope, so that a picture lands on its place in a mirrored
/// context without being flipped. The flags meant for this (NOMIRRORBITMAP, DI_NOMIRROR) do not work everywhere.
class TESKLIB_API UnmirroredScope {
public:
    UnmirroredScope(HDC dc, const CRect& place);

    /// Where the place lies during the scope.
    const CRect& Place() const { return place_; }

private:
    SaveDCGuard saved_;
    CRect place_;
};

/// The context of a WM_PAINT handler. It validates the window.
class TESKLIB_API CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window);
    template <std::derived_from<CWnd> Window>
    explicit CPaintDC(const Window* window) : CPaintDC(window ? window->GetSafeHwnd() : HWND{})
    {
    }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC();

    /// The part of the client area that needs painting.
    CRect GetPaintRect() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

/// The context of a window's client area; that of the screen without a window.
class TESKLIB_API CClientDC : public CDC {
public:
    explicit CClientDC(HWND window);
    template <std::derived_from<CWnd> Window>
    explicit CClientDC(const Window* window) : CClientDC(window ? window->GetSafeHwnd() : HWND{})
    {
    }
    explicit CClientDC(std::nullptr_t = nullptr) : CClientDC(HWND{}) {}
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    ~CClientDC();

protected:
    CClientDC(HWND window, HDC dc) : CDC(dc), window_(window) {}

private:
    HWND window_;
};

/// The context of a whole window, frame included; that of the screen without a window.
class TESKLIB_API CWindowDC : public CClientDC {
public:
    explicit CWindowDC(HWND window);
    template <std::derived_from<CWnd> Window>
    explicit CWindowDC(const Window* window) : CWindowDC(window ? window->GetSafeHwnd() : HWND{})
    {
    }
    explicit CWindowDC(std::nullptr_t = nullptr) : CWindowDC(HWND{}) {}
};

/// A context that draws on, or reads from, a bitmap. It is never mirrored at the start.
class TESKLIB_API CMemoryDC : public CDC {
public:
    /// The bitmap stays the caller's and must outlive the context; a null reference stands for the screen.
    explicit CMemoryDC(HBITMAP bitmap, HDC reference = nullptr);

private:
    UniqueDC owned_;
    SelectObjectGuard selected_;
};

/// Paints an area without flicker: it takes the place of target, with the same coordinates, mirroring, font, colours
/// and content, and is copied back when it ends. When there is no memory for a buffer it draws on target directly.
class TESKLIB_API CBufferedDC : public CDC {
public:
    CBufferedDC(HDC target, const RECT& area);
    ~CBufferedDC();

private:
    CDC target_;
    CRect area_;
    CBitmap bitmap_;
    CMemoryDC memory_;
};

}  // namespace TeskLib::Platform
