/*
 * Turns the layout nodes of a UI document into layout objects and fills them. A node's class name
 * picks the layout, whose spacing, margins and size constraint are set before the builder adds its
 * children; the stretch and minimum size lists follow once the children are in. Lengths from the
 * document are scaled on the way, while stretches are passed on as they stand. Spacers and other
 * items enter through one function, which turns a refused grid cell into an error that names the
 * document's line.
 */
#include "MFC/loader/LayoutNodes.h"

#include "MFC/loader/UiValues.h"
#include "layout/BoxLayout.h"
#include "layout/GridLayout.h"

#include "core/Text.h"
#include "core/Utf.h"

#include <TeskLib/Exception.h>
#include <TeskLib/TeskLibUtils.h>

#include <stdexcept>

namespace TeskLib {

namespace {

constexpr std::pair<std::wstring_view, SizeConstraint> kConstraintNames[] = {
    {L"QLayout::SetNoConstraint", SizeConstraint::SetNoConstraint},
    {L"QLayout::SetMinimumSize", SizeConstraint::SetMinimumSize},
    {L"QLayout::SetFixedSize", SizeConstraint::SetFixedSize},
    {L"QLayout::SetMaximumSize", SizeConstraint::SetMaximumSize},
    {L"QLayout::SetMinAndMaxSize", SizeConstraint::SetMinAndMaxSize},
};

SizeConstraint ReadSizeConstraint(const UINode& node)
{
    const std::wstring text = EnumValue(node, UiSlot::SizeConstraint);
    for (const auto& [name, constraint] : kConstraintNames) {
        // A missing property gives an empty text, in which no name is found, so the default
        // constraint is returned. No name in the table contains another, so their order does not
        // matter.
        if (text.find(name) != std::wstring::npos)
            return constraint;
    }
    return SizeConstraint::SetDefaultConstraint;
}

// Each side falls back by itself: a node that gives just a left margin keeps the other three
// defaults. The defaults are taken as they are, without scaling.
LayoutMargins ReadMargins(const UINode& node, const LayoutMargins& defaults)
{
    return {.left = ScaledLength(node, UiSlot::LeftMargin).value_or(defaults.left),
            .top = ScaledLength(node, UiSlot::TopMargin).value_or(defaults.top),
            .right = ScaledLength(node, UiSlot::RightMargin).value_or(defaults.right),
            .bottom = ScaledLength(node, UiSlot::BottomMargin).value_or(defaults.bottom)};
}

// Passes each value on with its place in the list: a list of 1, 0 and 2 sets index 0 to 1, index 1
// to 0 and index 2 to 2.
template <typename Apply>
void ForEachListed(const UINode& node, UiSlot slot, Apply apply)
{
    int index = 0;
    for (const int value : node.IntegerList(slot))
        apply(index++, value);
}

}  // namespace

// Null means that the node is no layout, not that something failed; the builder then tries it as a
// widget and as a spacer.
std::unique_ptr<Layout> MakeLayout(const UINode& node)
{
    if (node.className == L"QHBoxLayout")
        return std::make_unique<HBoxLayout>();
    if (node.className == L"QVBoxLayout")
        return std::make_unique<VBoxLayout>();
    if (node.className == L"QGridLayout")
        return std::make_unique<GridLayout>();
    return nullptr;
}

void ApplyLayoutProperties(const UINode& node, Layout& layout)
{
    if (const auto spacing = ScaledLength(node, UiSlot::Spacing))
        layout.SetSpacing(*spacing);
    // The defaults are stored too, so that a dialog keeps its margins when it is merged into another.
    layout.SetContentsMargins(ReadMargins(node, layout.GetContentsMargins()));
    // These come after SetSpacing, so that the spacing of one direction is the last to be set.
    if (auto* grid = dynamic_cast<GridLayout*>(&layout)) {
        if (const auto spacing = ScaledLength(node, UiSlot::VerticalSpacing))
            grid->SetVerticalSpacing(*spacing);
        if (const auto spacing = ScaledLength(node, UiSlot::HorizontalSpacing))
            grid->SetHorizontalSpacing(*spacing);
    }
    layout.SetSizeConstraint(ReadSizeConstraint(node));
}

void ApplyLayoutLists(const UINode& node, Layout& layout)
{
    if (auto* box = dynamic_cast<BoxLayout*>(&layout)) {
        ForEachListed(node, UiSlot::Stretch, [&](int index, int stretch) { box->SetStretch(index, stretch); });
    } else if (auto* grid = dynamic_cast<GridLayout*>(&layout)) {
        ForEachListed(node, UiSlot::RowStretch, [&](int row, int stretch) { grid->SetRowStretch(row, stretch); });
        ForEachListed(node, UiSlot::ColumnStretch,
                      [&](int column, int stretch) { grid->SetColumnStretch(column, stretch); });
        // Minimum sizes are lengths and need scaling, unlike the stretches above.
        ForEachListed(node, UiSlot::RowMinimumHeight,
                      [&](int row, int height) { grid->SetRowMinimumHeight(row, ScaledLength(height)); });
        ForEachListed(node, UiSlot::ColumnMinimumWidth,
                      [&](int column, int width) { grid->SetColumnMinimumWidth(column, ScaledLength(width)); });
    }
}

// Null for a node that lacks a width or a height; the builder then places nothing.
std::unique_ptr<LayoutItem> MakeSpacer(const UINode& node, const UINode& layoutNode)
{
    if (!node.Has(UiSlot::Width) || !node.Has(UiSlot::Height))
        return nullptr;

    using Policy = SizePolicy::Policy;
    const Policy along = node.Has(UiSlot::SizeType) ? TeskLibUtils::PropertyToSizePolicy(node.Text(UiSlot::SizeType))
                                                    : Policy::Expanding;
    // Inside a QVBoxLayout a spacer counts as vertical whatever its orientation says. Without a
    // size type it then gets Minimum across and Expanding down; a horizontal one gets the reverse.
    const bool vertical = IsVertical(node) || layoutNode.className == L"QVBoxLayout";
    return std::make_unique<SpacerItem>(*ScaledLength(node, UiSlot::Width), *ScaledLength(node, UiSlot::Height),
                                        vertical ? Policy::Minimum : along, vertical ? along : Policy::Minimum);
}

void AddToLayout(Layout& layout, std::unique_ptr<LayoutItem> item, const UiCell& cell)
{
    auto* grid = dynamic_cast<GridLayout*>(&layout);
    // Layouts other than grids take their items in the order of the calls and ignore the cell.
    if (!grid) {
        layout.AddItem(std::move(item));
        return;
    }
    try {
        grid->AddItemAt(std::move(item), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    } catch (const OrlaneUIException&) {
        const std::wstring where = L"line " + std::to_wstring(cell.line) + L": a grid item in row " +
                                   std::to_wstring(cell.row) + L", column " + std::to_wstring(cell.column);
        throw std::invalid_argument(ToUtf8(
            where + (cell.row < 0 || cell.column < 0
                         ? L", which cannot be negative"
                         : L", which makes its grid larger than " + WithThousands(GridLayout::kMaxCells) + L" cells")));
    }
}

}  // namespace TeskLib
