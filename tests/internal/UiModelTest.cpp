/*
 * Feeds small .ui documents to UILoader and checks the tree of UINode values that comes out, then
 * tests integer lists and the numbering of controls. ReadRoot and Property wrap a fragment so that
 * a case holds just the part under test. Failures come in three forms: Parse returns false, root
 * stays empty, or an exception is thrown.
 */
#include "core/Xml.h"
#include "loader/ControlIds.h"
#include "loader/UiLoader.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

using Values = std::map<UiSlot, std::wstring>;
using Names = std::vector<std::wstring>;

// Parse must succeed even for a faulty fragment, because the fault shows up as an empty root and
// not as a false result.
std::optional<UINode> ReadRoot(const std::wstring& content)
{
    UILoader loader;
    EXPECT_TRUE(loader.Parse(L"<ui><widget class='QDialog'>" + content + L"</widget></ui>"));
    return loader.root;
}

std::wstring Property(const std::wstring& name, const std::wstring& value)
{
    return L"<property name='" + name + L"'>" + value + L"</property>";
}

Names ChildNames(const UINode& node)
{
    Names names;
    for (const UINode& child : node.children)
        names.push_back(child.name);
    return names;
}

TEST(UiModelTest, ReadsTheFirstWidgetAndTheTabStops)
{
    UILoader loader;
    // The class element before the widget is passed over, and the second widget is ignored. An
    // empty tabstop and a foreign element add no tab stop.
    ASSERT_TRUE(loader.Parse(L"<?xml version='1.0'?><ui><class>C</class><widget class='QDialog' name='first'/>"
                             L"<widget name='second'/><tabstops><tabstop/><other>x</other><tabstop>a</tabstop>"
                             L"</tabstops></ui>"));
    EXPECT_EQ(loader.root.value().className, L"QDialog");
    EXPECT_EQ(loader.root.value().name, L"first");
    EXPECT_EQ(loader.tabStops, Names{L"a"});

    // Sound XML of the wrong shape gives false, while the broken XML below throws.
    for (const wchar_t* text : {L"", L"<form><widget/></form>", L"<ui><layout/></ui>"})
        EXPECT_FALSE(UILoader().Parse(text)) << text;
    EXPECT_THROW(UILoader().Parse(L"<ui><widget>"), XmlError);
}

TEST(UiModelTest, PropertiesFillTheirSlots)
{
    using enum UiSlot;
    const std::wstring geometry =
        Property(L"geometry", L"<rect><x>1</x><y>2</y><width>400px</width><height>300</height></rect>");
    // Values stay text, so "400px" is stored as written, and a later property overwrites the slots
    // it shares with an earlier one, as sizeHint does with the width. Button sets become a sum of
    // flags: Ok is 1024 and Cancel 4194304, together 4195328. YesToAll adds 16384, and the unknown
    // Okay adds nothing, which gives 4211712.
    const std::pair<std::wstring, Values> cases[] = {
        {geometry, {{X, L"1"}, {Y, L"2"}, {Width, L"400px"}, {Height, L"300"}}},
        {geometry + Property(L"sizeHint", L"<size><width>wide</width></size>"),
         {{X, L"1"}, {Y, L"2"}, {Width, L"wide"}, {Height, L"300"}}},
        {Property(L"minimumSize", L"<size><width>10</width><height>20</height></size>"),
         {{MinWidth, L"10"}, {MinHeight, L"20"}}},
        {Property(L"sizePolicy", L"<sizepolicy hsizetype='Fixed' vsizetype='Ignored'><verstretch>3</verstretch>"
                                 L"</sizepolicy>"),
         {{HSizeType, L"Fixed"}, {VSizeType, L"Ignored"}, {VerStretch, L"3"}}},
        {Property(L"value", L"<double>1.5</double>"), {{Value, L"1.5"}}},
        {Property(L"sliderPosition", L"<double>1.5</double><number>2</number>"), {{Value, L"2"}}},
        {Property(L"text", L"<string> a &amp; b </string>"), {{Text, L" a & b "}}},
        {L"<property stdset='0' key='title'><string/></property>", {{Title, L""}}},
        {Property(L"Text", L"<string>a</string>") + Property(L"text", L"<cstring>a</cstring>"), {}},
        {Property(L"standardButtons", L"<set>QDialogButtonBox::Cancel|QDialogButtonBox::Ok</set>"),
         {{StandardButtons, L"4195328"}}},
        {Property(L"standardButtons", L"<set>QDialogButtonBox::Save</set>"), {{StandardButtons, L"0"}}},
        {Property(L"standardButtons", L"<set>QDialogButtonBox::NoToAll</set>"), {{StandardButtons, L"65536"}}},
        {Property(L"standardButtons", L"<set>QDialogButtonBox::NoButton</set>"), {{StandardButtons, L"0"}}},
        {Property(L"standardButtons", L"<set> QDialogButtonBox::StandardButton::Ok |\n Cancel|YesToAll|Okay</set>"),
         {{StandardButtons, L"4211712"}}},
        {L"<attribute name='title'><string>Page</string></attribute><attribute name='buttonGroup'><bool/></attribute>",
         {{PageTitle, L"Page"}}},
    };
    for (const auto& [content, values] : cases)
        EXPECT_EQ(ReadRoot(content).value().values, values) << content;
}

TEST(UiModelTest, OneMalformedValueOrItemDiscardsTheWholeTree)
{
    const std::wstring cases[] = {
        Property(L"geometry", L"<rect><width>wide</width></rect>"),
        Property(L"maximumSize", L"<size><height>2147483648</height></size>"),
        Property(L"currentIndex", L"<number/>"),
        L"<item/>",
        L"<item><property/></item>",
        L"<item>" + Property(L"icon", L"<string/>") + Property(L"text", L"<string/>") + L"</item>",
        L"<item>" + Property(L"text", L"") + L"</item>",
    };
    // The fault sits three levels down, yet the root itself is gone, so no half-read tree is left
    // to build from.
    for (const std::wstring& fault : cases)
        EXPECT_FALSE(ReadRoot(L"<layout><item><widget>" + fault + L"</widget></item></layout>")) << fault;
    // A cell position that is not a number throws instead of emptying the root.
    EXPECT_THROW(ReadRoot(L"<layout><item row='one'><widget/></item></layout>"), std::invalid_argument);
}

TEST(UiModelTest, LayoutTakesTheFirstElementOfEachItemAndNoBareFirstChild)
{
    // A bare widget counts unless it is the layout's first child, so "bare" is kept and
    // "bareFirst" dropped. An item yields its first element or nothing: "late" is lost because
    // another element stands before it.
    const UINode root = ReadRoot(L"<layout stretch='1,2' colour='red'><widget name='bareFirst'/>"
                                 L"<item/><item>text</item><item><other/><widget name='late'/></item>"
                                 L"<item row='1' column='2' colspan='3'><spacer name='gap'/><widget name='x'/></item>"
                                 L"<widget name='bare'/><item><layout name='nested'/></item></layout>")
                            .value();
    const UINode& layout = root.children.at(0);
    EXPECT_EQ(layout.values, (Values{{UiSlot::Stretch, L"1,2"}}));
    ASSERT_EQ(ChildNames(layout), (Names{L"gap", L"bare", L"nested"}));
    const UINode& gap = layout.children[0];
    EXPECT_EQ(gap.className, L"spacer");
    EXPECT_EQ(std::tuple(gap.cell.row, gap.cell.column, gap.cell.rowSpan, gap.cell.columnSpan), std::tuple(1, 2, 1, 3));
}

TEST(UiModelTest, IntegerListsAllowOnlyATrailingComma)
{
    EXPECT_EQ(ParseIntList(L""), std::vector<int>{});
    // Characters after a number are skipped, so "-2x" reads as -2.
    EXPECT_EQ(ParseIntList(L"1, -2x,"), (std::vector{1, -2}));
    for (const wchar_t* text : {L",", L"1,,2", L"1,a", L"99999999999"})
        EXPECT_THROW(ParseIntList(text), std::invalid_argument) << text;
}

TEST(ControlIdsTest, RestartAt3000AndRangesDoNotSpanTheRestart)
{
    // The counter outlives single calls, so this holds only if nothing in the process has taken an
    // id before.
    EXPECT_EQ(NextControlId(), 3000);
    // This block of 62534 ids runs from 3001 to 65534 and leaves just 65535.
    EXPECT_EQ(NextControlIds(65535 - 3001), 3001);
    EXPECT_EQ(NextControlId(), 65535);
    EXPECT_EQ(NextControlIds(65534 - 3000), 3000);
    // The block before ended at 65533. Two ids remain, too few for three in a row, so the range
    // starts over at 3000.
    EXPECT_EQ(NextControlIds(3), 3000);
    EXPECT_EQ(NextControlId(), 3003);
    EXPECT_THROW(NextControlIds(65536), std::length_error);
}

}  // namespace
}  // namespace TeskLib
