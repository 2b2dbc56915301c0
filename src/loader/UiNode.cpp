#include "loader/UiNode.h"

#include "core/Numbers.h"
#include "core/Utf.h"

#include <algorithm>
#include <limits>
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

/// The number of a node's value; throws with the line where it stands when there is none.
template <typename T>
T ToNumber(const UINode& node, UiSlot slot, std::wstring_view text)
{
    const auto number = ReadNumberPrefix<T>(text);
    if (number.length > 0 && !number.outOfRange)
        return number.value;
    throw std::invalid_argument(ToUtf8(DescribeNonNumber(node.LineOf(slot), text, number.outOfRange)));
}

/// The numbers between the commas; one trailing comma is allowed.
template <typename Convert>
std::vector<int> ParseList(std::wstring_view text, Convert convert)
{
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::wstring_view piece = text.substr(0, text.find(L','));
        numbers.push_back(convert(piece));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

}  // namespace

std::wstring DescribeNonNumber(int line, std::wstring_view text, bool outOfRange)
{
    // A log line should stay a line, whatever a damaged file holds.
    constexpr std::size_t kMaxShown = 40;
    std::wstring shown(text.substr(0, kMaxShown));
    std::ranges::replace_if(
        shown, [](wchar_t unit) { return unit < L' '; }, L' ');
    if (text.size() > kMaxShown)
        shown += L"...";
    return L"line " + std::to_wstring(line) + L": '" + shown + L"' is " + (outOfRange ? L"out of range" : L"no number");
}

int UINode::LineOf(UiSlot slot) const
{
    const auto line = valueLines.find(slot);
    return line == valueLines.end() ? this->line : line->second;
}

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
    return Has(slot) ? std::optional(ToNumber<int>(*this, slot, Text(slot))) : std::nullopt;
}

std::optional<double> UINode::Real(UiSlot slot) const
{
    return Has(slot) ? std::optional(ToNumber<double>(*this, slot, Text(slot))) : std::nullopt;
}

std::optional<double> UINode::RealIn32Bits(UiSlot slot) const
{
    const std::optional<double> number = Real(slot);
    if (number && (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()))
        throw std::invalid_argument(ToUtf8(DescribeNonNumber(LineOf(slot), Text(slot), true)));
    return number;
}

std::vector<int> UINode::IntegerList(UiSlot slot) const
{
    return ParseList(Text(slot), [&](std::wstring_view piece) { return ToNumber<int>(*this, slot, piece); });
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
    return ParseList(text, ToInteger);
}

std::string NarrowName(std::wstring_view name)
{
    std::string narrow(name.size(), '\0');
    std::ranges::transform(name, narrow.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
    return narrow;
}

}  // namespace TeskLib
