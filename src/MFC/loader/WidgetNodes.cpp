#include "MFC/loader/WidgetNodes.h"

#include "MFC/core/BaseImplMFC.h"
#include "MFC/loader/LayoutNodes.h"
#include "MFC/loader/UiValues.h"
#include "core/Dpi.h"
#include "core/Text.h"
#include "core/Utf.h"
#include "layout/GridLayout.h"
#include "layout/ScrollAreaItem.h"
#include "layout/WidgetItem.h"

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Exception.h>
#include <TeskLib/ObjectFactory.h>

#include <stdexcept>

namespace TeskLib {

namespace {

using GuiType = BaseGUIObject::GuiType;

/// One line of a document can make a grid that takes megabytes, so all grids together have a limit too.
constexpr int kMaxCellsOfDocument = 10 * GridLayout::kMaxCells;

/// What a node is built into.
struct Parent {
    const UINode* node;     ///< Null directly below the root.
    BaseGUIObject& widget;  ///< The nearest widget above, which may be the dialog.
    Layout* layout;         ///< Null unless node is a layout.

    bool IsDialog() const { return widget.Type() == GuiType::Dialog; }
    BaseImplMFC& Impl() const { return *BaseImplMFC::Of(&widget); }
};

/// Where the positions of the children count from, in the units of the document.
CPoint OriginIn(const Parent& parent)
{
    if (parent.IsDialog())
        return {};
    if (parent.widget.Type() == GuiType::ChildDialog)
        return {Scaled(1), Scaled(1)};
    const RECT& rect = parent.Impl().GetCreateInfo().rect;
    return {Unscaled(rect.left), Unscaled(rect.top)};
}

/// A width or height, which a node without one takes from its parent.
std::optional<int> Extent(const UINode& node, const Parent& parent, UiSlot slot)
{
    if (node.Has(slot) || !parent.node)
        return node.Integer(slot);
    return parent.node->Integer(slot).value_or(0);
}

/// In device pixels; empty for a widget that the document does not place.
RECT InitialRect(const UINode& node, const Parent& parent)
{
    const CPoint origin = OriginIn(parent);
    const long long x = static_cast<long long>(origin.x) + node.Integer(UiSlot::X).value_or(0);
    const long long y = static_cast<long long>(origin.y) + node.Integer(UiSlot::Y).value_or(0);
    const std::optional<int> width = Extent(node, parent, UiSlot::Width);
    const std::optional<int> height = Extent(node, parent, UiSlot::Height);
    const bool positioned = (node.Has(UiSlot::X) || origin.x != 0) && (node.Has(UiSlot::Y) || origin.y != 0);
    if (!positioned || !width || !height)
        return {};
    return {ScaledLength(x), ScaledLength(y), ScaledLength(x + *width), ScaledLength(y + *height)};
}

const std::wstring& Caption(const UINode& node)
{
    if (node.className == L"QGroupBox")
        return node.Text(UiSlot::Title);
    return node.Text(node.Text(UiSlot::Text).empty() ? UiSlot::PageTitle : UiSlot::Text);
}

/// The name of the widget whose window is to be the parent of the node's; empty for the dialog's.
std::wstring ParentWindowName(const UINode& node, const Parent& parent)
{
    // The dialog's name is its title, which a widget may happen to be called too.
    if (parent.IsDialog())
        return {};
    const GuiType type = parent.widget.Type();
    const bool isPage = node.className == L"QWidget" && (type == GuiType::TabView || type == GuiType::Splitter);
    const bool isSibling = isPage || type == GuiType::GroupBox;
    return isSibling ? parent.Impl().GetCreateInfo().parentName : parent.widget.GetName();
}

void FillCreateInfo(const UINode& node, const Parent& parent, WidgetCreateInfo& info)
{
    info.text = Caption(node);
    info.parentName = ParentWindowName(node, parent);
    info.ownerName = parent.node ? parent.node->name : std::wstring();
    info.rect = InitialRect(node, parent);
    info.style = (info.style | ClassStyleBits(node)) & ~RefusedStyleBits(node);
    info.buddy = node.Text(UiSlot::Buddy);
    info.items = node.items;
    // These hold their values as 32-bit integers, and would clamp a larger one without a word.
    const bool integral =
        node.className == L"QSpinBox" || node.className == L"QSlider" || node.className == L"QScrollBar";
    const auto read = [&](UiSlot slot) { return integral ? node.RealIn32Bits(slot) : node.Real(slot); };
    info.value = read(UiSlot::Value);
    info.minimum = read(UiSlot::Minimum);
    info.maximum = read(UiSlot::Maximum);
    info.isDefault = node.className == L"QPushButton" && node.Text(UiSlot::Default) == L"true";
}

class NodeBuilder {
public:
    explicit NodeBuilder(DialogContents& contents) : contents_(contents) {}

    void BuildChildren(const UINode& node, const Parent& parent)
    {
        for (const UINode& child : node.children)
            BuildNode(child, child.cell, parent);
    }

    ButtonGroups TakeButtonGroups() { return std::move(buttonGroups_); }

private:
    void BuildNode(const UINode& node, const UiCell& cell, const Parent& parent)
    {
        if (auto layout = MakeLayout(node))
            BuildLayoutNode(node, std::move(layout), cell, parent);
        else if (const auto widget = TeskLibObjectFactory::Instance().Create(NarrowName(node.className)))
            BuildWidgetNode(node, widget, cell, parent);
        else if (node.className == L"spacer")
            BuildSpacerNode(node, cell, parent);
        else
            contents_.leftOut.push_back(DescribeLeftOut(node));
    }

    /// A dialog that opens emptier than its file would otherwise give no hint of why.
    static std::wstring DescribeLeftOut(const UINode& node)
    {
        std::wstring text = L"the " + (node.className.empty() ? L"element without a class" : node.className) + L" \"" +
                            node.name + L"\" is left out";
        if (node.widgetsInside == 1)
            text += L", and the widget in it";
        else if (node.widgetsInside > 1)
            text += L", and the " + std::to_wstring(node.widgetsInside) + L" widgets in it";
        return text + L", since the library makes no " + (node.className.empty() ? L"such element" : node.className);
    }

    void BuildLayoutNode(const UINode& node, std::unique_ptr<Layout> owned, const UiCell& cell, const Parent& parent)
    {
        Layout& layout = *owned;
        if (parent.layout)
            Place(*parent.layout, std::move(owned), cell);
        else if (!parent.Impl().TopLayout())
            parent.Impl().SetTopLayout(std::move(owned));
        else
            return;  // A widget has room for one layout.
        ApplyLayoutProperties(node, layout);
        BuildChildren(node, {&node, parent.widget, &layout});
        ApplyLayoutLists(node, layout);
        CountCells(layout);
    }

    void CountCells(const Layout& layout)
    {
        if (const auto* grid = dynamic_cast<const GridLayout*>(&layout))
            cellCount_ += grid->CellCount();
        if (cellCount_ > kMaxCellsOfDocument)
            throw std::invalid_argument(
                ToUtf8(L"the grid layouts hold more than " + WithThousands(kMaxCellsOfDocument) + L" cells"));
    }

    void BuildSpacerNode(const UINode& node, const UiCell& cell, const Parent& parent)
    {
        if (auto spacer = parent.layout ? MakeSpacer(node, *parent.node) : nullptr)
            Place(*parent.layout, std::move(spacer), cell);
    }

    void BuildWidgetNode(const UINode& node, const std::shared_ptr<BaseGUIObject>& widget, const UiCell& cell,
                         const Parent& parent)
    {
        if (widget->Type() == GuiType::ScrollArea) {
            // The whole dialog scrolls instead, and the content takes the place of the area. The layouts around count
            // it with the area's own least size, so that the dialog can be made as small as what lies outside.
            contents_.scrollable = true;
            for (const UINode& child : node.children) {
                if (parent.layout)
                    areaLeast_ = Size(ScaledLength(node, UiSlot::MinWidth).value_or(0),
                                      ScaledLength(node, UiSlot::MinHeight).value_or(0));
                BuildNode(child, cell, parent);
                areaLeast_.reset();
            }
            return;
        }

        // A host may have registered a class that has nothing to make a window with.
        BaseImplMFC* impl = BaseImplMFC::Of(widget.get());
        if (!impl)
            return;
        widget->SetName(node.name);
        impl->inheritsParentSkin = false;
        FillCreateInfo(node, parent, impl->GetCreateInfo());
        ApplySizeLimits(node, *widget);
        if (const auto policy = ReadSizePolicy(node))
            widget->SetSizePolicy(*policy);
        if (const std::wstring& group = node.Text(UiSlot::ButtonGroup); !group.empty())
            buttonGroups_.emplace(widget.get(), group);
        contents_.elements.push_back({node.name, widget});

        if (parent.layout)
            Place(*parent.layout, std::make_unique<WidgetItemV2>(*widget, parent.layout), cell);
        impl->SetParentObject(&parent.widget);
        parent.Impl().AdoptUiChild(widget);
        impl->ApplyUiSettings(ReadUiSettings(node));
        BuildChildren(node, {&node, *widget, nullptr});
    }

    /// The item of a scroll area's content stands for the area.
    void Place(Layout& layout, std::unique_ptr<LayoutItem> item, const UiCell& cell)
    {
        if (const auto least = std::exchange(areaLeast_, std::nullopt))
            item = std::make_unique<ScrollAreaItem>(std::move(item), *least);
        AddToLayout(layout, std::move(item), cell);
    }

    DialogContents& contents_;
    ButtonGroups buttonGroups_;
    std::optional<Size> areaLeast_;  ///< Of the scroll area whose content is to be placed next.
    int cellCount_ = 0;
};

}  // namespace

ButtonGroups BuildChildren(const UINode& root, BaseGUIObject& dialog, DialogContents& contents)
{
    NodeBuilder builder(contents);
    builder.BuildChildren(root, {nullptr, dialog, nullptr});
    return builder.TakeButtonGroups();
}

void ApplySizeLimits(const UINode& node, BaseGUIObject& widget)
{
    BaseImplMFC::Of(&widget)->SetGivenLimits({.minimumWidth = ScaledLength(node, UiSlot::MinWidth),
                                              .minimumHeight = ScaledLength(node, UiSlot::MinHeight),
                                              .maximumWidth = ScaledLength(node, UiSlot::MaxWidth),
                                              .maximumHeight = ScaledLength(node, UiSlot::MaxHeight)});
}

}  // namespace TeskLib
