#include "translation/UiText.h"

#include "core/Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace TeskLib {
namespace {

constexpr std::size_t kNotFound = std::wstring_view::npos;
constexpr std::wstring_view kPlainStartTag = L"<string>";

std::size_t LengthThrough(std::wstring_view text, std::wstring_view end)
{
    const std::size_t position = text.find(end);
    return position == kNotFound ? text.size() : position + end.size();
}

/// The length of the tag, comment or character data that text starts with; all of text when it never ends.
std::size_t MarkupLength(std::wstring_view text)
{
    if (text.starts_with(L"<!--"))
        return LengthThrough(text, L"-->");
    if (text.starts_with(L"<![CDATA["))
        return LengthThrough(text, L"]]>");

    std::size_t length = 0;
    while (length < text.size()) {
        const wchar_t unit = text[length++];
        if (unit == L'>')
            break;
        if (unit == L'"' || unit == L'\'')
            length += LengthThrough(text.substr(length), {&unit, 1});
    }
    return length;
}

/// Whether tag starts with opening, and its name goes no further.
bool IsTag(std::wstring_view tag, std::wstring_view opening)
{
    return tag.starts_with(opening) && tag.find_first_of(L"> \t\r\n") == opening.size();
}

/// The raw value of an attribute of a start tag; empty when it has none of that name.
std::wstring_view AttributeOf(std::wstring_view tag, std::wstring_view name)
{
    constexpr std::wstring_view kSpace = L" \t\r\n";
    std::size_t position = tag.find_first_of(kSpace);
    while (position < tag.size()) {
        position = tag.find_first_not_of(kSpace, position);
        const std::size_t nameEnd = tag.find_first_of(L"= \t\r\n/>", position);
        const std::size_t quote = tag.find_first_of(L"\"'", nameEnd);
        if (position == kNotFound || nameEnd == kNotFound || quote == kNotFound)
            break;
        const std::size_t valueEnd = tag.find(tag[quote], quote + 1);
        if (valueEnd == kNotFound)
            break;
        if (tag.substr(position, nameEnd - position) == name)
            return tag.substr(quote + 1, valueEnd - quote - 1);
        position = valueEnd + 1;
    }
    return {};
}

/// One line, with one blank in place of each line break and the indentation around it.
std::wstring JoinLines(std::wstring_view text)
{
    const std::size_t firstBreak = text.find(L'\n');
    if (firstBreak == kNotFound)
        return std::wstring(text);

    std::wstring joined(TrimmedEnd(text.substr(0, firstBreak)));
    for (const std::wstring& line : Split(text.substr(firstBreak + 1), L'\n'))
        joined.append(1, L' ').append(Trimmed(line));
    return std::wstring(TrimmedEnd(joined));
}

class UiTextRewriter {
public:
    UiTextRewriter(std::wstring_view text, const UiMessages& messages, UiLines lines)
        : rest_(text), messages_(messages), keepLines_(lines == UiLines::Kept)
    {
    }

    TranslatedUi Rewrite() &&
    {
        // A message filed under a string's line is the old wording of that string only when no string of the file
        // still has its source: otherwise the file was made before strings were added or moved, and the message
        // belongs to another string. So the texts of all strings are known before any is rewritten.
        const std::wstring_view text = rest_;
        collecting_ = true;
        Pass();
        collecting_ = false;
        rest_ = text;
        line_ = 1;
        lineOfLastString_ = 0;
        result_.text.clear();
        Pass();
        return std::move(result_);
    }

private:
    void Pass()
    {
        while (!rest_.empty()) {
            const std::wstring_view between = Take(rest_.find(L'<'));
            if (keepLines_)
                KeepLines(between);
            else
                std::ranges::remove_copy(between, std::back_inserter(result_.text), L'\n');

            const std::uint64_t line = line_;
            const std::wstring_view tag = Take(MarkupLength(rest_));
            if (IsTag(tag, L"<string") && !tag.ends_with(L"/>"))
                RewriteString(tag, line);
            else
                result_.text += tag;
        }
    }

    std::wstring_view Take(std::size_t length)
    {
        const std::wstring_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        line_ += static_cast<std::uint64_t>(std::ranges::count(taken, L'\n'));
        return taken;
    }

    bool IsOnLastLine() const { return LengthThrough(rest_, L"\n") == rest_.size(); }

    void RewriteString(std::wstring_view startTag, std::uint64_t line)
    {
        const std::wstring_view rawText = Take(rest_.find(L"</string"));
        const std::wstring_view endTag = Take(MarkupLength(rest_));
        const std::wstring text = startTag == kPlainStartTag ? JoinLines(rawText) : std::wstring(rawText);
        if (collecting_) {
            texts_.insert(text);
            return;
        }

        // A line holds one message, which belongs to the first string on it.
        const bool ownsLine = std::exchange(lineOfLastString_, line) != line;
        const bool translatable = IsTag(endTag, L"</string") && text.find(L'\n') == kNotFound &&
                                  startTag.find(L"notr=\"true\"") == kNotFound && !IsOnLastLine();

        const TSMessage* message = translatable ? FindBySource(text, AttributeOf(startTag, L"comment")) : nullptr;
        if (!message && translatable && ownsLine)
            message = FindByLine(line);
        result_.translatable += translatable ? 1 : 0;
        result_.translated += message ? 1 : 0;

        const std::wstring_view written = message ? std::wstring_view(message->translation) : text;
        if (message)
            result_.text.append(kPlainStartTag).append(message->translation);
        else
            result_.text.append(startTag).append(text);
        result_.text += endTag;
        if (keepLines_)
            surplusLines_ += std::ranges::count(written, L'\n') - std::ranges::count(rawText, L'\n');
    }

    /// Writes the text between two tags, less the line feeds that a string before it has written in excess, or with
    /// those that it gave up, so that the elements after it stay on their lines.
    void KeepLines(std::wstring_view between)
    {
        for (const wchar_t unit : between) {
            if (unit == L'\n' && surplusLines_ > 0)
                --surplusLines_;
            else
                result_.text += unit;
        }
        for (; surplusLines_ < 0; ++surplusLines_)
            result_.text += L'\n';
    }

    /// The message with this source and comment, else the first with this source, whatever its comment.
    const TSMessage* FindBySource(std::wstring_view source, std::wstring_view comment) const
    {
        const TSMessage* message = nullptr;
        if (!comment.empty())
            message = Find([&](const TSMessage& m) { return m.source == source && m.comment == comment; });
        return message ? message : Find([&](const TSMessage& m) { return m.source == source; });
    }

    template <typename Matches>
    const TSMessage* Find(Matches matches) const
    {
        if (messages_.located) {
            for (const auto& [line, message] : *messages_.located) {
                if (matches(message))
                    return &message;
            }
        }
        for (const std::span<const TSMessage> messages : messages_.unlocated) {
            if (const auto found = std::ranges::find_if(messages, matches); found != messages.end())
                return &*found;
        }
        return nullptr;
    }

    const TSMessage* FindByLine(std::uint64_t line) const
    {
        if (!messages_.located || !messages_.located->contains(line))
            return nullptr;
        const TSMessage& message = messages_.located->at(line);
        return texts_.contains(message.source) ? nullptr : &message;
    }

    std::wstring_view rest_;
    const UiMessages& messages_;
    TranslatedUi result_;
    std::uint64_t line_ = 1;
    std::uint64_t lineOfLastString_ = 0;
    bool collecting_ = false;
    bool keepLines_ = false;
    std::ptrdiff_t surplusLines_ = 0;
    std::unordered_set<std::wstring> texts_;
};

}  // namespace

std::wstring GetModuleNameFromUiPath(std::wstring_view path)
{
    const std::wstring_view below = path.substr(LengthThrough(path, L"teskresources\\"));
    const std::size_t end = below.find(L"\\ui");
    return std::wstring(below.substr(0, end == kNotFound ? 0 : end));
}

std::wstring GetLinguistFileName(std::wstring_view path)
{
    constexpr std::size_t kSuffixLength = 3;

    std::wstring_view name = path.substr(path.find_last_of(L"/\\") + 1);
    if (name.size() >= kSuffixLength)
        name.remove_suffix(kSuffixLength);
    return std::wstring(name);
}

bool UiMessages::IsEmpty() const
{
    return !located && std::ranges::all_of(unlocated, [](std::span<const TSMessage> pool) { return pool.empty(); });
}

TranslatedUi TranslateUiText(std::wstring_view text, const UiMessages& messages, UiLines lines)
{
    return UiTextRewriter(text, messages, lines).Rewrite();
}

std::wstring TranslateUiText(std::wstring_view text, const TSTranslationUnit::MessagesByLine& messages, UiLines lines)
{
    return TranslateUiText(text, UiMessages{.located = &messages}, lines).text;
}

}  // namespace TeskLib
