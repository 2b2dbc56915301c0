// What a dialog does for its widgets: their windows, the focus, the default button and tool tips.

#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ComboBox.h>
#include <TeskLib/StackedDialog.h>
#include <TeskLib/TabView.h>

namespace TeskLib::Testing {
namespace {

using DialogWidgetsTest = DialogTest;

// The name doubles as the caption, and further properties are appended to the widget's body as
// they are.
std::string PushButton(const std::string& name, const std::string& properties = {})
{
    return Ui::Widget("QPushButton", name, Ui::Text(name) + properties);
}

std::string Container(const std::string& name, const std::string& body)
{
    return Ui::Widget("QWidget", name, Ui::Geometry(10, 10, 300, 200) + body);
}

const std::string kEdit = Ui::Widget("QLineEdit", "edit");

/// The names of the buttons that Enter presses while the edit has the focus.
std::wstring PressedByEnter(TestDialog& dialog)
{
    // The slots stay connected after this function returns, so they share ownership of the string.
    // A later call for the same dialog makes a new string, and the older slots go on writing to
    // their own, so no name is counted twice in the result.
    const auto pressed = std::make_shared<std::wstring>();
    for (const wchar_t* name : {L"a", L"b"})
        dialog.Find<Button>(name)->clicked.connect([=] { *pressed += name; });
    // Enter goes to the default button while an edit has the focus. A focused button would take
    // the key for itself and hide which one is the default.
    dialog.SetFocusToCtrl(dialog.Find(L"edit").get());
    Press(VK_RETURN);
    return *pressed;
}

HWND VisibleTip()
{
    return FindPopup(TOOLTIPS_CLASSW);
}

// Asks the tip for its first tool, index 0, and lets it write the text into a buffer of 80
// characters. Returning c_str() builds a new string that ends at the first null, without the
// unused rest of the buffer.
std::wstring TextOfTip(HWND tip)
{
    std::wstring text(80, L'\0');
    TOOLINFOW tool{sizeof tool};
    tool.lpszText = text.data();
    SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    return text.c_str();
}

TEST_F(DialogWidgetsTest, WindowsAreMadeUnderTheirOwnContainersWhateverTheNames)
{
    // The title, a container and the container inside it all share the name "twin", so a parent
    // looked up by name could be the wrong one. The tab stop puts "deep" before its parents in the
    // element list, and the last container has no name at all.
    TestDialog& dialog = Open(Ui::Document(Ui::Geometry(0, 0, 400, 300) + Ui::String("windowTitle", "twin") +
                                               Container("twin", Container("twin", PushButton("deep"))) +
                                               Container("", PushButton("orphan")),
                                           Ui::TabStops({"deep"})));
    const HWND deep = dialog.Find(L"deep")->GetPlatformHandle();
    // Two steps up from the button is the outer "twin", which is also the one that Find returns
    // for the shared name.
    EXPECT_EQ(GetParent(GetParent(deep)), dialog.Find(L"twin")->GetPlatformHandle());
    EXPECT_EQ(GetParent(dialog.Find(L"orphan")->GetPlatformHandle()), dialog.GetHandle());
    EXPECT_EQ(dialog.Find(L"twin")->GetTopLevelDlg(), dialog.GetWndPtr());
    // Names are compared with regard to case, so "Deep" does not find "deep".
    EXPECT_EQ(dialog.GetElementByName(L"Deep"), nullptr);
}

TEST_F(DialogWidgetsTest, ContainerMadeEarlyForItsChildStillReachesTheLayout)
{
    TestDialog& dialog = Open(Ui::Document(
        Ui::Geometry(0, 0, 400, 300) + Ui::HBox({Ui::Widget("QWidget", "panel", Ui::VBox({kEdit})), PushButton("a")}),
        Ui::TabStops({"edit"})));
    // The tab stop lists the edit before its panel. Hiding the panel shows whether the layout
    // still knows it: if it does, its space is given up.
    dialog.Find(L"panel")->Show(false, true);
    Settle();
    // 11 is the layout's left margin, so the button now starts where the hidden panel used to.
    EXPECT_EQ(RectOf(dialog.Find(L"a")).left, 11);
}

TEST_F(DialogWidgetsTest, GroupBoxLiesBehindItsWidgetsAndAllHaveTheDialogFont)
{
    TestDialog& dialog = Open(Ui::VBox({Ui::Widget("QGroupBox", "group", Ui::VBox({kEdit})), PushButton("a")}));
    // GW_HWNDNEXT gives the next window further back in the Z order, so the group box must come
    // directly behind the button, the last of the other widgets.
    EXPECT_EQ(GetWindow(dialog.Find(L"a")->GetPlatformHandle(), GW_HWNDNEXT),
              dialog.Find(L"group")->GetPlatformHandle());

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(HandleOf(dialog.Find(L"a")), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
}

TEST_F(DialogWidgetsTest, FocusStartsAtTheFirstTabStopAndNeverGoesToAPlainLabel)
{
    TestDialog& dialog = Load(Ui::VBox({Ui::Widget("QLabel", "label", Ui::Text("Name")), kEdit, PushButton("a")}));
    // Without a window nothing can have the focus, and the answer is null. Opening the dialog then
    // passes over the label, which comes first in the layout.
    EXPECT_EQ(dialog.GetFocusedCtrlPtr(), nullptr);
    EXPECT_EQ(dialog.Open().GetFocusedCtrlPtr(), dialog.Find(L"edit"));

    dialog.SetFocusToCtrl(dialog.Find(L"a").get());
    EXPECT_EQ(dialog.GetFocusedCtrlPtr(), dialog.Find(L"a"));
    dialog.SetFocusToCtrl(dialog.Find(L"label").get());
    EXPECT_NE(dialog.GetFocusedCtrlPtr(), dialog.Find(L"label"));
}

TEST_F(DialogWidgetsTest, FocusedWidgetIsTheOneWhoseWindowHoldsTheFocus)
{
    TestDialog& dialog = Open(Ui::VBox({kEdit, Ui::Widget("QSpinBox", "spin"), Ui::Widget("QDoubleSpinBox", "decimal"),
                                        Ui::Widget("QComboBox", "combo"), Ui::Widget("QComboBox", "list"),
                                        Ui::Widget("QGroupBox", "group", Ui::VBox({PushButton("a")}))}));
    // One combo box becomes editable and the other stays a plain list, so the Tab walk below
    // covers both kinds.
    dialog.Find<ComboBox>(L"combo")->SetEditable(true);
    dialog.SetFocusToCtrl(dialog.Find(L"edit").get());
    for (const std::wstring name : {L"edit", L"spin", L"decimal", L"combo", L"list", L"a"}) {
        const auto focused = dialog.GetFocusedCtrlPtr();
        // A null result is compared as an empty name, so a widget that is not recognised fails the
        // check with its name shown and does not crash the test.
        EXPECT_EQ(focused ? focused->GetName() : L"", name);
        Press(VK_TAB);
    }
}

TEST_F(DialogWidgetsTest, TabStopsComeFirstAndAMnemonicLeadsToTheLabelsBuddy)
{
    const auto edit = [](const char* name) { return Ui::Widget("QLineEdit", name); };
    // The file is XML, so the ampersand that marks N as the mnemonic has to be written as an
    // entity.
    const std::string label =
        Ui::Widget("QLabel", "label", Ui::Text("&amp;Name") + Ui::Property("buddy", "cstring", "d"));
    TestDialog& dialog =
        Open(Ui::Document(Ui::Geometry(0, 0, 400, 300) + Ui::VBox({label, edit("a"), edit("b"), edit("c"), edit("d")}),
                          Ui::TabStops({"c", "a"})));
    // The listed stops "c" and "a" come first, in the order of the list. The remaining edits "b"
    // and "d" follow in the order of the layout.
    for (const wchar_t* name : {L"c", L"a", L"b", L"d"}) {
        EXPECT_EQ(dialog.GetFocusedCtrlPtr(), dialog.Find(name));
        Press(VK_TAB);
    }
    // The last Tab of the loop has moved the focus on from "d", so finding it there again is the
    // work of Alt+N. The label itself takes no focus and passes it to its buddy.
    Press({VK_MENU, 'N'});
    EXPECT_EQ(dialog.GetFocusedCtrlPtr(), dialog.Find(L"d"));
}

TEST_F(DialogWidgetsTest, DefaultButtonIsTheMarkedOneOrElseTheFirst)
{
    EXPECT_EQ(PressedByEnter(Open(Ui::VBox({kEdit, PushButton("a"), PushButton("b")}))), L"a");
    EXPECT_EQ(PressedByEnter(Open(Ui::VBox({kEdit, PushButton("a"), PushButton("b", Ui::Bool("default", true))}))),
              L"b");
}

TEST_F(DialogWidgetsTest, HostsChoiceOfDefaultButtonHoldsFromBeforeTheFirstRunThroughTheNext)
{
    TestDialog& dialog = Load(Ui::VBox({kEdit, PushButton("a"), PushButton("b")}));
    // The choice is made between Load and Open, before the dialog has a window.
    dialog.SetDefaultButton(dialog.Find<Button>(L"b").get());
    // Escape ends the first run, and the second pass opens the same dialog again without repeating
    // the choice.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(PressedByEnter(dialog.Open()), L"b");
        Press(VK_ESCAPE);
    }
    // Null means no default button at all. It does not bring back the rule that the first button
    // is the default, so Enter presses nothing.
    dialog.SetDefaultButton(nullptr);
    EXPECT_EQ(PressedByEnter(dialog.Open()), L"");
}

TEST_F(DialogWidgetsTest, ToolTipIsReusedAndAlsoShowsOverADisabledButton)
{
    const auto button = OpenWidget<Button>("QPushButton");
    TheDialog().SetToolTip(button, L"first");
    MoveMouse(*button);
    ASSERT_TRUE(WaitFor(VisibleTip));
    const HWND tip = VisibleTip();
    // The first tip has to disappear before the next is awaited, or the later wait could be
    // satisfied by the old one.
    MoveMouse({TheDialog(), 350, 250});
    ASSERT_TRUE(WaitFor([] { return !VisibleTip(); }));

    TheDialog().SetToolTip(button, L"second", L"Title", 120);
    // A disabled window gets no mouse messages, since Windows passes them to its parent, so the
    // tip cannot depend on the button's own messages.
    button->Enable(false);
    MoveMouse(*button);
    ASSERT_TRUE(WaitFor(VisibleTip));
    // The same handle shows that the second call changed the existing tip window. Its text and its
    // width limit of 120 must both be the new ones.
    EXPECT_EQ(VisibleTip(), tip);
    EXPECT_EQ(TextOfTip(tip), L"second");
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 120);
}

TEST_F(DialogWidgetsTest, ToolTipFollowsAWindowThatIsMadeAgain)
{
    const auto button = OpenWidget<Button>("QPushButton");
    // A tip for no widget has to be ignored. The text read at the end comes from the first tool,
    // so an entry left by this call would show up there.
    TheDialog().SetToolTip(nullptr, L"nobody's");
    TheDialog().SetToolTip(button, L"toggle");
    // The tip was set before this change of state, so it must survive whatever the change does to
    // the button's window.
    button->SetChecked(true);
    MoveMouse(*button);
    ASSERT_TRUE(WaitFor(VisibleTip));
    EXPECT_EQ(TextOfTip(VisibleTip()), L"toggle");
}

TEST_F(DialogWidgetsTest, ToolTipForARectangleShowsOnlyThere)
{
    const auto button = OpenWidget<Button>("QPushButton");
    // The rectangle is in the button's own coordinates: x = 20 lies inside its 40 pixels and x =
    // 150 outside, though still over the button.
    CRect corner(0, 0, 40, 40);
    TheDialog().SetToolTip(button, L"corner", {}, -1, &corner);
    MoveMouse({*button, 20, 20});
    ASSERT_TRUE(WaitFor(VisibleTip));
    const HWND tip = VisibleTip();
    EXPECT_EQ(TextOfTip(tip), L"corner");

    MoveMouse({*button, 150, 20});
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(DialogWidgetsTest, ClickMovesTheDefaultBorderToTheButtonThatEnterPresses)
{
    TestDialog& dialog =
        Open(Ui::VBox({kEdit, PushButton("a"), Ui::Widget("QWidget", "panel", Ui::VBox({PushButton("b")}))}));
    const auto borderedAfterClick = [&](Spot spot) {
        Click(spot);
        std::wstring names;
        // Collects every bordered button, so two borders at once ("ab") or none ("") fail as well
        // as the wrong one.
        for (const wchar_t* name : {L"a", L"b"})
            names += HasStyle(dialog.Find(name), BS_DEFPUSHBUTTON) ? name : L"";
        return names;
    };
    EXPECT_EQ(borderedAfterClick(dialog.Find(L"b")), L"b");
    // The point (2, 2) lies in the panel's margin, where there is no widget. Such a click must not
    // take the border away from "b".
    EXPECT_EQ(borderedAfterClick({dialog.Find(L"panel"), 2, 2}), L"b");
    // An edit cannot be a default button, so the border returns to the dialog's own default, "a".
    EXPECT_EQ(borderedAfterClick(dialog.Find(L"edit")), L"a");
    EXPECT_EQ(PressedByEnter(dialog), L"a");
}

TEST_F(DialogWidgetsTest, KeysOfAMultiLineEditReachTheDialogFromInsideAnyContainer)
{
    const std::string page = Ui::Widget("QWidget", "holder");
    for (const std::string& container :
         {Ui::Widget("QStackedWidget", "stack", page), Ui::Widget("QSplitter", "splitter", page)}) {
        for (const bool inPage : {true, false}) {
            SCOPED_TRACE(container + (inPage ? " in the page" : " beside the page"));
            TestDialog& dialog = Open(Ui::VBox({container, kEdit}));
            const HWND holder = HandleOf(dialog.Find(L"holder"));
            // This edit is made directly with Windows, so the library has no widget for it. A
            // multi-line edit asks for all keys and leaves Tab and Escape to its parent, which
            // here is the page or the window around it and not the dialog.
            const HWND lines = CreateWindowW(WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, 0, 0, 50,
                                             50, inPage ? holder : GetParent(holder), nullptr, nullptr, nullptr);
            Focus(lines);
            Press(VK_TAB);
            EXPECT_EQ(GetFocus(), HandleOf(dialog.Find(L"edit")));
            Focus(lines);
            Press(VK_ESCAPE);
            // Escape has closed the dialog, so its handle is null. The next pass therefore opens a
            // new one.
            EXPECT_EQ(dialog.GetHandle(), nullptr);
        }
    }
}

TEST_F(DialogWidgetsTest, FocusDoesNotStayInAPageThatASwitchHides)
{
    // The pages differ in what can take the focus: an edit, a button, and in the third just a
    // label, which cannot.
    const std::string pages = Ui::Widget("QWidget", "first", Ui::VBox({kEdit})) +
                              Ui::Widget("QWidget", "second", Ui::VBox({PushButton("a")})) +
                              Ui::Widget("QWidget", "third", Ui::VBox({Ui::Widget("QLabel", "label")}));
    for (const char* className : {"QTabWidget", "QStackedWidget"}) {
        TestDialog& dialog = Open(Ui::VBox({Ui::Widget(className, "pages", pages), PushButton("b")}));
        const auto container = dialog.Find(L"pages");
        const auto focusAfterSwitchTo = [&](int index) {
            // The two classes are switched through their own types. The loop creates no other
            // class, which is what the unchecked cast in the else branch relies on.
            if (auto* tabs = dynamic_cast<TabView*>(container.get()))
                tabs->SetCurrentIndex(index);
            else
                static_cast<StackedDialog&>(*container).SetCurrentIndex(index);
            return dialog.GetFocusedCtrlPtr();
        };
        Click(dialog.Find(L"edit"));
        EXPECT_EQ(focusAfterSwitchTo(1), dialog.Find(L"a"));
        // The third page has nothing to focus, so the container itself receives the focus.
        EXPECT_EQ(focusAfterSwitchTo(2), container);
        Click(dialog.Find(L"b"));
        // "b" lies outside the pages, so a switch must leave its focus alone even though the new
        // page has an edit.
        EXPECT_EQ(focusAfterSwitchTo(0), dialog.Find(L"b"));
    }
}

}  // namespace
}  // namespace TeskLib::Testing
