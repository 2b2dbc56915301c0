/*
 * Builds the XML text of a dialog description from nested calls, each returning a finished piece
 * of it. The innermost calls run first, and their strings become the content of the outer ones, up
 * to Document, which adds the XML header and the root element. Nearly everything passes through
 * Element, which decides where lines break. The only state is the counter that numbers the
 * layouts.
 */
#include "support/Ui.h"

namespace TeskLib::Testing::Ui {

namespace {

// Nothing is escaped here or in Element, so names, values and texts must already be valid XML.
std::string Attribute(const std::string& name, const std::string& value)
{
    return ' ' + name + "=\"" + value + '"';
}

/// Each element ends its line, as in a designer's file: the translator works line by line.
std::string Element(const std::string& tag, const std::string& content, const std::string& attributes = {})
{
    // Only nested elements start on a new line. Plain text stays between its tags, as in
    // <width>5</width>, for a line break there would become part of the value.
    const std::string opening = '<' + tag + attributes + (content.starts_with('<') ? ">\n" : ">");
    return opening + content + "</" + tag + ">\n";
}

std::string Element(const std::string& tag, int value)
{
    return Element(tag, std::to_string(value));
}

std::string Layout(const std::string& className, const std::string& body)
{
    // Gives each layout of the program a name of its own. Inner layouts are built before the one
    // that holds them and get the lower numbers, and building the same form twice gives different
    // names.
    static int count = 0;
    return Element("layout", body,
                   Attribute("class", className) + Attribute("name", "layout" + std::to_string(++count)));
}

// Wraps each string in an element of its own, in the order given; an empty list yields an empty
// string.
std::string Each(const std::string& tag, std::initializer_list<std::string> contents)
{
    std::string text;
    for (const std::string& content : contents)
        text += Element(tag, content);
    return text;
}

}  // namespace

// The trailer follows the dialog's widget inside the root element, which is the place for the
// result of TabStops.
std::string Document(const std::string& body, const std::string& trailer)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           Element("ui", Element("class", "dialog") + Widget("QDialog", "dialog", body) + trailer,
                   Attribute("version", "4.0"));
}

std::string TabStops(std::initializer_list<std::string> names)
{
    return Element("tabstops", Each("tabstop", names));
}

std::string Widget(const std::string& className, const std::string& name, const std::string& body)
{
    return Element("widget", body, Attribute("class", className) + Attribute("name", name));
}

// The properties stand before the items, directly in the layout, and are not wrapped in an item.
std::string HBox(std::initializer_list<std::string> items, const std::string& properties)
{
    return Layout("QHBoxLayout", properties + Each("item", items));
}

std::string VBox(std::initializer_list<std::string> items, const std::string& properties)
{
    return Layout("QVBoxLayout", properties + Each("item", items));
}

// The body goes in as it is: unlike the items of HBox and VBox, its cells must already be item
// elements, as Cell makes them.
std::string Grid(const std::string& body)
{
    return Layout("QGridLayout", body);
}

std::string Cell(int row, int column, const std::string& content, int rowSpan, int columnSpan)
{
    return Element("item", content,
                   Attribute("row", std::to_string(row)) + Attribute("column", std::to_string(column)) +
                       Attribute("rowspan", std::to_string(rowSpan)) +
                       Attribute("colspan", std::to_string(columnSpan)));
}

// The type becomes the tag around the value: Bool("enabled", false) gives a property element named
// enabled that holds <bool>false</bool>.
std::string Property(const std::string& name, const std::string& type, const std::string& value)
{
    return Element("property", Element(type, value), Attribute("name", name));
}

std::string String(const std::string& name, const std::string& value)
{
    return Property(name, "string", value);
}

std::string Number(const std::string& name, int value)
{
    return Property(name, "number", std::to_string(value));
}

std::string Bool(const std::string& name, bool value)
{
    return Property(name, "bool", value ? "true" : "false");
}

std::string Enum(const std::string& name, const std::string& value)
{
    return Property(name, "enum", value);
}

std::string Set(const std::string& name, const std::string& value)
{
    return Property(name, "set", value);
}

std::string Size(const std::string& name, int width, int height)
{
    return Property(name, "size", Element("width", width) + Element("height", height));
}

std::string Text(const std::string& text)
{
    return String("text", text);
}

std::string Geometry(int x, int y, int width, int height)
{
    return Property("geometry", "rect",
                    Element("x", x) + Element("y", y) + Element("width", width) + Element("height", height));
}

// Equal minimum and maximum sizes leave a layout no room to stretch or shrink the widget.
std::string FixedSize(int width, int height)
{
    return Size("minimumSize", width, height) + Size("maximumSize", width, height);
}

// Does without Property, whose inner element cannot carry the two attributes needed here. Both
// stretch factors are 0.
std::string Policy(const std::string& horizontal, const std::string& vertical)
{
    return Element("property",
                   Element("sizepolicy", Element("horstretch", 0) + Element("verstretch", 0),
                           Attribute("hsizetype", horizontal) + Attribute("vsizetype", vertical)),
                   Attribute("name", "sizePolicy"));
}

// Five properties in a row, with one margin for all four sides, to be passed as the properties of
// HBox or VBox.
std::string Margins(int margin, int spacing)
{
    return Number("spacing", spacing) + Number("leftMargin", margin) + Number("topMargin", margin) +
           Number("rightMargin", margin) + Number("bottomMargin", margin);
}

}  // namespace TeskLib::Testing::Ui
