/*
 * Breaks a label's text into lines, or cuts it to one line with an ellipsis, and works out where
 * an embedded link lands in the result. Both link finders run the same splitting or eliding as
 * plain text does, so their places agree with those lines. All widths come from the caller's
 * TextRoom. The split lines are views, so the text behind them must outlive them.
 */
#include "controls/LabelText.h"

#include <algorithm>

namespace TeskLib {
namespace {

constexpr wchar_t kNoBreakSpace = L'\u00A0';
constexpr wchar_t kEllipsis = L'\u2026';

std::size_t SkipBlanks(std::wstring_view text, std::size_t position)
{
    // When only blanks are left the search gives npos, which is brought down to the text's size so
    // that callers can compare it and cut with it.
    return std::min(text.find_first_not_of(L' ', position), text.size());
}

std::size_t EndOfNextWord(std::wstring_view text, std::size_t position)
{
    // Blanks at the position are skipped first, so repeated calls move on word by word: in "ab cd"
    // position 0 gives 2, and 2 gives 5.
    return std::min(text.find(L' ', SkipBlanks(text, position)), text.size());
}

/// As many whole words as fit, and at least one.
std::wstring_view FirstLine(std::wstring_view paragraph, const TextRoom& room)
{
    std::size_t end = EndOfNextWord(paragraph, 0);
    // Trailing blanks are no further word, so "ab  " ends the loop with "ab".
    while (SkipBlanks(paragraph, end) < paragraph.size()) {
        const std::size_t next = EndOfNextWord(paragraph, end);
        if (!room.Fits(paragraph.substr(0, next)))
            break;
        end = next;
    }
    return paragraph.substr(0, end);
}

/// A mnemonic prefix and the first half of a surrogate pair mean nothing without the unit after them.
bool NeedsNextUnit(wchar_t unit)
{
    return unit == L'&' || (unit >= 0xD800 && unit < 0xDC00);
}

/// How much of a line that is too wide fits before an ellipsis.
std::size_t LengthBeforeEllipsis(const std::wstring& line, const TextRoom& room)
{
    std::size_t length = 0;
    // Binary search: length is known to fit or is 0, and tooLong is known not to fit. With 8 units
    // of which 5 fit, middle is 4, 6 and 5, and the search ends at length 5. It relies on longer
    // text never being narrower.
    for (std::size_t tooLong = line.size(); length + 1 < tooLong;) {
        const std::size_t middle = length + (tooLong - length + 1) / 2;
        (room.Fits(line.substr(0, middle) + kEllipsis) ? length : tooLong) = middle;
    }
    // A loop, because a doubled ampersand has to go as a whole: "a&&" shrinks to "a".
    while (length > 0 && NeedsNextUnit(line[length - 1]))
        --length;
    return length;
}

}  // namespace

std::wstring LinkedText::Joined() const
{
    std::wstring unbreakable = link;
    // Each blank is replaced by one unit, so lengths stay the same and the link still starts at
    // before.size(). The splitter breaks at ordinary blanks only and so keeps the link's words
    // together.
    std::ranges::replace(unbreakable, L' ', kNoBreakSpace);
    return before + unbreakable + after;
}

std::wstring WithoutLineBreaks(std::wstring_view text)
{
    std::wstring line(text);
    std::erase_if(line, [](wchar_t unit) { return unit == L'\r' || unit == L'\n'; });
    return line;
}

std::vector<std::wstring_view> SplitIntoLines(std::wstring_view text, const TextRoom& room, bool wordWrap)
{
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        std::wstring_view paragraph = text.substr(0, text.find(L'\n'));
        // The extra 1 drops the line feed. The last paragraph may have none, and removing more
        // than the view holds is undefined, hence the minimum.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        if (paragraph.ends_with(L'\r'))
            paragraph.remove_suffix(1);

        // An empty paragraph that fits is added as well, which keeps blank lines.
        if (room.Fits(paragraph)) {
            lines.push_back(paragraph);
            continue;
        }
        while (!paragraph.empty()) {
            lines.push_back(FirstLine(paragraph, room));
            if (!wordWrap)
                return lines;
            // The blanks at a break belong to neither line.
            paragraph.remove_prefix(SkipBlanks(paragraph, lines.back().size()));
        }
    }
    return lines;
}

std::wstring ElideToWidth(std::wstring_view text, const TextRoom& room)
{
    std::wstring line = WithoutLineBreaks(text);
    if (line.empty() || room.Fits(line))
        return line;

    const std::size_t length = LengthBeforeEllipsis(line, room);
    return length == 0 ? line.substr(0, 1) : line.substr(0, length) + kEllipsis;
}

std::optional<LinkPlace> FindLinkInLines(const LinkedText& text, const TextRoom& room, bool wordWrap)
{
    const std::wstring joined = text.Joined();
    const wchar_t* start = joined.data() + text.before.size();
    const auto lines = SplitIntoLines(joined, room, wordWrap);
    // The views point into joined, so the link's line is the one whose address range holds start.
    // None does when the text was ended before the link.
    const auto line = std::ranges::find_if(lines, [start](std::wstring_view candidate) {
        return start >= candidate.data() && start < candidate.data() + candidate.size();
    });
    if (line == lines.end())
        return std::nullopt;

    const std::wstring_view lead(line->data(), start);
    return LinkPlace{text.link, static_cast<int>(line - lines.begin()), room.measure(*line), room.measure(lead),
                     room.measure(line->substr(lead.size(), text.link.size()))};
}

std::optional<LinkPlace> FindLinkInElidedLine(const LinkedText& text, const TextRoom& room)
{
    const std::wstring whole = WithoutLineBreaks(text.Joined());
    const std::wstring line = ElideToWidth(whole, room);
    const std::wstring lead = WithoutLineBreaks(text.before);
    // The ellipsis of a cut line is not part of the text and is not counted. If only the first
    // unit was left, kept is 0 and no link is reported.
    const std::size_t kept = line == whole ? line.size() : line.size() - 1;
    if (kept <= lead.size())
        return std::nullopt;

    std::wstring shown = WithoutLineBreaks(text.link);
    // With a lead of 4 units and 7 kept, a link "abcdef" is shown as "abc" and an ellipsis.
    if (kept < lead.size() + shown.size())
        shown = shown.substr(0, kept - lead.size()) + kEllipsis;
    return LinkPlace{shown, 0, room.measure(line), room.measure(lead), room.measure(shown)};
}

}  // namespace TeskLib
