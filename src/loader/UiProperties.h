#pragma once

#include "core/Xml.h"
#include "loader/UiNode.h"

namespace TeskLib {

/// Stores the value of a "property" element in node; properties that the library does not know are ignored. Returns
/// false when a value that must be an integer is not one, and then says so in fault.
bool ReadProperty(const XmlElement& property, UINode& node, std::wstring& fault);

/// Why text, found in element, is not an integer, as a log would say it: "line 12: 'abc' is no number".
std::wstring DescribeNonInteger(const XmlElement& element, std::wstring_view text);

/// Stores the value of an "attribute" element in node.
void ReadAttribute(const XmlElement& attribute, UINode& node);

/// Stores an XML attribute of a "layout" element, such as its list of stretch factors, in node.
void ReadLayoutAttribute(const XmlAttribute& attribute, UINode& node);

}  // namespace TeskLib
