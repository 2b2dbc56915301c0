#pragma once

namespace TeskLib {

/// The roles of the buttons in a button box or a message box. The values are flags, so that a mask can name a set.
enum class StandardButton : unsigned {
    OK = 0x400,
    Yes = 0x4000,
    No = 0x10000,
    Abort = 0x40000,
    Retry = 0x80000,
    Ignore = 0x100000,
    Cancel = 0x400000,
    Reset = 0x4000000,
};

}  // namespace TeskLib
