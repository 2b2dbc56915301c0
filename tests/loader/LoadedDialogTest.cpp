/*
 * Opens dialogs from document strings and checks what becomes of them: rectangles, focus order,
 * control ids, radio states and window styles. Each test builds its source with the Ui helpers,
 * opens it through the fixture and looks the widgets up by name. Expected positions are exact
 * numbers, worked out for a client area of 400 by 300 where the layout fills the dialog.
 */
#include "support/DialogTest.h"

#include <TeskLib/Edit.h>
#include <TeskLib/Label.h>
#include <TeskLib/ObjectFactory.h>
#include <TeskLib/RadioButton.h>
#include <TeskLib/Slider.h>

namespace TeskLib::Testing {
namespace {

using LoadedDialogTest = DialogTest;

std::string Edit(const std::string& name, const std::string& properties = {})
{
    return Ui::Widget("QLineEdit", name, properties);
}

// Without a group the attribute is still written, with an empty string; a1 and a2 below then act
// as one group.
std::string Radio(const std::string& name, const std::string& group = {})
{
    return Ui::Widget("QRadioButton", name,
                      Ui::Text(name) + "<attribute name=\"buttonGroup\"><string>" + group + "</string></attribute>");
}

TEST_F(LoadedDialogTest, StretchListSharesTheWidth)
{
    const std::string expanding = Ui::Policy("Expanding", "Fixed");
    const auto open = [&](const std::string& stretch) -> TestDialog& {
        return Open("<layout class=\"QHBoxLayout\" stretch=\"" + stretch + "\"><item>" + Edit("a", expanding) +
                        "</item><item>" + Edit("b", expanding) + "</item></layout>",
                    Resizable());
    };
    const auto span = [](const auto& widget) {
        return std::pair<int, int>(RectOf(widget).left, RectOf(widget).Width());
    };

    // The width of 400 is 11 + 186 + 6 + 186 + 11, so the edits share 372. Stretches of 1 and 2
    // turn that into 124 and 248, and b starts at 11 + 124 + 6 = 141. The 7 belongs to no item and
    // must take no share.
    TestDialog& even = open("1,1");
    EXPECT_EQ(span(even.Find(L"a")), std::pair(11, 186));
    EXPECT_EQ(span(even.Find(L"b")), std::pair(203, 186));
    EXPECT_EQ(span(open("1,2,7,").Find(L"b")), std::pair(141, 248));
}

TEST_F(LoadedDialogTest, GridTakesItsListsAndItsOwnTwoSpacings)
{
    const auto cell = [](int row, int column, const char* name) {
        return Ui::Cell(row, column, Ui::Widget("QWidget", name));
    };
    TestDialog& dialog =
        Open("<layout class=\"QGridLayout\" rowstretch=\"0,1\" columnstretch=\"1,0\" "
             "rowminimumheight=\"40\" columnminimumwidth=\"0,70\">" +
                 Ui::Margins(0, 50) + Ui::Number("horizontalSpacing", 10) + Ui::Number("verticalSpacing", 20) +
                 cell(0, 0, "first") + cell(1, 1, "last") + "</layout>",
             Resizable());
    // Column 1 keeps its minimum of 70 and column 0 stretches over the rest: 400 - 70 - 10 = 320.
    // Row 0 stays at its minimum of 40, so row 1 starts at 40 + 20 = 60.
    EXPECT_EQ(RectOf(dialog.Find(L"first")), CRect(0, 0, 320, 40));
    EXPECT_EQ(RectOf(dialog.Find(L"last")), CRect(330, 60, 400, 300));
}

TEST_F(LoadedDialogTest, ContentOfAScrollAreaTakesItsCell)
{
    TestDialog& dialog =
        Open(Ui::Grid(Ui::Cell(0, 0, Edit("left")) + Ui::Cell(0, 1, Edit("right")) +
                      Ui::Cell(1, 0, Ui::Widget("QScrollArea", "area", Ui::Widget("QWidget", "content")), 1, 2)));
    // The scroll area itself cannot be found; its content takes over the cell, including the span
    // of both columns.
    EXPECT_FALSE(dialog.GetElementByName(L"area"));
    const CRect content = RectOf(dialog.Find(L"content"));
    EXPECT_GE(content.top, RectOf(dialog.Find(L"left")).bottom);
    EXPECT_EQ(content.left, RectOf(dialog.Find(L"left")).left);
    EXPECT_EQ(content.right, RectOf(dialog.Find(L"right")).right);
}

TEST_F(LoadedDialogTest, TabStopsAndBuddiesLeadTheFocus)
{
    const std::string label =
        Ui::Widget("QLabel", "label", Ui::Text("&amp;Name") + Ui::Property("buddy", "cstring", "d"));
    const std::string skipped = Edit("skipped", Ui::Enum("focusPolicy", "Qt::NoFocus"));
    TestDialog& dialog = Open(
        Ui::Document(Ui::VBox({label, Edit("a"), skipped, Edit("b"), Edit("c"), Edit("d")}), Ui::TabStops({"c", "a"})));
    // The two tab stops lead, the other edits follow in document order, and the one with
    // Qt::NoFocus is passed over.
    for (const wchar_t* name : {L"c", L"a", L"b", L"d"}) {
        EXPECT_EQ(dialog.GetFocusedCtrlPtr(), dialog.Find(name)) << name;
        Press(VK_TAB);
    }
    Press({VK_MENU, 'N'});
    EXPECT_EQ(dialog.GetFocusedCtrlPtr(), dialog.Find(L"d"));
}

TEST_F(LoadedDialogTest, InterleavedRadioGroupsStayApart)
{
    TestDialog& dialog =
        Open(Ui::VBox({Radio("a1"), Ui::Widget("QLabel", "label"), Radio("b1", "B"), Radio("a2"), Radio("b2", "B")}));
    std::vector<int> ids;
    for (const wchar_t* name : {L"a1", L"a2", L"b1", L"b2", L"label"})
        ids.push_back(GetDlgCtrlID(HandleOf(dialog.Find(name))));
    // The ids run on within each group although the document mixes the groups, and the label that
    // stands between them comes last.
    EXPECT_EQ(ids, (std::vector{3000, 3001, 3002, 3003, 3004}));

    const auto checked = [&] {
        std::wstring names;
        for (const wchar_t* name : {L"a1", L"a2", L"b1", L"b2"})
            names += dialog.Find<RadioButton>(name)->Checked() ? name : L"";
        return names;
    };
    // Clicking a2 clears a1 but leaves b1 alone. The SetCheck further down must clear a2 in the
    // same way, without a click.
    for (const wchar_t* name : {L"a1", L"b1", L"a2"})
        Click({dialog.Find(name), 6, 6});
    EXPECT_EQ(checked(), L"a2b1");
    dialog.Find<RadioButton>(L"a1")->SetCheck(true);
    EXPECT_EQ(checked(), L"a1b1");
}

TEST_F(LoadedDialogTest, HostsOwnClassIsMadeAndGetsItsValues)
{
    class Gauge : public Slider {};
    // Has to come before the document is opened, since its class name leads to the registered
    // creator.
    TeskLibObjectFactory::Instance().Register("Gauge", std::make_shared<Creator<Gauge>>());
    const auto gauge = OpenWidget<Gauge>("Gauge", Ui::Number("maximum", 500) + Ui::Number("value", 240));
    EXPECT_EQ(gauge->GetValue(), 240);
    EXPECT_EQ(RectOf(gauge), CRect(10, 10, 210, 110));
}

TEST_F(LoadedDialogTest, LabelAndEditTakeThePropertiesOfTheirClass)
{
    const std::string topRight = Ui::Set("alignment", "Qt::AlignRight|Qt::AlignTop");
    TestDialog& dialog =
        Open(Ui::VBox({Ui::Widget("QLabel", "label", topRight), Edit("plain"),
                       Edit("edit", topRight + Ui::Bool("readOnly", true) + Ui::Bool("frame", false))}));

    const auto label = dialog.Find<Label>(L"label");
    EXPECT_EQ(label->GetTextAlign(), TextAlign::Right);
    EXPECT_FALSE(label->GetVCenter());
    // The plain edit has none of the properties, so each getter is checked for its default as well
    // as for the value given.
    for (const bool given : {false, true}) {
        // Qualified because the function Edit above hides the class of that name.
        const auto edit = dialog.Find<TeskLib::Edit>(given ? L"edit" : L"plain");
        EXPECT_EQ((GetWindowLongW(edit->GetPlatformHandle(), GWL_STYLE) & ES_RIGHT) != 0, given);
        EXPECT_EQ(edit->IsReadOnly(), given);
        EXPECT_EQ(edit->GetFrameMode(), !given);
    }
}

}  // namespace
}  // namespace TeskLib::Testing
