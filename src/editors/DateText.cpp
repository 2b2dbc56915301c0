#include "editors/DateText.h"

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <string>

namespace TeskLib {

namespace {

/// Takes pieces off the front of a text; each answers whether its piece was there.
class DateScanner {
public:
    explicit DateScanner(std::wstring_view text) : rest_(text) {}

    bool Skip(wchar_t character)
    {
        const bool found = rest_.starts_with(character);
        rest_.remove_prefix(found);
        return found;
    }

    bool Read(std::uint16_t& number, size_t fewestDigits, size_t mostDigits)
    {
        const size_t digits = std::min(rest_.find_first_not_of(L"0123456789"), rest_.size());
        if (digits < fewestDigits || digits > mostDigits)
            return false;
        number = 0;
        for (const wchar_t digit : rest_.substr(0, digits))
            number = static_cast<std::uint16_t>(number * 10 + (digit - L'0'));
        rest_.remove_prefix(digits);
        return true;
    }

    bool AtEnd() const { return rest_.empty(); }

private:
    std::wstring_view rest_;
};

/// The letters d, M and y in the order of their first appearance.
std::wstring DateFieldOrder(std::wstring_view pattern)
{
    std::wstring order;
    for (const wchar_t letter : pattern) {
        if ((letter == L'd' || letter == L'M' || letter == L'y') && order.find(letter) == std::wstring::npos)
            order += letter;
    }
    return order;
}

/// Whether the pattern writes the year with no more than two digits.
bool HasShortYear(std::wstring_view pattern)
{
    const size_t first = pattern.find(L'y');
    return first != std::wstring_view::npos &&
           std::min(pattern.find_first_not_of(L'y', first), pattern.size()) - first <= 2;
}

/// The latest year up to latest that ends in these two digits.
std::uint16_t InCentury(std::uint16_t twoDigits, std::uint16_t latest)
{
    constexpr int kCentury = 100;
    const int year = latest - latest % kCentury + twoDigits;
    return static_cast<std::uint16_t>(year > latest ? year - kCentury : year);
}

bool Exists(const ZqDateTime& value)
{
    using namespace std::chrono;
    return year_month_day(year(value.year), month(value.month), day(value.day)).ok() && value.hour < 24 &&
           value.minute < 60;
}

}  // namespace

std::optional<ZqDateTime> ParseDateTimeText(std::wstring_view text, std::wstring_view pattern, bool withTime,
                                            std::uint16_t latestTwoDigitYear)
{
    const std::wstring order = DateFieldOrder(pattern);
    if (order.size() != 3)
        return std::nullopt;
    // The control writes a year as the pattern has it, and must be able to read its own text back.
    const bool shortYear = HasShortYear(pattern);
    const auto found = std::ranges::find_if_not(pattern, [](wchar_t character) { return std::iswalnum(character); });
    const wchar_t separator = found == pattern.end() ? L'/' : *found;

    ZqDateTime value;
    DateScanner scanner(text);
    for (const wchar_t field : order) {
        if (field != order.front()) {
            if (!scanner.Skip(separator))
                return std::nullopt;
            scanner.Skip(L' ');
        }
        if (!(field == L'y' ? scanner.Read(value.year, shortYear ? 1 : 4, shortYear ? 2 : 4)
                            : scanner.Read(field == L'M' ? value.month : value.day, 1, 2)))
            return std::nullopt;
    }
    if (shortYear)
        value.year = InCentury(value.year, latestTwoDigitYear);
    if (pattern.ends_with(separator))
        scanner.Skip(separator);
    if (withTime && !(scanner.Skip(L' ') && scanner.Read(value.hour, 1, 2) && scanner.Skip(L':') &&
                      scanner.Read(value.minute, 2, 2)))
        return std::nullopt;
    return scanner.AtEnd() && Exists(value) ? std::optional(value) : std::nullopt;
}

}  // namespace TeskLib
