#include <TeskLib/TeskLibUtils.h>

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace TeskLib {

namespace {

constexpr int kPointsPerPica = 12;

}  // namespace

PicaPoint TeskLibUtils::ConvertToPicaPoint(PicaPoint length)
{
    const std::int64_t whole = SaturatingCast<std::int64_t>(length.points) / kPointsPerPica;
    if (whole < 1)
        return length;
    const std::int64_t picas = length.picas >= 0 ? std::min(length.picas, INT64_MAX - whole) + whole
                                                 : std::max(length.picas, INT64_MIN + whole) - whole;
    return {picas, std::fmod(length.points, kPointsPerPica)};
}

double TeskLibUtils::PicaToDouble(PicaPoint length)
{
    const auto [picas, points] = ConvertToPicaPoint(length);
    const double magnitude = std::abs(static_cast<double>(picas)) + std::abs(points / kPointsPerPica);
    return picas < 0 || points < 0 ? -magnitude : magnitude;
}

PicaPoint TeskLibUtils::DoubleToPica(double picas)
{
    double whole = 0;
    const double fraction = std::modf(picas, &whole);
    return {SaturatingCast<std::int64_t>(whole), fraction * kPointsPerPica};
}

}  // namespace TeskLib
