#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/Geometry.h>
#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

/// The shape of a new Region.
enum class RegionType { Rectangle = 0, Ellipse = 1 };

/// An area of pixels of any shape. It owns its system region.
class TESKLIB_API Region : public Platform::CRgn {
public:
    /// An empty region.
    Region();
    /// A copy of other.
    Region(const Platform::CRgn& other);
    /// With a type that is not listed the region has no handle: it equals no region, and combines to an empty one.
    Region(Rect rect, RegionType type = RegionType::Rectangle);
    Region(int x, int y, int width, int height, RegionType type = RegionType::Rectangle);

    bool operator==(const Region& other) const;

    /// The pixels in both regions.
    Region Interselected(const Region& other) const;
    /// The pixels in either region.
    Region United(const Region& other) const;
    /// The pixels in this region and not in other.
    Region Substracted(const Region& other) const;
    /// The pixels in exactly one of the regions.
    Region Xored(const Region& other) const;

    const Platform::CRgn& PlatformRegion() const { return *this; }
};

}  // namespace TeskLib
