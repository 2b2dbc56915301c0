#include "loader/UiProperties.h"

#include "core/Text.h"

#include <TeskLib/StandardButton.h>

#include <utility>

namespace TeskLib {

namespace {

enum class Check { None, Integer };

/// Where one value is found: in the child `element` of the property called `name`, or in that child's child `field`.
struct ValueRule {
    std::wstring_view name;
    std::wstring_view element;
    std::wstring_view field;
    UiSlot slot;
    Check check = Check::None;
};

// Of two rules for one slot the later wins, so a "number" is preferred to a "double".
constexpr ValueRule kPropertyRules[] = {
    {L"geometry", L"rect", L"x", UiSlot::X, Check::Integer},
    {L"geometry", L"rect", L"y", UiSlot::Y, Check::Integer},
    {L"geometry", L"rect", L"width", UiSlot::Width, Check::Integer},
    {L"geometry", L"rect", L"height", UiSlot::Height, Check::Integer},
    {L"minimumSize", L"size", L"width", UiSlot::MinWidth, Check::Integer},
    {L"minimumSize", L"size", L"height", UiSlot::MinHeight, Check::Integer},
    {L"maximumSize", L"size", L"width", UiSlot::MaxWidth, Check::Integer},
    {L"maximumSize", L"size", L"height", UiSlot::MaxHeight, Check::Integer},
    {L"sizeHint", L"size", L"width", UiSlot::Width},
    {L"sizeHint", L"size", L"height", UiSlot::Height},
    {L"sizePolicy", L"sizepolicy", L"horstretch", UiSlot::HorStretch},
    {L"sizePolicy", L"sizepolicy", L"verstretch", UiSlot::VerStretch},
    {L"sizeConstraint", L"enum", {}, UiSlot::SizeConstraint},
    {L"sizeType", L"enum", {}, UiSlot::SizeType},
    {L"spacing", L"number", {}, UiSlot::Spacing},
    {L"leftMargin", L"number", {}, UiSlot::LeftMargin},
    {L"rightMargin", L"number", {}, UiSlot::RightMargin},
    {L"topMargin", L"number", {}, UiSlot::TopMargin},
    {L"bottomMargin", L"number", {}, UiSlot::BottomMargin},
    {L"horizontalSpacing", L"number", {}, UiSlot::HorizontalSpacing},
    {L"verticalSpacing", L"number", {}, UiSlot::VerticalSpacing},
    {L"wordWrap", L"bool", {}, UiSlot::WordWrap},
    {L"minimum", L"double", {}, UiSlot::Minimum},
    {L"minimum", L"number", {}, UiSlot::Minimum},
    {L"maximum", L"double", {}, UiSlot::Maximum},
    {L"maximum", L"number", {}, UiSlot::Maximum},
    {L"value", L"double", {}, UiSlot::Value},
    {L"value", L"number", {}, UiSlot::Value},
    {L"sliderPosition", L"double", {}, UiSlot::Value},
    {L"sliderPosition", L"number", {}, UiSlot::Value},
    {L"readOnly", L"bool", {}, UiSlot::ReadOnly},
    {L"echoMode", L"enum", {}, UiSlot::EchoMode},
    {L"frame", L"bool", {}, UiSlot::Frame},
    {L"minimumContentsLength", L"number", {}, UiSlot::MinimumContentsLength},
    {L"windowTitle", L"string", {}, UiSlot::Title},
    {L"text", L"string", {}, UiSlot::Text},
    {L"title", L"string", {}, UiSlot::Title},
    {L"selectionMode", L"enum", {}, UiSlot::SelectionMode},
    {L"sortingEnabled", L"bool", {}, UiSlot::SortingEnabled},
    {L"currentIndex", L"number", {}, UiSlot::CurrentIndex, Check::Integer},
    {L"orientation", L"enum", {}, UiSlot::Orientation},
    {L"frameShape", L"enum", {}, UiSlot::FrameShape},
    {L"alignment", L"set", {}, UiSlot::Alignment},
    {L"buddy", L"cstring", {}, UiSlot::Buddy},
    {L"focusPolicy", L"enum", {}, UiSlot::FocusPolicy},
    {L"default", L"bool", {}, UiSlot::Default},
};

constexpr ValueRule kAttributeRules[] = {
    {L"buttonGroup", L"string", {}, UiSlot::ButtonGroup},
    {L"title", L"string", {}, UiSlot::PageTitle},
    {L"headerVisible", L"bool", {}, UiSlot::HeaderVisible},
};

// The values that anything is ever asked of a layout; each may also be written as an attribute of its element.
constexpr std::pair<std::string_view, UiSlot> kLayoutAttributes[] = {
    {"width", UiSlot::Width},
    {"height", UiSlot::Height},
    {"rowstretch", UiSlot::RowStretch},
    {"columnstretch", UiSlot::ColumnStretch},
    {"rowminimumheight", UiSlot::RowMinimumHeight},
    {"columnminimumwidth", UiSlot::ColumnMinimumWidth},
    {"stretch", UiSlot::Stretch},
    {"spacing", UiSlot::Spacing},
    {"leftMargin", UiSlot::LeftMargin},
    {"rightMargin", UiSlot::RightMargin},
    {"topMargin", UiSlot::TopMargin},
    {"bottomMargin", UiSlot::BottomMargin},
    {"sizeConstraint", UiSlot::SizeConstraint},
    {"verticalSpacing", UiSlot::VerticalSpacing},
    {"horizontalSpacing", UiSlot::HorizontalSpacing},
};

// The buttons "...ToAll" stand for the plain answer, which is the nearest the box has.
constexpr std::pair<std::wstring_view, StandardButton> kButtonNames[] = {
    {L"Ok", StandardButton::OK},        {L"Cancel", StandardButton::Cancel}, {L"Abort", StandardButton::Abort},
    {L"Retry", StandardButton::Retry},  {L"Ignore", StandardButton::Ignore}, {L"Yes", StandardButton::Yes},
    {L"YesToAll", StandardButton::Yes}, {L"No", StandardButton::No},         {L"NoToAll", StandardButton::No},
    {L"Reset", StandardButton::Reset},
};

bool ApplyRules(std::span<const ValueRule> rules, std::wstring_view name, const XmlElement& source, UINode& node)
{
    for (const ValueRule& rule : rules) {
        const XmlElement* value = rule.name == name ? source.FindChild(rule.element) : nullptr;
        if (value && !rule.field.empty())
            value = value->FindChild(rule.field);
        if (!value)
            continue;
        if (rule.check == Check::Integer && !IsInteger(value->text))
            return false;
        node.values[rule.slot] = value->text;
    }
    return true;
}

void ReadSizeTypes(const XmlElement& property, UINode& node)
{
    const XmlElement* policy = property.FindChild(L"sizepolicy");
    if (!policy)
        return;
    if (const std::wstring* type = policy->FindAttribute(L"hsizetype"))
        node.values[UiSlot::HSizeType] = *type;
    if (const std::wstring* type = policy->FindAttribute(L"vsizetype"))
        node.values[UiSlot::VSizeType] = *type;
}

void ReadStandardButtons(const XmlElement& property, UINode& node)
{
    const XmlElement* set = property.FindChild(L"set");
    if (!set)
        return;
    // Each flag is matched whole, by the name after its last "::": "NoButton", which the designer writes for a box
    // without buttons, is not "No".
    unsigned mask = 0;
    for (const std::wstring& flag : Split(set->text, L'|')) {
        std::wstring_view name = Trimmed(flag);
        if (const size_t scope = name.rfind(L"::"); scope != std::wstring_view::npos)
            name.remove_prefix(scope + 2);
        for (const auto& [known, button] : kButtonNames) {
            if (name == known)
                mask |= static_cast<unsigned>(button);
        }
    }
    node.values[UiSlot::StandardButtons] = std::to_wstring(mask);
}

}  // namespace

bool ReadProperty(const XmlElement& property, UINode& node)
{
    // Any attribute may hold the property's name, whatever it is called itself.
    for (const XmlAttribute& attribute : property.attributes) {
        if (!ApplyRules(kPropertyRules, attribute.value, property, node))
            return false;
        if (attribute.value == L"sizePolicy")
            ReadSizeTypes(property, node);
        else if (attribute.value == L"standardButtons")
            ReadStandardButtons(property, node);
    }
    return true;
}

void ReadAttribute(const XmlElement& attribute, UINode& node)
{
    for (const XmlAttribute& name : attribute.attributes)
        ApplyRules(kAttributeRules, name.value, attribute, node);
}

void ReadLayoutAttribute(const XmlAttribute& attribute, UINode& node)
{
    const std::string narrowName = NarrowName(attribute.name);
    for (const auto& [name, slot] : kLayoutAttributes) {
        if (name == narrowName)
            node.values[slot] = attribute.value;
    }
}

}  // namespace TeskLib
