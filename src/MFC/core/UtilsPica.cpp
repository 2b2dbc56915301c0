/*
 * Converts between pica lengths and plain doubles.
 */
#include <TeskLib/TeskLibUtils.h>

#include "core/Pica.h"

namespace TeskLib {

PicaPoint TeskLibUtils::ConvertToPicaPoint(PicaPoint length)
{
    return CarryPoints(length);
}

double TeskLibUtils::PicaToDouble(PicaPoint length)
{
    return InPicas(length);
}

PicaPoint TeskLibUtils::DoubleToPica(double picas)
{
    double whole = 0;
    // Both parts take the sign of the input: -2.5 becomes -2 picas and minus half a pica in
    // points.
    const double fraction = std::modf(picas, &whole);
    return {SaturatingCast<std::int64_t>(whole), fraction * kPointsPerPica};
}

}  // namespace TeskLib
