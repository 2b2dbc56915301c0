/*
 * Turns the text of a dialog document into a tree of nodes and a list of tab stops, without making
 * a widget. The readers for widgets and layouts call each other down the element tree, and each
 * finished child is moved into its parent. A refused element makes its reader return nothing,
 * which the callers pass up until the whole tree is dropped. Too many widgets end the reading by
 * an exception instead. One running count spans the document, and each node takes from it the
 * number of widgets inside.
 */
#include "loader/UiLoader.h"

#include "core/Text.h"
#include "core/Xml.h"
#include "loader/UiProperties.h"

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace TeskLib {

namespace {

// An empty child means that its reader failed, so false here stops the parent too. A child without
// an item around it keeps the default cell.
bool Attach(std::optional<UINode> child, UINode& parent, UiCell cell = {})
{
    if (!child)
        return false;
    child->cell = cell;
    parent.children.push_back(std::move(*child));
    return true;
}

UINode NamedNode(const XmlElement& element)
{
    UINode node;
    if (const std::wstring* className = element.FindAttribute(L"class"))
        node.className = *className;
    else if (element.name == L"spacer")
        node.className = element.name;
    if (const std::wstring* name = element.FindAttribute(L"name"))
        node.name = *name;
    node.line = element.line;
    return node;
}

/// The widgets that a node makes by itself: a button box also makes its standard buttons.
int WidgetsOf(const UINode& node)
{
    if (node.className != L"QDialogButtonBox")
        return 1;
    // Each set bit is one button, so two bits make three widgets with the box itself.
    return 1 + std::popcount(static_cast<unsigned>(node.Integer(UiSlot::StandardButtons).value_or(0)));
}

/// Reads the nodes of one document, and counts the widgets that they would make.
class ModelReader {
public:
    // These call each other once per level of the document, whose depth ParseXml has bounded.
    std::optional<UINode> ReadWidget(const XmlElement& element)
    {
        const int before = widgets_;
        UINode node = NamedNode(element);
        for (const XmlElement& child : element.children) {
            if (child.name == L"attribute")
                ReadAttribute(child, node);
            else if (!(child.name == L"item" ? ReadWidgetItem(child, node) : ReadCommonChild(child, node)))
                return std::nullopt;
        }
        // Taken before the node itself is counted, so it covers only what lies inside. For a
        // dialog with two plain widgets the count runs from -1 to 1, which gives 2.
        node.widgetsInside = widgets_ - before;
        // This must follow the children, as a button box's buttons are known only once its
        // properties are read. Spacers come through here too but do not count.
        if (element.name == L"widget")
            Count(WidgetsOf(node));
        return node;
    }

    /// Why the document fails, when it does.
    std::wstring fault;

private:
    UiCell ReadItemPosition(const XmlElement& item)
    {
        const auto read = [&](std::wstring_view name, int absent) {
            const std::wstring* text = item.FindAttribute(name);
            if (text && !IsInteger(*text))
                fault = DescribeNonInteger(item, *text);
            return text ? ToInteger(*text) : absent;
        };
        return {read(L"row", 0), read(L"column", 0), read(L"rowspan", 1), read(L"colspan", 1), item.line};
    }

    bool ReadWidgetItem(const XmlElement& item, UINode& node)
    {
        const XmlElement* property = item.FindChild(L"property");
        const XmlAttribute* first = property && !property->attributes.empty() ? &property->attributes.front() : nullptr;
        const XmlElement* text = property ? property->FindChild(L"string") : nullptr;
        // The order matters: the name attribute must be the property's first, and an item with no
        // property at all fails too.
        if (!first || first->name != L"name" || first->value != L"text" || !text) {
            fault = L"line " + std::to_wstring(item.line) + L": an item whose first property is not its text";
            return false;
        }
        node.items.push_back(text->text);
        return true;
    }

    std::optional<UINode> ReadLayout(const XmlElement& element)
    {
        const int before = widgets_;
        UINode node = NamedNode(element);
        for (const XmlAttribute& attribute : element.attributes)
            ReadLayoutAttribute(attribute, node);

        std::span<const XmlElement> children = element.children;
        // Existing files are laid out without a widget or layout that stands first and outside an item.
        if (!children.empty() && children.front().name != L"property" && children.front().name != L"item")
            children = children.subspan(1);
        // A child skipped above is never read, so its widgets are not counted either. A widget
        // outside an item further on is read as usual.
        for (const XmlElement& child : children) {
            if (!(child.name == L"item" ? ReadLayoutItem(child, node) : ReadCommonChild(child, node)))
                return std::nullopt;
        }
        node.widgetsInside = widgets_ - before;
        return node;
    }

    bool ReadLayoutItem(const XmlElement& item, UINode& layout)
    {
        // An empty item is valid and adds nothing. Of several children only the first is read, and
        // content of another kind is passed over.
        if (item.children.empty())
            return true;
        const XmlElement& content = item.children.front();
        if (content.name == L"widget" || content.name == L"spacer")
            return Attach(ReadWidget(content), layout, ReadItemPosition(item));
        if (content.name == L"layout")
            return Attach(ReadLayout(content), layout, ReadItemPosition(item));
        return true;
    }

    /// The children that mean the same in a widget and in a layout.
    bool ReadCommonChild(const XmlElement& child, UINode& node)
    {
        if (child.name == L"property")
            return ReadProperty(child, node, fault);
        if (child.name == L"widget")
            return Attach(ReadWidget(child), node);
        if (child.name == L"layout")
            return Attach(ReadLayout(child), node);
        return true;
    }

    void Count(int widgets)
    {
        widgets_ += widgets;
        if (widgets_ > kMaxWidgetsOfDocument) {
            fault = L"more than " + WithThousands(kMaxWidgetsOfDocument) + L" widgets";
            throw std::length_error("The document makes too many widgets.");
        }
    }

    int widgets_ = -1;  ///< The root makes the dialog itself.
};

}  // namespace

bool UILoader::Parse(std::wstring_view text)
{
    const XmlElement document = ParseXml(text);
    const XmlElement* ui = document.FindChild(L"ui");
    const XmlElement* dialog = ui ? ui->FindChild(L"widget") : nullptr;
    if (!dialog) {
        fault = ui ? L"the \"ui\" element holds no \"widget\"" : L"there is no \"ui\" element";
        return false;
    }

    ModelReader reader;
    try {
        root = reader.ReadWidget(*dialog);
    } catch (...) {
        // The reader ends with this call, so its fault is saved before the exception goes on.
        fault = std::move(reader.fault);
        throw;
    }
    // The result below says only that a dialog element was found; refused content shows as an
    // empty root.
    fault = std::move(reader.fault);
    if (const XmlElement* list = ui->FindChild(L"tabstops")) {
        for (const XmlElement& stop : list->children) {
            if (stop.name == L"tabstop" && !stop.text.empty())
                tabStops.push_back(stop.text);
        }
    }
    return true;
}

}  // namespace TeskLib
