#include "MFC/controls/GifAnimation.h"

#include "core/Numbers.h"

#include <shlwapi.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace TeskLib {

GifAnimation::GifAnimation(std::span<const unsigned char> file)
{
    stream_.Attach(::SHCreateMemStream(file.data(), SaturatingCast<UINT>(file.size())));
    if (!stream_)
        return;

    image_ = std::make_unique<Gdiplus::Image>(stream_);
    if (image_->GetLastStatus() != Gdiplus::Ok)
        return;

    size_ = {SaturatingCast<int>(image_->GetWidth()), SaturatingCast<int>(image_->GetHeight())};
    GUID dimension{};
    if (size_.cx > 0 && size_.cy > 0 && image_->GetFrameDimensionsList(&dimension, 1) == Gdiplus::Ok)
        frameCount_ = image_->GetFrameCount(&dimension);
}

UINT GifAnimation::GetFirstDelay() const
{
    // The values follow the item in one block.
    const UINT size = image_->GetPropertyItemSize(PropertyTagFrameDelay);
    std::vector<Gdiplus::PropertyItem> block(size / sizeof(Gdiplus::PropertyItem) + 1);
    std::uint32_t hundredths = 0;
    if (image_->GetPropertyItem(PropertyTagFrameDelay, size, block.data()) == Gdiplus::Ok &&
        block.front().length >= sizeof hundredths)
        std::memcpy(&hundredths, block.front().value, sizeof hundredths);
    return hundredths * 10;
}

void GifAnimation::SelectFrame(UINT frame)
{
    frame_ = frame;
    image_->SelectActiveFrame(&Gdiplus::FrameDimensionTime, frame);
}

void GifAnimation::Draw(HDC dc, const RECT& target) const
{
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(image_.get(), ToGdiplusRect(target));
}

}  // namespace TeskLib
