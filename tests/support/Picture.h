#pragma once

#include "support/Files.h"
#include "support/Window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TeskLib::Testing {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Pixels: a screenshot to look into, or an image to give to a widget, as in Picture(16, 16, kRed).Png().
class Picture {
public:
    Picture(int width, int height, COLORREF color, BYTE alpha = 255);

    /// What the screen shows of the window, with its frame, once the thread is idle. Never mirrored: x counts from the
    /// left. Other top-level windows that lie over it are not seen.
    static Picture Of(WindowRef window);
    /// The same, of only the part of the window that lies on the screen.
    static Picture OnScreen(WindowRef window);
    /// The whole screen, with menus and tips.
    static Picture OfScreen();

    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const;
    /// How many pixels have exactly this colour.
    int Count(COLORREF color) const;
    /// The smallest rectangle that holds them all; empty when there is none.
    CRect BoundsOf(COLORREF color) const;
    /// The same, of every pixel of another colour than the background.
    CRect InkOn(COLORREF background) const;
    Picture Cropped(const CRect& rect) const;
    /// Of a picture of the window, the part that shows this rectangle of its client area, mirrored or not.
    Picture PartOf(WindowRef window, const CRect& client) const;

    Picture& Fill(const CRect& rect, COLORREF color, BYTE alpha = 255);

    /// The bytes of an image file.
    Bytes Png() const;
    Bytes Bmp() const;
    /// Writes a PNG file to look at.
    void Save(const std::wstring& path) const;

    bool operator==(const Picture&) const = default;

private:
    CRect BoundsWhere(const std::function<bool(COLORREF)>& holds) const;
    static Picture Copy(HWND topLevel, const CRect& screenRect);
    friend COLORREF PixelAt(Spot spot);

    int width_;
    int height_;
    std::vector<std::uint32_t> argb_;
};

/// The colour that the screen shows there, once the thread is idle.
COLORREF PixelAt(Spot spot);

}  // namespace TeskLib::Testing
