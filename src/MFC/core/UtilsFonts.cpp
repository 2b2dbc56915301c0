/*
 * Lists the font families that GDI knows and holds a table of symbol font names. GetSystemFonts
 * passes a collector on its own stack to the enumeration callback through the LPARAM, which works
 * because the enumeration ends before the call returns. The callback appends one entry for each
 * accepted family, and the list is sorted by face name afterwards.
 */
#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Gdi.h>

#include <algorithm>
#include <set>

namespace TeskLib {

namespace {

struct FontCollector {
    std::vector<FontData>& fonts;
    bool filtered;
    std::set<std::wstring> families;  ///< Some systems report a family once for each of its character sets.
};

int SetOrNot(bool style)
{
    return style ? 1 : FontData::kNotSet;
}

int CALLBACK CollectFont(const LOGFONTW* face, const TEXTMETRICW* metrics, DWORD, LPARAM context)
{
    return Barrier([&] {
        auto& collector = *reinterpret_cast<FontCollector*>(context);
        // GDI puts an @ before the face name of a font's variant for vertical text.
        const bool verticalOrSymbol = face->lfFaceName[0] == L'@' || metrics->tmCharSet == SYMBOL_CHARSET;
        // The first report decides for a family, since its name is noted even when the filter then
        // rejects it.
        if (!collector.families.insert(face->lfFaceName).second || (collector.filtered && verticalOrSymbol))
            return;
        // A weight of 600 counts as bold, while 500 (FW_MEDIUM) gives kNotSet rather than 0.
        collector.fonts.push_back({.faceName = face->lfFaceName,
                                   .bold = SetOrNot(face->lfWeight > FW_MEDIUM),
                                   .italic = SetOrNot(face->lfItalic != 0),
                                   .underline = SetOrNot(face->lfUnderline != 0),
                                   .verticalOrSymbol = verticalOrSymbol ? 1 : 0});
    });
}

}  // namespace

// clang-format off
std::vector<std::wstring> TeskLibUtils::symbol_fonts = {
    L"Apple Braille", L"Apple Color Emoji", L"Apple LiGothic Medium", L"Apple LiSung Light", L"AppleMyungjo",
    L"Apple Symbols", L"AppleGothic", L"Dingbats", L"Keyboard", L"LastResort", L"Osaka", L"Bodoni Ornaments",
    L"SF Symbols", L"DejaVu Sans", L"FontAwesome", L"Material Design Icons", L"OpenSymbol", L"Symbola",
    L"Arial Unicode MS", L"Segoe UI Symbol", L"Wingdings", L"Wingdings 2", L"Wingdings 3", L"Webdings", L"Symbol",
    L"Bookshelf Symbol 7", L"ZWAdobeF", L"MS Outlook", L"MS Reference Specialty", L"MT Extra", L"Marlett",
    L"Hoefler Text Ornaments", L"Cambria Math", L"Candid"};
// clang-format on

bool TeskLibUtils::GetSystemFonts(std::vector<FontData>& fonts, bool filtered)
{
    FontCollector collector{fonts, filtered};
    // The result is the callback's last return value, so a callback that returns 0 both stops the
    // enumeration and makes this function return false.
    const int result = ::EnumFontFamiliesW(CClientDC(), nullptr, CollectFont, reinterpret_cast<LPARAM>(&collector));
    // Entries that the caller had in the list already stay there and are sorted along with the new
    // ones.
    std::ranges::sort(fonts, {}, &FontData::faceName);
    return result != 0;
}

}  // namespace TeskLib
