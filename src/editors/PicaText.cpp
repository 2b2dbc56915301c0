/*
 * Converts between text such as "3p6.50" and a length in picas and points. Reading splits the text
 * at the separator and parses each side by itself; writing rounds the points, carries full picas
 * and puts a single sign in front.
 */
#include "editors/PicaText.h"

#include "editors/NumberText.h"

namespace TeskLib {

namespace {

// Empty both without a separator and with nothing behind it, so callers treat "3" and "3p" alike
// here.
std::wstring_view PointsText(std::wstring_view text)
{
    const std::size_t separator = text.find(kPicaSeparator);
    return separator == std::wstring_view::npos ? std::wstring_view() : text.substr(separator + 1);
}

}  // namespace

PicaReading ReadPicaText(std::wstring_view text, wchar_t decimal)
{
    const std::size_t separator = text.find(kPicaSeparator);
    const bool isSplit = separator != std::wstring_view::npos;
    // Without a separator the picas may stand anywhere in the text; with one, they must begin it.
    const std::wstring_view picasText = isSplit ? text.substr(0, separator) : FindNumber(text, false);
    const std::wstring pointsText = WithDecimalPoint(PointsText(text), decimal);

    const auto picas = ReadNumberPrefix<long long>(picasText);
    const auto points = ReadNumberPrefix<double>(pointsText, Exponent::Refused);
    if (picas.outOfRange || points.outOfRange)
        return {std::nullopt, true};
    // "p6" counts as having picas, but "-p6" does not, since a sign without digits is unfinished.
    const bool hasPicas = picas.length > 0 || (isSplit && picasText.empty());
    // Points may be missing, but not unreadable: "3p" is a length, "3px" is none.
    if (!hasPicas || (points.length == 0 && !pointsText.empty()))
        return {};

    // Zero picas cannot carry the sign.
    const bool negatePoints = picas.value == 0 && picasText.starts_with(L'-');
    return {PicaPoint{picas.value, negatePoints ? -points.value : points.value}, false};
}

std::wstring FormatPicaText(PicaPoint length, int decimals, wchar_t decimal)
{
    // Rounded before the carry, or 11.999 points would show as 12.00.
    const double rounded = ReadNumberPrefix<double>(FormatFixed(length.points, decimals, L'.')).value;
    const auto [picas, points] = CarryPoints({length.picas, rounded});
    // Zero prints without a minus, so {0, -6.5} needs one added to become "-0p6.50". Negative
    // picas bring their own, and the points lose theirs below.
    const std::wstring sign = picas >= 0 && InPicas(length) < 0 ? L"-" : L"";
    return sign + std::to_wstring(picas) + kPicaSeparator + FormatFixed(std::abs(points), decimals, decimal);
}

std::size_t CountPointDecimals(std::wstring_view text, wchar_t decimal)
{
    const std::wstring_view points = PointsText(text);
    const std::size_t position = points.find(decimal);
    // For "3p6.50" the points are "6.50" with the decimal at 1, hence 4 - 1 - 1 = 2.
    return position == std::wstring_view::npos ? 0 : points.size() - position - 1;
}

}  // namespace TeskLib
