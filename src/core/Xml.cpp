#include "core/Xml.h"

#include "core/Utf.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace TeskLib {
namespace {

/// Measures nesting without recursion, ahead of the parser, which recurses once per level and has no limit of its
/// own. It has to split the text exactly as the parser does, up to the parser's first error.
class NestingScanner {
public:
    explicit NestingScanner(std::string_view text) : rest_(text) {}

    bool IsTooDeep()
    {
        int depth = 0;
        for (SkipPast("<"); !rest_.empty(); SkipPast("<")) {
            if (Take("?")) {
                SkipPast("?>");
            } else if (Take("!")) {
                SkipDeclaration();
            } else if (Take("/")) {
                SkipPast(">");
                --depth;
            } else if (depth >= kMaxXmlDepth) {
                return true;
            } else if (SkipStartTag()) {
                ++depth;
            }
        }
        return false;
    }

private:
    static constexpr std::string_view kWhiteSpace = " \t\r\n";

    void Skip(std::size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }

    bool Take(std::string_view start)
    {
        const bool found = rest_.starts_with(start);
        if (found)
            Skip(start.size());
        return found;
    }

    void SkipPast(std::string_view end)
    {
        Skip(rest_.find(end));
        Skip(end.size());
    }

    /// Skips past the next of the given characters and returns it, or 0 at the end of the text.
    char SkipPastAnyOf(std::string_view characters)
    {
        Skip(rest_.find_first_of(characters));
        const char found = rest_.empty() ? '\0' : rest_.front();
        Skip(1);
        return found;
    }

    void SkipDeclaration()
    {
        if (Take("--"))
            SkipPast("-->");
        else if (Take("[CDATA["))
            SkipPast("]]>");
        else if (Take("DOCTYPE") && rest_.find_first_of(kWhiteSpace) == 0)
            SkipDocumentType();
        else
            SkipPast(">");
    }

    void SkipDocumentType()
    {
        std::size_t brackets = 0;
        while (const char found = SkipPastAnyOf(brackets > 0 ? "[]" : "[>")) {
            if (found == '>')
                return;
            brackets = found == '[' ? brackets + 1 : brackets - 1;
        }
    }

    /// Returns whether the element has content. Names may hold quotes, so only a quote after '=' opens a value.
    bool SkipStartTag()
    {
        Skip(rest_.find_first_of(" \t\r\n/>?"));
        char found = SkipPastAnyOf("=/>");
        for (; found == '='; found = SkipPastAnyOf("=/>"))
            SkipPast(SkipPastAnyOf("\"'") == '"' ? "\"" : "'");
        return found == '>';
    }

    std::string_view rest_;
};

std::wstring Widen(const char* bytes, std::size_t size)
{
    auto text = FromUtf8({bytes, size});
    if (!text)
        throw XmlError("invalid UTF-8");
    return std::move(*text);
}

XmlElement Convert(const rapidxml::xml_node<char>& node)
{
    XmlElement element{Widen(node.name(), node.name_size()), Widen(node.value(), node.value_size()), {}, {}};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        element.attributes.push_back(
            {Widen(attribute->name(), attribute->name_size()), Widen(attribute->value(), attribute->value_size())});
    }
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element.children.push_back(Convert(*child));
    }
    return element;
}

template <int Flags>
XmlElement Parse(std::string utf8)
{
    if (NestingScanner(utf8).IsTooDeep())
        throw XmlError("elements are nested too deeply");

    // A document embeds a memory pool of 64 KiB, too much for a host's stack.
    const auto document = std::make_unique<rapidxml::xml_document<char>>();
    try {
        document->parse<Flags>(utf8.data());
    } catch (const rapidxml::parse_error& error) {
        throw XmlError(error.what());
    }
    return Convert(*document);
}

/// Recurses once per level, which the parse has bounded.
void RefuseRepeatedAttributes(const XmlElement& element)
{
    std::vector<std::wstring_view> names;
    names.reserve(element.attributes.size());
    for (const XmlAttribute& attribute : element.attributes)
        names.push_back(attribute.name);
    std::ranges::sort(names);
    if (std::ranges::adjacent_find(names) != names.end())
        throw XmlError("an attribute is given twice");
    for (const XmlElement& child : element.children)
        RefuseRepeatedAttributes(child);
}

}  // namespace

const std::wstring* XmlElement::FindAttribute(std::wstring_view attributeName) const
{
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const XmlElement* XmlElement::FindChild(std::wstring_view childName) const
{
    const auto found = ChildrenFrom(childName);
    return found.empty() ? nullptr : &found.front();
}

std::span<const XmlElement> XmlElement::ChildrenFrom(std::wstring_view childName) const
{
    return {std::ranges::find(children, childName, &XmlElement::name), children.end()};
}

XmlElement ParseXml(std::wstring_view text)
{
    // The parser's wide form classifies a character by its low byte alone, and so misreads most scripts.
    return ParseXml(ToUtf8(text));
}

XmlElement ParseXml(std::string utf8)
{
    return Parse<rapidxml::parse_default>(std::move(utf8));
}

XmlElement ParseStrictXml(std::wstring_view text)
{
    XmlElement document = Parse<rapidxml::parse_validate_closing_tags>(ToUtf8(text));
    RefuseRepeatedAttributes(document);
    return document;
}

XmlElement ParseXmlOrEmpty(std::wstring_view text)
{
    try {
        return ParseXml(text);
    } catch (const XmlError&) {
        return {};
    }
}

}  // namespace TeskLib
