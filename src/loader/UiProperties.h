#pragma once

#include "core/Xml.h"
#include "loader/UiNode.h"

namespace TeskLib {

/// Stores the value of a "property" element in node; properties that the library does not know are ignored. Returns
/// false when a value that must be an integer is not one.
bool ReadProperty(const XmlElement& property, UINode& node);

/// Stores the value of an "attribute" element in node.
void ReadAttribute(const XmlElement& attribute, UINode& node);

/// Stores an XML attribute of a "layout" element, such as its list of stretch factors, in node.
void ReadLayoutAttribute(const XmlAttribute& attribute, UINode& node);

}  // namespace TeskLib
