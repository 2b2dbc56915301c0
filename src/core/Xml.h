#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// Thrown for a text that is not well-formed XML.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlAttribute {
    std::wstring name;
    std::wstring value;
};

/// An element of a parsed document. Names compare exactly.
struct XmlElement {
    std::wstring name;
    std::wstring text;  ///< The first run of text that is not all white space: references resolved, nothing trimmed.
    std::vector<XmlAttribute> attributes;  ///< In document order.
    std::vector<XmlElement> children;      ///< In document order; elements only.

    /// The value of the first attribute with this name, or null.
    const std::wstring* FindAttribute(std::wstring_view attributeName) const;

    /// The first child with this name, or null.
    const XmlElement* FindChild(std::wstring_view childName) const;

    /// The first child with this name and every child after it, whatever its name.
    std::span<const XmlElement> ChildrenFrom(std::wstring_view childName) const;
};

constexpr int kMaxXmlDepth = 256;

/// Parses a document into a nameless element whose children are the top-level elements; an empty text has none.
/// Skips a byte-order mark. Throws XmlError on a syntax error and on nesting deeper than kMaxXmlDepth.
XmlElement ParseXml(std::wstring_view text);

/// The same for UTF-8 bytes; a name or value that is not valid UTF-8 is a syntax error.
XmlElement ParseXml(std::string utf8);

/// Like ParseXml, and also throws XmlError where the parser would let a fault through: an end tag that does not name
/// the element it closes, and an element that gives one attribute twice.
XmlElement ParseStrictXml(std::wstring_view text);

/// Like ParseXml, but a text that is not well-formed gives a document without elements.
XmlElement ParseXmlOrEmpty(std::wstring_view text);

}  // namespace TeskLib
