#include "loader/UiNode.h"

#include "core/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace TeskLib {

namespace {

template <typename T>
T ToNumber(std::wstring_view text)
{
    const auto number = ReadNumber<T>(text);
    if (!number)
        throw std::invalid_argument("A value of the UI file is not a number.");
    return *number;
}

}  // namespace

const std::wstring& UINode::Text(UiSlot slot) const
{
    static const std::wstring kAbsent;
    const auto found = values.find(slot);
    return found != values.end() ? found->second : kAbsent;
}

bool UINode::Mentions(UiSlot slot, std::wstring_view part) const
{
    return Text(slot).find(part) != std::wstring::npos;
}

std::optional<int> UINode::Integer(UiSlot slot) const
{
    return Has(slot) ? std::optional(ToInteger(Text(slot))) : std::nullopt;
}

std::optional<double> UINode::Real(UiSlot slot) const
{
    return Has(slot) ? std::optional(ToNumber<double>(Text(slot))) : std::nullopt;
}

std::vector<int> UINode::IntegerList(UiSlot slot) const
{
    return ParseIntList(Text(slot));
}

bool IsInteger(std::wstring_view text)
{
    return ReadNumber<int>(text).has_value();
}

int ToInteger(std::wstring_view text)
{
    return ToNumber<int>(text);
}

std::vector<int> ParseIntList(std::wstring_view text)
{
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::wstring_view piece = text.substr(0, text.find(L','));
        numbers.push_back(ToInteger(piece));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

std::string NarrowName(std::wstring_view name)
{
    std::string narrow(name.size(), '\0');
    std::ranges::transform(name, narrow.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
    return narrow;
}

}  // namespace TeskLib
