/*
 * Brings the elements of a dialog into their final order and gives their controls ids. The tab
 * stops move to the front first, then each label moves before its buddy, and at last radio buttons
 * of one group are gathered and numbered in a row before the other controls get their ids. The
 * moves are splices within one list, which leave iterators valid, so the index and the snapshots
 * made beforehand can still be used.
 */
#include "MFC/loader/TabOrder.h"

#include "MFC/core/BaseImplMFC.h"
#include "loader/ControlIds.h"

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/GroupInfo.h>

namespace TeskLib {

namespace {

using Position = ElementList::iterator;

/// Finds the first element of a name. It stays valid while elements are moved within the list.
class NameIndex {
public:
    explicit NameIndex(ElementList& elements)
    {
        // When several elements share a name, try_emplace keeps the first.
        for (auto position = elements.begin(); position != elements.end(); ++position)
            positions_.try_emplace(position->name, position);
    }

    std::optional<Position> Find(std::wstring_view name) const
    {
        const auto found = positions_.find(name);
        return found != positions_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::unordered_map<std::wstring_view, Position> positions_;
};

// Needs an element whose widget has an implementation; the widget builder adds no others to the
// list.
BaseImplMFC& ImplOf(const DialogElement& element)
{
    return *BaseImplMFC::Of(element.widget.get());
}

/// A snapshot, so that it can be walked while the elements are moved.
std::vector<Position> ElementsOfType(ElementList& elements, BaseGUIObject::GuiType type)
{
    std::vector<Position> positions;
    for (auto position = elements.begin(); position != elements.end(); ++position) {
        if (position->widget->Type() == type)
            positions.push_back(position);
    }
    return positions;
}

// A button without a named group belongs with the other such buttons of its parent, so the
// parent's name is its key.
const std::wstring& GroupKey(const DialogElement& button, const ButtonGroups& buttonGroups)
{
    const auto named = buttonGroups.find(button.widget.get());
    return named != buttonGroups.end() ? named->second : ImplOf(button).GetParentObject()->GetName();
}

/// Moves each radio button behind the last one of its group, and returns the groups.
std::vector<std::vector<Position>> GatherRadioGroups(ElementList& elements, const ButtonGroups& buttonGroups)
{
    std::vector<std::vector<Position>> groups;
    std::unordered_map<std::wstring_view, size_t> indexByKey;
    // With A1, B1 and A2 in the list, A1 and B1 open two groups, and A2 moves behind A1, which
    // gives A1, A2, B1.
    for (const Position button : ElementsOfType(elements, BaseGUIObject::GuiType::RadioButton)) {
        const auto [entry, isNew] = indexByKey.try_emplace(GroupKey(*button, buttonGroups), groups.size());
        if (isNew)
            groups.emplace_back();
        else
            elements.splice(std::next(groups[entry->second].back()), elements, button);
        groups[entry->second].push_back(button);
    }
    return groups;
}

void NumberRadioGroup(std::span<const Position> buttons)
{
    // The ids must be consecutive, since the group is kept as a range: three buttons from 40 on
    // give first 40 and last 42.
    const int first = NextControlIds(buttons.size());
    const auto group =
        std::make_shared<GroupInfo>(GroupInfo{.first = first, .last = first + static_cast<int>(buttons.size()) - 1});
    // For the system a group reaches from one WS_GROUP control to the next, so just the first
    // button gets the style.
    ImplOf(*buttons.front()).GetCreateInfo().style |= WS_GROUP | WS_TABSTOP;
    UINT id = first;
    for (const Position button : buttons) {
        ImplOf(*button).GetCreateInfo().id = id++;
        ImplOf(*button).JoinRadioGroup(group);
    }
}

}  // namespace

void ApplyTabOrder(ElementList& elements, std::span<const std::wstring> tabStops)
{
    const NameIndex index(elements);
    // Walked backwards, since each stop goes to the very front: for A, B first B and then A is
    // moved, which leaves A before B. Names without an element are skipped.
    for (auto name = tabStops.rbegin(); name != tabStops.rend(); ++name) {
        if (const auto stop = index.Find(*name))
            elements.splice(elements.begin(), elements, *stop);
    }

    // The system takes a label's mnemonic to the control that follows the label.
    for (const Position label : ElementsOfType(elements, BaseGUIObject::GuiType::Label)) {
        // Done after the tab stops, which would otherwise pull a buddy away from its label.
        const std::wstring& buddyName = ImplOf(*label).GetCreateInfo().buddy;
        if (const auto buddy = buddyName.empty() ? std::nullopt : index.Find(buddyName))
            elements.splice(*buddy, elements, label);
    }
}

void AssignControlIds(ElementList& elements, const ButtonGroups& buttonGroups)
{
    // Groups come first: their buttons then have an id other than 0, and the loop below leaves
    // them alone.
    for (const auto& buttons : GatherRadioGroups(elements, buttonGroups))
        NumberRadioGroup(buttons);
    for (const DialogElement& element : elements) {
        if (UINT& id = ImplOf(element).GetCreateInfo().id; id == 0)
            id = NextControlId();
    }
}

}  // namespace TeskLib
