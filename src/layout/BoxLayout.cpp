#include "layout/BoxLayout.h"

#include "layout/ItemDemand.h"

#include <algorithm>
#include <utility>

namespace TeskLib {
namespace {

/// Adds an item, and the gap before it, to the line of all items.
void Append(LayoutSlot& line, const LayoutSlot& item, int gap)
{
    line.minimum = AddLengths(line.minimum, gap, item.minimum);
    line.preferred = AddLengths(line.preferred, gap, item.preferred);
    line.maximum = AddLengths(line.maximum, gap, item.maximum);
    line.expanding |= item.expanding;
}

/// Makes the breadth of the box fit an item.
void Widen(LayoutSlot& breadth, const LayoutSlot& item)
{
    breadth.minimum = std::max(breadth.minimum, item.minimum);
    breadth.preferred = std::max(breadth.preferred, item.preferred);
    if (breadth.expanding) {
        if (item.expanding)
            breadth.maximum = std::max(breadth.maximum, item.maximum);
    } else if (item.expanding || !item.empty || breadth.maximum == 0) {
        breadth.maximum = item.maximum;
    } else {
        breadth.maximum = std::min(breadth.maximum, item.maximum);
    }
    breadth.expanding |= item.expanding;
}

int HeightAt(LayoutItem& item, int width)
{
    return item.HasHeightForWidth() ? item.HeightForWidth(width) : item.SizeHint().Height();
}

/// The width that an item of a vertical box is given in a column of this width.
int WidthInColumn(LayoutItem& item, int width)
{
    return std::max(item.MinimumSize().Width(), std::min(item.MaximumSize().Width(), width));
}

}  // namespace

void BoxLayout::SetStretch(int index, int stretch)
{
    if (ItemAt(index) && std::exchange(entries_[index].stretch, stretch) != stretch)
        Invalidate(true);
}

void BoxLayout::AddItem(std::unique_ptr<LayoutItem> item)
{
    entries_.push_back({Adopt(std::move(item))});
    Invalidate(true);
}

LayoutItem* BoxLayout::ItemAt(int index) const
{
    return index >= 0 && index < Count() ? entries_[index].item.get() : nullptr;
}

std::unique_ptr<LayoutItem> BoxLayout::TakeAt(int index)
{
    if (!ItemAt(index))
        return nullptr;
    auto item = Release(std::move(entries_[index].item));
    entries_.erase(entries_.begin() + index);
    Invalidate(true);
    return item;
}

std::unique_ptr<LayoutItem> BoxLayout::ReplaceAt(int index, std::unique_ptr<LayoutItem> item)
{
    if (!item)
        return nullptr;
    auto replaced = Release(std::exchange(entries_.at(index).item, Adopt(std::move(item))));
    Invalidate(true);
    return replaced;
}

void BoxLayout::DropCaches()
{
    measures_.Reset();
    contentForWidth_.Reset();
}

const BoxLayout::Measures& BoxLayout::Measured()
{
    std::optional<Measures>& measures = measures_.Current();
    if (!measures)
        measures = Measure();
    return *measures;
}

BoxLayout::Measures BoxLayout::Measure() const
{
    const Pass pass;
    const int spacing = std::max(Spacing(), 0);
    Measures measures{.margins = GetContentsMargins()};
    measures.slots.reserve(entries_.size());
    LayoutSlot line;
    LayoutSlot breadth{.maximum = LayoutSizeCap()};
    LayoutSlot* lastFilled = nullptr;

    for (const auto& [item, stretch] : entries_) {
        const ItemDemand demand(*item);
        LayoutSlot& slot = measures.slots.emplace_back(demand.Along(main_));
        slot.expanding |= stretch > 0;
        if (stretch != 0)
            slot.stretch = stretch;

        int gap = 0;
        if (!slot.empty) {
            if (lastFilled)
                gap = lastFilled->spacing = spacing;
            lastFilled = &slot;
        }
        Append(line, slot, gap);
        if (!demand.IsHiddenWidget())
            Widen(breadth, demand.Along(main_.Cross()));
        measures.hasHeightForWidth |= demand.HasHeightForWidth();
    }

    const auto whole = [&](Axis axis) -> const LayoutSlot& { return axis == main_ ? line : breadth; };
    const Size minimum = PerAxis([&](Axis axis) { return whole(axis).minimum; });
    const Size maximum = PerAxis([&](Axis axis) { return whole(axis).maximum; }).GetInflated(minimum);
    const Size hint = PerAxis([&](Axis axis) { return whole(axis).preferred; });
    measures.minimum = measures.margins.Around(minimum);
    measures.hint = measures.margins.Around(hint.GetInflated(minimum).GetDeflated(maximum));
    measures.maximum = measures.margins.Around(maximum);
    measures.expanding = DirectionsWhere([&](Axis axis) { return whole(axis).expanding; });
    return measures;
}

Size BoxLayout::MaximumSize()
{
    return Measured().maximum.GetDeflated(Size(LayoutSizeCap(), LayoutSizeCap()));
}

int BoxLayout::HeightForWidth(int width)
{
    const Pass pass;
    if (!HasHeightForWidth())
        return -1;
    const LayoutMargins margins = Measured().margins;
    const int inner = margins.Inside(Rect(0, 0, width, 0)).Width();
    std::optional<Size>& known = contentForWidth_.Current();
    if (!known || known->Width() != inner)
        known = Size(inner, ContentHeight(inner));
    return margins.Around(*known).Height();
}

int BoxLayout::ContentHeight(int width)
{
    std::vector<LayoutSlot> slots = Measured().slots;
    if (main_.IsHorizontal())
        DistributeSpace(slots, 0, width);

    int height = 0;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        LayoutItem& item = *entries_[index].item;
        height = main_.IsHorizontal() ? std::max(height, HeightAt(item, slots[index].size))
                                      : AddLengths(height, HeightAt(item, width), slots[index].spacing);
    }
    return height;
}

int BoxLayout::MinimumHeightForWidth(int width)
{
    const Pass pass;
    const Measures& measures = Measured();
    if (!measures.hasHeightForWidth)
        return measures.minimum.Height();
    const LayoutMargins margins = measures.margins;
    const Rect inner = margins.Inside(Rect(0, 0, width, measures.minimum.Height()));
    std::vector<LayoutSlot> slots = measures.slots;

    // The same room as PlaceItems gives: a row gives every item its whole height, and a column gives what wraps its
    // height for width as its minimum.
    int height = 0;
    if (main_.IsHorizontal()) {
        DistributeSpace(slots, 0, inner.Width());
        height = inner.Height();
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (LayoutItem& item = *entries_[index].item; item.HasHeightForWidth())
                height = std::max(height, item.MinimumHeightForWidth(slots[index].size));
        }
    } else {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            LayoutItem& item = *entries_[index].item;
            const int least = item.HasHeightForWidth() ? item.HeightForWidth(WidthInColumn(item, inner.Width()))
                                                       : slots[index].minimum;
            height = AddLengths(height, least, slots[index].spacing);
        }
    }
    return margins.Around(Size(inner.Width(), height)).Height();
}

void BoxLayout::PlaceItems(const Rect& rect, const Rect& /*previous*/)
{
    const Rect area = Measured().margins.Inside(rect);
    std::vector<LayoutSlot> slots = Measured().slots;
    const bool horizontal = main_.IsHorizontal();

    if (!horizontal && HasHeightForWidth()) {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            LayoutItem& item = *entries_[index].item;
            if (!item.HasHeightForWidth())
                continue;
            slots[index].preferred = slots[index].minimum = item.HeightForWidth(WidthInColumn(item, area.Width()));
        }
    }
    DistributeSpace(slots, horizontal ? area.Left() : area.Top(), main_.Of(area.GetSize()));

    std::vector<Rect> places;
    places.reserve(slots.size());
    for (const LayoutSlot& slot : slots) {
        places.push_back(horizontal ? Rect(slot.position, area.Top(), slot.size, area.Height())
                                    : Rect(area.Left(), slot.position, area.Width(), slot.size));
    }
    MoveItems(places, false);
}

}  // namespace TeskLib
