/*
 * Builds dialogs from small XML descriptions and checks the resulting template, rectangles,
 * parents, layouts, order and control ids. Helper functions put the XML together, and Built runs
 * one build in its constructor and then offers views of the result. The tests at the end skip the
 * build and hand nodes straight to the functions that turn property values into style bits, size
 * policies and settings.
 */
#include "MFC/loader/DialogBuilder.h"
#include "MFC/core/BaseImplMFC.h"
#include "MFC/loader/UiValues.h"
#include "layout/Layout.h"
#include "loader/ControlIds.h"

#include <TeskLib/Config.h>
#include <TeskLib/Dialog.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace TeskLib {
namespace {

// The arguments go into the XML unescaped, so content may hold further elements, but a name must
// not contain an apostrophe.
std::wstring Widget(const std::wstring& className, const std::wstring& name, const std::wstring& content = {})
{
    return L"<widget class='" + className + L"' name='" + name + L"'>" + content + L"</widget>";
}

// The value may itself be XML, as for a rectangle or a size.
std::wstring Property(const std::wstring& name, const std::wstring& type, const std::wstring& value)
{
    return L"<property name='" + name + L"'><" + type + L">" + value + L"</" + type + L"></property>";
}

std::wstring Geometry(int x, int y, int width, int height)
{
    return Property(L"geometry", L"rect",
                    L"<x>" + std::to_wstring(x) + L"</x><y>" + std::to_wstring(y) + L"</y><width>" +
                        std::to_wstring(width) + L"</width><height>" + std::to_wstring(height) + L"</height>");
}

// The properties have to describe the layout itself, so they stand outside the item.
std::wstring Box(const std::wstring& item, const std::wstring& properties = {})
{
    return L"<layout class='QVBoxLayout'>" + properties + L"<item>" + item + L"</item></layout>";
}

// The group is an attribute of the button, not a property. An empty name stands for a button
// without a named group.
std::wstring Radio(const std::wstring& name, const std::wstring& group)
{
    return Widget(L"QRadioButton", name, L"<attribute name='buttonGroup'><string>" + group + L"</string></attribute>");
}

/// The outcome of one build, into a dialog that has loaded nothing itself.
struct Built {
    // afterRoot lands beside the root widget inside the ui element, which is where tab stops
    // belong. Both members are constructed before this body runs, so the build can fill them.
    explicit Built(const std::wstring& content, const std::wstring& afterRoot = {}, DWORD style = WS_CAPTION,
                   const std::wstring& className = {})
    {
        BuildDialog(L"<ui>" + Widget(L"QDialog", L"root", content) + afterRoot + L"</ui>", dialog, style, className,
                    contents);
    }

    // An unknown name throws, so a misspelt one fails the test instead of giving a null reference.
    BaseImplMFC& Impl(const std::wstring& name) const
    {
        const auto found = std::ranges::find(contents.elements, name, &DialogElement::name);
        if (found == contents.elements.end())
            throw std::out_of_range("no such element");
        return *BaseImplMFC::Of(found->widget.get());
    }

    const WidgetCreateInfo& Info(const std::wstring& name) const { return Impl(name).GetCreateInfo(); }
    // Valid only if the root's description contains a layout, since the pointer is dereferenced
    // unchecked.
    Layout& TopLayout() const { return *BaseImplMFC::Of(&dialog)->TopLayout(); }

    // Joins the names with single blanks, so a test can compare the whole order with one string.
    std::wstring Order() const
    {
        std::wstring names;
        for (const DialogElement& element : contents.elements)
            names += (names.empty() ? L"" : L" ") + element.name;
        return names;
    }

    DLGTEMPLATE Header() const
    {
        // Copied instead of cast, so the alignment of the byte buffer does not matter.
        DLGTEMPLATE header;
        std::memcpy(&header, contents.templateBytes.data(), sizeof(header));
        return header;
    }

    /// The template after its header.
    std::wstring Fields() const
    {
        // The length is passed explicitly because the fields are separated by zero characters, at
        // which a plain pointer would end the string.
        const std::span bytes = std::span(contents.templateBytes).subspan(sizeof(DLGTEMPLATE));
        return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    }

    Dialog dialog{L""};
    DialogContents contents;
};

using namespace std::string_literals;

TEST(DialogBuilderTest, TemplateHoldsStylesTitleAndFont)
{
    // The two further flags passed below are the library's own and must not reach the template's
    // style. One becomes an extended style, the other only sets resizable.
    constexpr DWORD kStyles = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | Dialog::kNotCentered;
    const Built built(Property(L"windowTitle", L"string", L"Open"), {},
                      kStyles | Dialog::kToolWindow | Dialog::kResizable);
    EXPECT_EQ(built.Header().style, kStyles);
    EXPECT_EQ(built.Header().dwExtendedStyle, DWORD{WS_EX_TOOLWINDOW});
    EXPECT_TRUE(built.contents.resizable);
    EXPECT_EQ(built.dialog.GetName(), L"Open");
    // The header takes 18 bytes and the fields take 25 characters of two bytes: 14 up to the end
    // of the face name and 11 zeros.
    EXPECT_EQ(built.contents.templateBytes.size(), 68u);
    // The fields are an empty menu, an empty class, the title, the font height 11 and the face.
    // The s suffix keeps the zeros inside the literal.
    EXPECT_EQ(built.Fields(), L"\0\0Open\0\x0BTahoma"s + std::wstring(11, L'\0'));
}

TEST(DialogBuilderTest, TemplateGrowsForALongFaceNameAndMirrors)
{
    // Far longer than the 31 characters that a LOGFONT can hold. The template must carry the name
    // in full, while the font made from it gets the shortened one.
    const std::wstring face(100, L'f');
    GetFontInfo()->lfFaceName = face;
    SetReadingDirection(ReadingDirection::RightToLeft);
    const Built built(Property(L"windowTitle", L"string", L"\u200Fx") + Widget(L"QScrollArea", L"area"), {}, WS_CAPTION,
                      L"Own");
    // The scroll bits come from the scroll area in the content, since the style passed in is
    // WS_CAPTION alone.
    EXPECT_EQ(built.Header().style, DWORD{WS_CAPTION | WS_HSCROLL | WS_VSCROLL});
    EXPECT_EQ(built.Header().dwExtendedStyle, DWORD{WS_EX_LAYOUTRTL | WS_EX_RTLREADING});
    // The mark at the start of the title is replaced by a pair of embedding characters around the
    // text.
    EXPECT_TRUE(built.Fields().starts_with(L"\0Own\0\u202Bx\u202C\0\x0B"s + face + L'\0'));
    EXPECT_EQ(GetLogFont(built.contents.font).lfFaceName, face.substr(0, 31));
}

TEST(DialogBuilderTest, LengthsAreScaledAt144Dpi)
{
    // The factor is 1.5 and fractions are dropped: a height of 301 gives 451, a minimum of 21
    // gives 31 and a margin of 3 gives 4. The test sets no DPI itself, so these figures need a
    // process running at 144.
    const Built built(Geometry(100, 50, 400, 301) +
                      Property(L"minimumSize", L"size", L"<width>10</width><height>21</height>") +
                      Box(Widget(L"QGroupBox", L"group", Box(Box(Widget(L"QLabel", L"label")))),
                          Property(L"leftMargin", L"number", L"3")));
    EXPECT_EQ(CSize(built.contents.designWidth, built.contents.designHeight), CSize(600, 451));
    EXPECT_EQ(CPoint(built.Header().x, built.Header().y), CPoint(100, 0));
    EXPECT_EQ(BaseImplMFC::Of(&built.dialog)->MinimumSize(), Size(15, 31));

    EXPECT_EQ(built.TopLayout().GetContentsMargins(), (LayoutMargins{4, 16, 16, 16}));
    const Layout& inGroup = *built.Impl(L"group").TopLayout();
    EXPECT_EQ(inGroup.GetContentsMargins(), (LayoutMargins{13, 13, 13, 13}));
    // A layout nested directly in another gets no margins of its own, unlike the one that belongs
    // to the group box.
    EXPECT_EQ(inGroup.ItemAt(0)->GetLayout()->GetContentsMargins(), (LayoutMargins{0, 0, 0, 0}));
}

TEST(DialogBuilderTest, ContainersGiveTheOriginAndTheParentWindow)
{
    // Has a position but no size, so that the label must take its size from the container.
    const std::wstring sizeless = Property(L"geometry", L"rect", L"<x>5</x><y>6</y>");
    const Built built(
        Property(L"windowTitle", L"string", L"page") + Widget(L"QLabel", L"unplaced") +
        Widget(L"QWidget", L"page",
               Geometry(7, 7, 200, 100) + Widget(L"QLabel", L"inPage", sizeless) +
                   Widget(L"QGroupBox", L"group",
                          Geometry(9, 19, 90, 50) + Widget(L"QPushButton", L"inGroup", Geometry(5, 5, 80, 25))) +
                   Widget(L"QTabWidget", L"tabs", Widget(L"QWidget", L"tab", Box(Widget(L"QLabel", L"inTab"))))) +
        Box(Widget(L"QLabel", L"laidOut")));

    // Neither a widget without a geometry nor one placed by a layout gets a rectangle from the
    // build.
    EXPECT_EQ(CRect(built.Info(L"unplaced").rect), CRect());
    EXPECT_EQ(CRect(built.Info(L"laidOut").rect), CRect());
    // The page is the parent window, so its own 7, 7 does not count, but its size of 200 by 100 is
    // used for the sizeless label.
    EXPECT_EQ(CRect(built.Info(L"inPage").rect), CRect(6, 7, 206, 107));
    // A group box is no parent window, so its origin is added to that of the button. Horizontally
    // that is 9 + 5, and the one pixel that the label above also gets makes 15.
    EXPECT_EQ(CRect(built.Info(L"inGroup").rect), CRect(15, 25, 95, 50));

    // An empty parent name stands for the dialog itself. Neither the group box nor the tab widget
    // appears as a parent, so their contents go to the page around them.
    const std::pair<const wchar_t*, const wchar_t*> parents[] = {
        {L"laidOut", L""}, {L"inPage", L"page"}, {L"inGroup", L"page"}, {L"tab", L"page"}, {L"inTab", L"tab"}};
    for (const auto& [name, parent] : parents)
        EXPECT_EQ(built.Info(name).parentName, parent) << name;
    // The group box is still the parent object, even though the page is the parent window.
    EXPECT_EQ(built.Impl(L"inGroup").GetParentObject(), built.Impl(L"group").Owner());
}

TEST(DialogBuilderTest, NodesWithoutAnOwnerVanishWithTheirContents)
{
    const auto label = [](const wchar_t* name) { return Widget(L"QLabel", name); };
    // Three things are dropped with all they hold: a widget of an unhandled class, a layout of an
    // unhandled class, and a second layout for the same owner.
    const Built built(Widget(L"QFrame", L"unknown", label(L"a") + Box(label(L"b"))) +
                      L"<layout class='QFormLayout'><item>" + Box(label(L"c")) + L"</item></layout>" +
                      Box(label(L"kept")) + Box(label(L"inSecondLayout")));
    EXPECT_EQ(built.Order(), L"kept");
    EXPECT_EQ(built.TopLayout().ItemAt(0)->GetWidget(), built.Impl(L"kept").Owner());
}

TEST(DialogBuilderTest, SpacersFollowTheirBoxAndNeedASize)
{
    const std::wstring size = Property(L"sizeHint", L"size", L"<width>40</width><height>20</height>");
    const std::wstring horizontal = Property(L"orientation", L"enum", L"Qt::Horizontal");
    // The first spacer claims to be horizontal inside a vertical box, the second has no size, and
    // the third is fixed. The second must vanish, which leaves two items.
    const Built built(L"<layout class='QVBoxLayout'><item><spacer>" + horizontal + size +
                      L"</spacer></item><item><spacer/></item><item><spacer>" + size +
                      Property(L"sizeType", L"enum", L"QSizePolicy::Fixed") + L"</spacer></item></layout>");
    ASSERT_EQ(built.TopLayout().Count(), 2);
    EXPECT_EQ(built.TopLayout().ItemAt(0)->SizeHint(), Size(40, 20));
    // The direction of the box wins over the spacer's own orientation.
    EXPECT_EQ(built.TopLayout().ItemAt(0)->ExpandingDirections(), Orientation::Vertical);
    EXPECT_EQ(built.TopLayout().ItemAt(1)->MaximumSize().Height(), 20);
}

TEST(DialogBuilderTest, TabStopsLeadAndLabelsPrecedeTheirBuddies)
{
    const auto label = [](const wchar_t* name, const wchar_t* buddy) {
        return Widget(L"QLabel", name, Property(L"buddy", L"cstring", buddy));
    };
    std::wstring widgets = label(L"ofD", L"d") + label(L"own", L"own") + label(L"lost", L"nobody");
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        widgets += Widget(L"QPushButton", name);
    const Built built(widgets + label(L"ofC", L"c"), L"<tabstops><tabstop>c</tabstop><tabstop>nobody</tabstop>"
                                                     L"<tabstop>a</tabstop><tabstop>c</tabstop></tabstops>");
    // The tab stops c and a come first, with the unknown name and the repeated c ignored. The
    // others keep the order of the description. A label then moves in front of its buddy, but one
    // that names itself or nobody stays where it is.
    EXPECT_EQ(built.Order(), L"ofC c a own lost b ofD d");
}

TEST(DialogBuilderTest, RadioGroupsAreGatheredAndNumberedWithinTheRestart)
{
    // Moves the counter so that the next id is 65533. Only two ids are then left before numbering
    // starts again at 3000.
    NextControlIds(65533 - 3000);
    const Built built(Radio(L"a1", L"A") + Widget(L"QLabel", L"label") + Radio(L"b1", L"B") + Radio(L"a2", L"A") +
                      Radio(L"b2", L"B") + Radio(L"free1", L"") + Widget(L"QGroupBox", L"box", Radio(L"boxed", L"")) +
                      Radio(L"free2", L""));
    ASSERT_EQ(built.Order(), L"a1 a2 label b1 b2 free1 free2 box boxed");

    std::vector<UINT> ids;
    std::wstring groupStarts;
    for (const DialogElement& element : built.contents.elements) {
        const WidgetCreateInfo& info = built.Info(element.name);
        ids.push_back(info.id);
        if (element.widget->Type() == BaseGUIObject::GuiType::RadioButton && (info.style & WS_GROUP))
            groupStarts += element.name + L" ";
    }
    // Radio buttons are numbered before other widgets, so the ids in a group follow one another.
    // Group A takes 65533 and 65534, the remaining buttons 3000 to 3004, and only then come the
    // label and the box with 3005 and 3006.
    EXPECT_EQ(ids, (std::vector<UINT>{65533, 65534, 3005, 3000, 3001, 3002, 3003, 3006, 3004}));
    // Each group starts at its first button. The two without a name share a group because they
    // have the same container, while the one in the box starts its own.
    EXPECT_EQ(groupStarts, L"a1 b1 free1 boxed ");
}

TEST(UiValuesTest, StyleBitsFollowClassAndProperties)
{
    using enum UiSlot;
    // The same property gives different bits for different classes, or none, as for a sorted tree.
    // Enum values are accepted in the short and in the fully scoped spelling.
    const std::pair<UINode, DWORD> cases[] = {
        {{L"QListWidget", {}, {{SortingEnabled, L"true"}}}, LVS_SORTASCENDING},
        {{L"QTreeView", {}, {{SortingEnabled, L"true"}}}, 0},
        {{L"QSlider", {}, {{Orientation, L"Qt::Orientation::Vertical"}}}, TBS_VERT},
        {{L"QScrollBar", {}, {{Orientation, L"Qt::Vertical"}}}, SBS_VERT},
        {{L"Line", {}, {{Orientation, L"Qt::Vertical"}}}, SS_ETCHEDVERT},
        {{L"Line", {}, {{Orientation, L"Qt::Horizontal"}, {FrameShape, L"QFrame::Shape::Box"}}},
         SS_ETCHEDHORZ | WS_BORDER},
        {{L"Line"}, 0},
    };
    for (const auto& [node, bits] : cases)
        EXPECT_EQ(ClassStyleBits(node), bits) << node.className;
    // These are bits to be taken away, not added: no focus removes the tab stop and no frame
    // removes the border.
    EXPECT_EQ(
        RefusedStyleBits({{}, {}, {{FocusPolicy, L"Qt::FocusPolicy::NoFocus"}, {FrameShape, L"QFrame::NoFrame"}}}),
        DWORD{WS_TABSTOP | WS_BORDER});
}

TEST(UiValuesTest, SizePolicyNeedsAllFourValuesAndClampsTheStretch)
{
    using enum UiSlot;
    UINode node{{}, {}, {{HSizeType, L"Expanding"}, {VSizeType, L"Fixed"}, {HorStretch, L"300"}}};
    EXPECT_FALSE(ReadSizePolicy(node));
    node.values[VerStretch] = L"-1";
    // From the lowest byte up: the horizontal stretch of 300 is held at 255, the vertical stretch
    // of -1 is raised to 0, then 7 stands for Expanding and 0 for Fixed. The mask leaves out the
    // top byte, which is not tested.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadSizePolicy(node).value()) & 0xFFFFFF, 0x700FFu);
}

TEST(UiValuesTest, SettingsAreReadOnlyForTheirOwnClass)
{
    using enum UiSlot;
    const auto align = [](const wchar_t* className, const wchar_t* flags) {
        return ReadUiSettings({className, {}, {{Alignment, flags}}}).textAlign;
    };
    EXPECT_EQ(align(L"QLabel", L"Qt::AlignmentFlag::AlignCenter"), TextAlign::Center);
    EXPECT_EQ(align(L"QLineEdit", L"Qt::AlignRight|Qt::AlignVCenter"), TextAlign::Right);
    // Only the combined name counts as centred here. Without a value, the description is taken to
    // set no alignment.
    EXPECT_EQ(align(L"QLabel", L"Qt::AlignHCenter|Qt::AlignVCenter"), std::nullopt);
    EXPECT_EQ(align(L"QSpinBox", L"Qt::AlignRight"), std::nullopt);

    for (const wchar_t* mode : {L"QLineEdit::Password", L"QLineEdit::EchoMode::Password"})
        EXPECT_TRUE(ReadUiSettings({L"QLineEdit", {}, {{EchoMode, mode}}}).password) << mode;
    EXPECT_THROW(ReadUiSettings({L"QComboBox", {}, {{MinimumContentsLength, L"many"}}}), std::invalid_argument);
    // A bad number throws only for a class that uses the property. For a label it is never parsed.
    EXPECT_NO_THROW(ReadUiSettings({L"QLabel", {}, {{MinimumContentsLength, L"many"}}}));
}

}  // namespace
}  // namespace TeskLib
