#include <TeskLib/Region.h>

namespace TeskLib {

namespace {

HRGN MakeShape(const RECT& bounds, RegionType type)
{
    switch (type) {
    case RegionType::Rectangle:
        return ::CreateRectRgnIndirect(&bounds);
    case RegionType::Ellipse:
        return ::CreateEllipticRgnIndirect(&bounds);
    }
    return nullptr;
}

Region Combine(const Region& first, const Region& second, int mode)
{
    Region result;
    if (first && second)
        result.CombineRgn(first, second, mode);
    return result;
}

}  // namespace

Region::Region() : Region(Rect()) {}

Region::Region(const Platform::CRgn& other) : Region()
{
    CombineRgn(other, nullptr, RGN_COPY);
}

Region::Region(Rect rect, RegionType type) : CRgn(MakeShape(rect.PlatformRect(), type)) {}

Region::Region(int x, int y, int width, int height, RegionType type) : Region(Rect(x, y, width, height), type) {}

bool Region::operator==(const Region& other) const
{
    return ::EqualRgn(Get(), other.Get()) != FALSE;
}

Region Region::Interselected(const Region& other) const
{
    return Combine(*this, other, RGN_AND);
}

Region Region::United(const Region& other) const
{
    return Combine(*this, other, RGN_OR);
}

Region Region::Substracted(const Region& other) const
{
    return Combine(*this, other, RGN_DIFF);
}

Region Region::Xored(const Region& other) const
{
    return Combine(*this, other, RGN_XOR);
}

}  // namespace TeskLib
