#pragma once

#include "MFC/Platform.h"
#include "MFC/platform/GdiplusSession.h"

#include <TeskLib/platform/ComPtr.h>
#include <TeskLib/platform/Gdi.h>

#include <memory>
#include <span>

namespace TeskLib {

/// A decoded GIF file, and which of its frames is shown.
class GifAnimation {
public:
    /// Test IsValid before anything else.
    explicit GifAnimation(std::span<const unsigned char> file);

    bool IsValid() const { return frameCount_ > 0; }
    bool IsAnimated() const { return frameCount_ > 1; }
    CSize GetSize() const { return size_; }

    /// How long the first frame lasts, in milliseconds; 0 when the file does not say.
    UINT GetFirstDelay() const;

    void Rewind() { SelectFrame(0); }
    void Advance() { SelectFrame((frame_ + 1) % frameCount_); }

    /// Draws the current frame, scaled to fill target.
    void Draw(HDC dc, const RECT& target) const;

private:
    void SelectFrame(UINT frame);

    GdiplusSession session_;
    CComPtr<IStream> stream_;  ///< GDI+ decodes each frame when it is selected.
    std::unique_ptr<Gdiplus::Image> image_;
    CSize size_;
    UINT frameCount_ = 0;
    UINT frame_ = 0;
};

}  // namespace TeskLib
