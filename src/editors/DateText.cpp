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

bool Exists(const ZqDateTime& value)
{
    using namespace std::chrono;
    return year_month_day(year(value.year), month(value.month), day(value.day)).ok() && value.hour < 24 &&
           value.minute < 60;
}

}  // namespace

std::optional<ZqDateTime> ParseDateTimeText(std::wstring_view text, std::wstring_view pattern, bool withTime)
{
    const std::wstring order = DateFieldOrder(pattern);
    if (order.size() != 3)
        return std::nullopt;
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
        if (!(field == L'y' ? scanner.Read(value.year, 4, 4)
                            : scanner.Read(field == L'M' ? value.month : value.day, 1, 2)))
            return std::nullopt;
    }
    if (pattern.ends_with(separator))
        scanner.Skip(separator);
    if (withTime && !(scanner.Skip(L' ') && scanner.Read(value.hour, 1, 2) && scanner.Skip(L':') &&
                      scanner.Read(value.minute, 2, 2)))
        return std::nullopt;
    return scanner.AtEnd() && Exists(value) ? std::optional(value) : std::nullopt;
}

}  // namespace TeskLib
