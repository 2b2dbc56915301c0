#pragma once

#include <TeskLib/SkinManager.h>

#include <span>
#include <string_view>

namespace TeskLib {

/// Where a built-in skin takes the colour of one entry from.
struct ColorSource {
    enum class Kind { Constant, SystemColor, OtherEntry, NotLoaded };

    constexpr ColorSource(unsigned long sourceValue, Kind sourceKind = Kind::Constant)
        : value(sourceValue), kind(sourceKind)
    {
    }

    unsigned long value;  ///< A COLORREF, an index for GetSysColor or a Palette value, by kind.
    Kind kind;
};

/// One palette entry: its name and what each built-in skin puts into it.
struct PaletteRow {
    Palette role;
    std::wstring_view name;  ///< In the first name table; empty when no name reaches the entry.
    ColorSource light;
    ColorSource dark;
    ColorSource highContrast;

    std::wstring_view GetName(SkinMap map) const;
};

/// A row for every entry, in the order of Palette.
std::span<const PaletteRow> GetPaletteRows();

}  // namespace TeskLib
