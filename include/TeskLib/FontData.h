#pragma once

#include <string>

namespace TeskLib {

/// A font, or a change to one: widgets apply only the fields that are set. A flag is 1, 0 or kNotSet.
struct FontData {
    static constexpr int kNotSet = -1;

    std::wstring faceName;  ///< Empty when not set.
    double size = kNotSet;  ///< In points.
    int bold = kNotSet;
    int italic = kNotSet;
    int underline = kNotSet;
    int verticalOrSymbol = kNotSet;  ///< Whether the face is for vertical writing or holds symbols.
};

}  // namespace TeskLib
