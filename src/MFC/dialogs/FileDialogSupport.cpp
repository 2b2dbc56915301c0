/*
 * Reads file type filters into pairs of description and patterns, and holds small helpers for
 * extensions and results. ReadFilter accepts both "Text|*.txt" pairs and loose pieces that mix
 * name and patterns, and chooses by IsValidFilter, while ParseFilterSpec takes strict pairs only.
 */
#include "MFC/dialogs/FileDialogSupport.h"

#include "core/Text.h"

#include <algorithm>

namespace TeskLib {

namespace {

using Pieces = std::vector<std::wstring>;

constexpr std::wstring_view kPatternStart = L"*.";
constexpr auto kNotFound = std::wstring_view::npos;

Pieces SplitFilter(std::wstring_view text)
{
    Pieces pieces = Split(text, L'|');
    std::erase(pieces, std::wstring());
    return pieces;
}

// A last piece without a partner is dropped, as is a pair with an empty half.
FileTypes WholePairs(const Pieces& pieces)
{
    FileTypes types;
    for (size_t second = 1; second < pieces.size(); second += 2) {
        if (!pieces[second - 1].empty() && !pieces[second].empty())
            types.push_back({pieces[second - 1], pieces[second]});
    }
    return types;
}

}  // namespace

bool IsValidFilter(std::wstring_view filter)
{
    if (filter.find(L'|') == kNotFound)
        return false;
    const Pieces pieces = SplitFilter(filter);
    for (size_t second = 1; second < pieces.size(); second += 2) {
        if (!Trimmed(pieces[second]).starts_with(kPatternStart))
            return false;
    }
    return true;
}

// "Images*.png&*.jpg" becomes "Images (*.png;*.jpg)" with the patterns "*.png;*.jpg". Pieces
// without "*." are skipped.
FileTypes ConvertFilter(std::wstring_view filter)
{
    FileTypes types;
    for (const std::wstring& piece : SplitFilter(filter)) {
        const size_t start = piece.find(kPatternStart);
        if (start == kNotFound)
            continue;
        std::wstring patterns(piece.substr(start));
        std::ranges::replace(patterns, L'&', L';');
        types.push_back({piece.substr(0, start) + L" (" + patterns + L")", patterns});
    }
    return types;
}

FileTypes ReadFilter(std::wstring_view filter)
{
    return IsValidFilter(filter) ? WholePairs(SplitFilter(filter)) : ConvertFilter(filter);
}

// Empty pieces keep their place here, so a blank half costs only its own pair and doesn't shift
// the later ones.
FileTypes ParseFilterSpec(std::wstring_view filter)
{
    return WholePairs(Split(filter, L'|'));
}

// Looks at the first type alone: "*.txt;*.log" gives "txt", and "*.*" gives nothing.
std::wstring GetDefaultExtension(const FileTypes& types)
{
    const size_t start = types.empty() ? kNotFound : types.front().patterns.find(kPatternStart);
    if (start == kNotFound)
        return {};
    const std::wstring rest = types.front().patterns.substr(start + kPatternStart.size());
    const std::wstring extension = rest.substr(0, rest.find(L';'));
    return extension == L"*" ? std::wstring() : extension;
}

// Keeps the dot. In "C:\a.b\c" a separator follows the last dot, so there is no extension.
std::wstring GetExtension(const zqkit::base_path<wchar_t>& path)
{
    const size_t dot = path.path.rfind(L'.');
    if (dot == kNotFound || path.path.find(path.separator, dot) != kNotFound)
        return {};
    return path.path.substr(dot);
}

bool AllowsSeveralFiles(FileDialogFlags flags)
{
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(FileDialogFlags::MultiSelect)) != 0;
}

std::vector<zqkit::base_path<wchar_t>> ToDialogResult(const std::vector<std::wstring>& paths)
{
    std::vector<zqkit::base_path<wchar_t>> result(paths.begin(), paths.end());
    if (result.empty())
        result.emplace_back();
    return result;
}

}  // namespace TeskLib
