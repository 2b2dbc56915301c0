#pragma once

#include <TeskLib/Event.h>

namespace TeskLib {

/// The library's code for a virtual key; UNKNOWN when it has none.
Event::Key VirtualKeyToEventKey(unsigned virtualKey);

}  // namespace TeskLib
