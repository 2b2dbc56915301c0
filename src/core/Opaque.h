#pragma once

namespace TeskLib {

/// A colour without its top byte, which holds transparency for the library but would select a palette in GDI.
constexpr unsigned long Opaque(unsigned long color)
{
    return color & 0xFFFFFF;
}

}  // namespace TeskLib
