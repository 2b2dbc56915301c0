/*
 * Trims, splits and reformats wide strings. The trimming functions return views into the caller's
 * text, which must outlive them; the others return new strings.
 */
#include "core/Text.h"

#include <algorithm>

namespace TeskLib {

std::wstring_view TrimmedEnd(std::wstring_view text)
{
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(0, last == std::wstring_view::npos ? 0 : last + 1);
}

std::wstring_view Trimmed(std::wstring_view text)
{
    // For blank text the minimum turns npos into the size, as substr would throw on a larger
    // start.
    return TrimmedEnd(text.substr(std::min(text.find_first_not_of(kBlanks), text.size())));
}

std::wstring WithThousands(int number)
{
    std::wstring digits = std::to_wstring(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // commas at 4 and 1. The bound excludes the sign, so -123456 gives -123,456 without a comma
    // after the minus.
    for (auto position = static_cast<std::ptrdiff_t>(digits.size()) - 3; position > static_cast<std::ptrdiff_t>(sign);
         position -= 3)
        digits.insert(static_cast<std::size_t>(position), 1, L',');
    return digits;
}

std::wstring FoldLineBreaks(std::wstring_view text)
{
    std::wstring folded;
    bool afterBreak = false;
    for (const wchar_t unit : text) {
        // A run of breaks counts as one, so "a\r\n\r\nb" becomes "a b".
        const bool isBreak = unit == L'\r' || unit == L'\n';
        if (!isBreak)
            folded += unit;
        else if (!afterBreak)
            folded += L' ';
        afterBreak = isBreak;
    }
    return folded;
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t delimiter)
{
    std::vector<std::wstring> pieces;
    // Empty pieces inside the text are kept, but none follows a final delimiter: "a,,b" gives
    // three pieces, "a," gives one and empty text none.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace TeskLib
