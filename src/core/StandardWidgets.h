#pragma once

namespace TeskLib {

/// Gives the object factory the class names of the library's own widgets. It is defined above all areas, so that the
/// core needs no widget's header.
void RegisterStandardWidgets();

}  // namespace TeskLib
