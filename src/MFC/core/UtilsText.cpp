/*
 * Holds the text helpers: direction marks for right-to-left interfaces, path detection, mnemonic
 * removal and the parsing of Qt enum names. Some return a new string and others change their
 * argument in place. The two RemoveSimpleAmpersand overloads treat a doubled ampersand
 * differently, so one cannot stand in for the other.
 */
#include <TeskLib/TeskLibUtils.h>

#include "core/ReadingDirection.h"
#include "core/Text.h"

#include <TeskLib/platform/CString.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string_view>

namespace TeskLib {

namespace {

constexpr wchar_t kLtrEmbedding = L'\u202A';
constexpr wchar_t kRtlEmbedding = L'\u202B';
constexpr wchar_t kPopEmbedding = L'\u202C';
constexpr std::wstring_view kBidiControls = L"\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069";

std::wstring Embed(const std::wstring& text, wchar_t embedding)
{
    // Text that starts with either embedding stays as it is, so repeated wrapping does not nest,
    // and WrapRtl does not turn text that WrapLtr has wrapped.
    if (text.empty() || !IsRightToLeft() || text.front() == kLtrEmbedding || text.front() == kRtlEmbedding)
        return text;
    // The closing mark ends the embedding, so that text appended later keeps its own direction.
    return embedding + text + kPopEmbedding;
}

/// "Qt::AlignmentFlag::AlignLeft" becomes "Qt::AlignLeft".
std::wstring WithoutInnerScopes(std::wstring_view name)
{
    std::wstring result(name);
    // With a single scope both searches find the same place, and nothing is erased.
    if (const size_t first = result.find(L"::"); first != std::wstring::npos)
        result.erase(first, result.rfind(L"::") - first);
    return result;
}

}  // namespace

std::wstring TeskLibUtils::WrapRtl(const std::wstring& text)
{
    return Embed(text, kRtlEmbedding);
}

std::wstring TeskLibUtils::WrapLtr(const std::wstring& text)
{
    return Embed(text, kLtrEmbedding);
}

std::wstring TeskLibUtils::RemoveBidiControlChars(const std::wstring& text)
{
    std::wstring result = text;
    std::erase_if(result, [](wchar_t unit) { return kBidiControls.find(unit) != std::wstring_view::npos; });
    return result;
}

bool TeskLibUtils::LooksLikePath(const std::wstring& text)
{
    const auto contains = [&](const wchar_t* anyOf) { return text.find_first_of(anyOf) != std::wstring::npos; };
    // A letter and a colon are enough, so "C:" alone counts as a path.
    const bool hasDrive = text.size() >= 2 && std::iswalpha(text[0]) && text[1] == L':';
    if (hasDrive || contains(L"\\/"))
        return true;
    if (!contains(L".") || contains(L" "))
        return false;

    constexpr double kAsciiShareOfFileName = 0.6;
    const size_t ascii = std::ranges::count_if(text, [](wchar_t unit) { return unit < 128; });
    // Only text with a dot and no space gets here. The limit is rounded down and must be exceeded:
    // of 10 units, 7 must be ASCII.
    return ascii > static_cast<size_t>(static_cast<double>(text.size()) * kAsciiShareOfFileName);
}

void TeskLibUtils::RemoveSimpleAmpersand(std::wstring& text)
{
    // A pair shrinks to one: in "A&&B" the first stays because another follows, then the second
    // goes because B follows, which leaves "A&B". An ampersand at the very end is followed by the
    // terminating null and is erased too.
    for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 1)) {
        if (text[at + 1] != L'&')
            text.erase(at, 1);
    }
}

void TeskLibUtils::RemoveSimpleAmpersand(Platform::CString& text)
{
    // Here a pair stays whole: "A&&B" is unchanged because the search jumps over both, while
    // "&File" becomes "File".
    for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at)) {
        if (text[at + 1] == L'&')
            at += 2;
        else
            text.erase(at, 1);
    }
}

void TeskLibUtils::Trim(std::wstring& text)
{
    text = std::wstring(Trimmed(text));
}

void TeskLibUtils::CleanCRLFInside(std::wstring& text)
{
    text = FoldLineBreaks(text);
}

std::vector<std::wstring> TeskLibUtils::SplitWString(const std::wstring& text, wchar_t delimiter)
{
    return Split(text, delimiter);
}

std::wstring TeskLibUtils::NormalizeQtEnum(const std::wstring& value)
{
    std::wstring result;
    std::set<std::wstring> taken;
    for (const std::wstring& piece : Split(value, L'|')) {
        const std::wstring name = WithoutInnerScopes(Trimmed(piece));
        // Duplicates are compared after shortening, and the first keeps its place:
        // "Qt::AlignmentFlag::AlignLeft|Qt::AlignLeft|Qt::AlignTop" gives
        // "Qt::AlignLeft|Qt::AlignTop".
        if (name.empty() || !taken.insert(name).second)
            continue;
        if (!result.empty())
            result += L'|';
        result += name;
    }
    return result;
}

SizePolicy::Policy TeskLibUtils::PropertyToSizePolicy(const std::wstring& text)
{
    using enum SizePolicy::Policy;
    // A name comes before the names that it contains.
    static constexpr std::pair<std::wstring_view, SizePolicy::Policy> kNames[] = {
        {L"Fixed", Fixed},         {L"MinimumExpanding", MinimumExpanding},
        {L"Minimum", Minimum},     {L"Maximum", Maximum},
        {L"Preferred", Preferred}, {L"Expanding", Expanding},
        {L"Ignored", Ignored}};
    for (const auto& [name, policy] : kNames) {
        // The name may stand anywhere in the text, so a scope before it does no harm, but its case
        // must match.
        if (text.find(name) != std::wstring::npos)
            return policy;
    }
    // Empty or unknown text ends here.
    return Fixed;
}

}  // namespace TeskLib
