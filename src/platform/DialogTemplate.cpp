/*
 * Rewrites dialog templates held in memory, in the layout that starts with DLGTEMPLATE.
 * CopyWithFont walks the three variable-length fields behind the header to find where the font
 * belongs, puts a size and a face name there and realigns the controls that follow.
 * ModifyTemplateStyle patches the header in place and also sets the font flag for that copy.
 */
#include "platform/DialogTemplate.h"

#include "MFC/platform/FontMetrics.h"

#include <TeskLib/platform/Gdi.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace TeskLib::Platform {

namespace {

constexpr WORD kOrdinalMark = 0xFFFF;

size_t AlignToDword(size_t offset)
{
    // Rounds up to a multiple of four: 30 becomes 32, and 32 stays 32.
    return (offset + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD);
}

/// The offset behind the name or the ordinal that starts at offset.
std::optional<size_t> SkipName(std::span<const BYTE> bytes, size_t offset)
{
    for (size_t at = offset; at + sizeof(WORD) <= bytes.size(); at += sizeof(WORD)) {
        const WORD unit = MAKEWORD(bytes[at], bytes[at + 1]);
        // A field that starts with this mark holds one ordinal word instead of a string, so it
        // takes four bytes. Further in, the same value is an ordinary character.
        if (at == offset && unit == kOrdinalMark && at + 2 * sizeof(WORD) <= bytes.size())
            return at + 2 * sizeof(WORD);
        if (unit == 0)
            return at + sizeof(WORD);
    }
    return std::nullopt;
}

/// The offset behind the menu, the class and the title, where the font belongs.
std::optional<size_t> FontOffset(std::span<const BYTE> bytes)
{
    // A template shorter than its header fails in the first SkipName, so whoever gets an offset
    // may read the whole header.
    std::optional<size_t> offset = sizeof(DLGTEMPLATE);
    for (int name = 0; name < 3 && offset; ++name)
        offset = SkipName(bytes, *offset);
    return offset;
}

void AppendWord(std::vector<BYTE>& bytes, WORD word)
{
    bytes.push_back(LOBYTE(word));
    bytes.push_back(HIBYTE(word));
}

void AppendDefaultFont(std::vector<BYTE>& bytes)
{
    const LOGFONTW font = GetLogFont(nullptr);
    const int points = PixelsToPoints(std::abs(font.lfHeight));
    AppendWord(bytes, static_cast<WORD>(points));
    // The view ends at the first null of the fixed array, so the terminator has to be appended
    // separately.
    for (const wchar_t unit : std::wstring_view(font.lfFaceName))
        AppendWord(bytes, unit);
    AppendWord(bytes, 0);
}

DLGTEMPLATE HeaderOf(std::span<const BYTE> bytes)
{
    DLGTEMPLATE header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

}  // namespace

std::vector<BYTE> CopyWithFont(std::span<const BYTE> dialogTemplate)
{
    const auto fontOffset = FontOffset(dialogTemplate);
    if (!fontOffset)
        return {};
    const DLGTEMPLATE header = HeaderOf(dialogTemplate);
    if (header.style & DS_SETFONT)
        return {dialogTemplate.begin(), dialogTemplate.end()};

    std::vector<BYTE> copy(dialogTemplate.begin(), dialogTemplate.begin() + *fontOffset);
    ModifyTemplateStyle(copy, 0, DS_SETFONT);
    AppendDefaultFont(copy);
    if (header.cdit > 0) {
        // Controls start on a DWORD boundary in the source and in the copy, but the font shifts
        // them, so each offset is aligned by itself. With three empty names the font belongs at
        // 24; "Arial" adds 2 + 12 bytes, and the controls move from 24 to 38, rounded up to 40.
        const size_t controls = AlignToDword(*fontOffset);
        if (controls >= dialogTemplate.size())
            return {};
        copy.resize(AlignToDword(copy.size()));
        copy.insert(copy.end(), dialogTemplate.begin() + controls, dialogTemplate.end());
    }
    return copy;
}

void ModifyTemplateStyle(std::span<BYTE> dialogTemplate, DWORD remove, DWORD add)
{
    if (dialogTemplate.size() < sizeof(DLGTEMPLATE))
        return;
    DLGTEMPLATE header = HeaderOf(dialogTemplate);
    header.style = (header.style & ~remove) | add;
    std::memcpy(dialogTemplate.data(), &header, sizeof header);
}

}  // namespace TeskLib::Platform
