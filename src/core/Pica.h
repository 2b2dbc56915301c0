#pragma once

#include "core/Numbers.h"

#include <TeskLib/Geometry.h>

#include <algorithm>
#include <cmath>

namespace TeskLib {

constexpr int kPointsPerPica = 12;

/// Moves whole picas out of the points. Negative points are left alone.
inline PicaPoint CarryPoints(PicaPoint length)
{
    const std::int64_t whole = SaturatingCast<std::int64_t>(length.points) / kPointsPerPica;
    if (whole < 1)
        return length;
    const std::int64_t picas = length.picas >= 0 ? std::min(length.picas, INT64_MAX - whole) + whole
                                                 : std::max(length.picas, INT64_MIN + whole) - whole;
    return {picas, std::fmod(length.points, kPointsPerPica)};
}

/// The length in picas; negative when either part is.
inline double InPicas(PicaPoint length)
{
    const auto [picas, points] = CarryPoints(length);
    const double magnitude = std::abs(static_cast<double>(picas)) + std::abs(points / kPointsPerPica);
    return picas < 0 || points < 0 ? -magnitude : magnitude;
}

}  // namespace TeskLib
