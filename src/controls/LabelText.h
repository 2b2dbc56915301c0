#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// The room that a label has for its text, and how wide a piece of text is there.
struct TextRoom {
    int width = 0;
    std::function<int(std::wstring_view)> measure;

    bool Fits(std::wstring_view text) const { return measure(text) <= width; }
};

/// A label's text around its embedded link.
struct LinkedText {
    std::wstring before;
    std::wstring link;
    std::wstring after;

    /// The whole text, with no-break spaces for the blanks of the link.
    std::wstring Joined() const;
};

/// Where a link lies in the lines of its label.
struct LinkPlace {
    std::wstring text;  ///< What the link shows.
    int line = 0;
    int lineWidth = 0;
    int leadWidth = 0;  ///< Of what stands before the link on its line.
    int width = 0;
};

std::wstring WithoutLineBreaks(std::wstring_view text);

/// The lines of text, as views of it. They break at line feeds, and at blanks where they are too wide; a word that
/// is too wide by itself gets a line of its own. Without wordWrap, the first line that is too wide ends the text.
std::vector<std::wstring_view> SplitIntoLines(std::wstring_view text, const TextRoom& room, bool wordWrap);

/// The text on one line, cut at its end and closed with an ellipsis character when it is too wide.
std::wstring ElideToWidth(std::wstring_view text, const TextRoom& room);

/// The place of the link among the lines of SplitIntoLines, and on the line of ElideToWidth. Nothing when none of it
/// is shown.
std::optional<LinkPlace> FindLinkInLines(const LinkedText& text, const TextRoom& room, bool wordWrap);
std::optional<LinkPlace> FindLinkInElidedLine(const LinkedText& text, const TextRoom& room);

}  // namespace TeskLib
