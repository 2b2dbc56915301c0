/*
 * Checks the behaviour that widgets share through BaseGUIObject: what works without a window,
 * skins, prompts, context menus, enabling, geometry and lifetime. A test typically opens a widget
 * by its Qt class name in a dialog of the fixture, or calls Create under a window or dialog of a
 * host, then drives it with simulated mouse and keyboard input. Results are read back from the
 * real window or from a Recorder connected to a signal before the action. Tests that loop over
 * cases call DestroyDialogs at the end of a round, so that the next one starts with its own
 * dialog.
 */
#include "support/DialogTest.h"
#include "support/HostDialog.h"

#include <TeskLib/Button.h>
#include <TeskLib/ComboBox.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/DoubleSpinEdit.h>
#include <TeskLib/Edit.h>
#include <TeskLib/Exception.h>
#include <TeskLib/FontData.h>
#include <TeskLib/Label.h>
#include <TeskLib/MultiLineEdit.h>
#include <TeskLib/ProgressBar.h>
#include <TeskLib/PromptsPopup.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/SpinEdit.h>

namespace TeskLib::Testing {
namespace {

using ObjectModelTest = DialogTest;

TEST_F(ObjectModelTest, WindowOperationsNeedAWindow)
{
    // Create is not called, so the object exists without a window for the whole test.
    ProgressBar bar;
    const std::function<void()> operations[] = {
        [&] { bar.Show(true); },
        [&] { bar.IsVisible(); },
        [&] { bar.Enable(true); },
        [&] { bar.GetWindowRect(); },
        [&] { bar.GetClientRect(); },
        [&] { bar.Update(); },
        [&] { bar.MoveWindow(0, 0, 1, 1); },
        [&] { bar.SetTimer(1, 1); },
    };
    // ADD_FAILURE records the failure without leaving the loop, so one run reports every operation
    // that fails to throw. The address difference gives its index in the array, and an exception
    // of another type would escape and fail the test.
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "Operation " << &operation - operations << " did not throw.";
        } catch (const OrlaneUIException& error) {
            EXPECT_STREQ(error.what(), "Control is not valid.");
        }
    }
    // Unlike the operations above, this one does not throw without a window. It has no effect
    // either, as reading the flag back shows.
    bar.SetAcceptDrops(true);
    EXPECT_FALSE(bar.IsAcceptDrops());
    EXPECT_EQ(bar.GetPlatformHandle(), nullptr);
}

TEST_F(ObjectModelTest, AnObjectOfNoKindHasTheGlobalSkin)
{
    // The derived type overrides nothing, so it shows what the base class answers on its own. It
    // has no window and is tied to no dialog, which leaves the global mode to decide its skin.
    struct HostObject : BaseGUIObject {};
    HostObject object;
    EXPECT_EQ(object.Type(), BaseGUIObject::GuiType::Undefined);
    ASSERT_TRUE(SetGlobalSkinMode(SkinMode::Dark));
    EXPECT_EQ(object.GetSkinManager().GetSkinMode(), SkinMode::Dark);
    EXPECT_EQ(object.GetPlatformHandle(), nullptr);
    EXPECT_THROW(object.IsVisible(), OrlaneUIException);
}

TEST_F(ObjectModelTest, ANewPromptReplacesTheOneBefore)
{
    ProgressBar bar;
    // A weak pointer keeps the test from owning the prompt. That it has not expired on the next
    // line shows that the bar holds it, and that it expires later shows that the second insertion
    // released it.
    std::weak_ptr<PromptsPopup> first = bar.InsertPromptsPopup(L"First", 0, 0, false);
    EXPECT_FALSE(first.expired());
    const auto second = bar.InsertPromptsPopup(L"Second", 0, 0, false);
    EXPECT_TRUE(first.expired());
    EXPECT_NE(second, nullptr);
}

TEST_F(ObjectModelTest, ARightClickOpensTheAttachedMenuUnlessTheProcedureTakesIt)
{
    auto area = OpenWidget<BaseGUIObject>("DrawElement");
    const auto opensMenu = [&] { return RightClickOpensMenu(area); };
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(HandleOf(area));
    menu->AddItem(L"Item", [] {});
    area->InsertContextMenu(menu);
    EXPECT_EQ(area->GetContextMenu(), menu);
    EXPECT_TRUE(opensMenu());

    // Returning true claims the event and keeps the menu closed. The procedure claims nothing but
    // the context menu event, so the mouse messages before it take their normal course.
    area->SetEventProcedure([](BaseGUIObject*, Event* event) { return event->GetType() == Event::Type::ContextMenu; });
    EXPECT_FALSE(opensMenu());
    // An empty function takes the procedure away again, and the menu that stayed attached opens as
    // before.
    area->SetEventProcedure({});
    EXPECT_TRUE(opensMenu());

    area->RemoveContextMenu();
    EXPECT_EQ(area->GetContextMenu(), nullptr);
    EXPECT_FALSE(opensMenu());
}

TEST_F(ObjectModelTest, TheKeyboardOpensTheAttachedMenuAtTheWidget)
{
    // Left to right has to come first, because nothing in the loop switches the language back.
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        if (rightToLeft)
            SetCurrentLanguage(L"ar-SA", true);
        auto button = OpenWidget<Button>("QPushButton");
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(HandleOf(button));
        menu->AddItem(L"Item", [] {});
        button->InsertContextMenu(menu);
        Focus(button);
        // With the pointer elsewhere, a menu that opened at the mouse instead of at the widget
        // would fail the position checks.
        MoveMouseAway();
        const CRect opened = MenuOpenedBy([] { Press({VK_SHIFT, VK_F10}); });
        const CRect widget = ScreenRectOf(button);
        EXPECT_EQ(opened.top, widget.top);
        // The menu starts at the widget's top and lines up with its leading edge: the left one
        // normally, the right one when the layout is right to left.
        EXPECT_EQ(rightToLeft ? opened.right : opened.left, rightToLeft ? widget.right : widget.left);
        DestroyDialogs();
    }
}

TEST_F(ObjectModelTest, AnAttachedMenuReplacesTheFieldsOwn)
{
    for (const char* className : {"QPlainTextEdit", "QSpinBox", "QDoubleSpinBox"}) {
        SCOPED_TRACE(className);
        auto widget = OpenWidget<BaseGUIObject>(className, Ui::Geometry(10, 10, 200, 30));
        // A spin box keeps its text in a child Edit window, which receives the input, while a
        // widget without such a child is the field itself. The menu is attached to the widget in
        // both cases, so a click on the child has to find its way up to it.
        const HWND field = ChildrenOf(widget, L"Edit").empty() ? HandleOf(widget) : ChildrenOf(widget, L"Edit").at(0);
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(field);
        menu->AddItem(L"Item", [] {});
        widget->InsertContextMenu(menu);
        Focus(field);
        // A count of 1 rules out both failures: no menu at all, and the field's own menu opening
        // besides the attached one.
        EXPECT_EQ(MenusOpenedBy([&] { RightClick(field); }), 1);
        EXPECT_EQ(MenusOpenedBy([] { Press({VK_SHIFT, VK_F10}); }), 1);
        EXPECT_EQ(MenusOpenedBy([] { Press(VK_APPS); }), 1);
        EXPECT_EQ(GetFocus(), field);
        DestroyDialogs();
    }
}

/// In a dialog of the host's own, the widget made by Create.
template <typename Widget>
void ChecksThatTheAttachedMenuReplacesTheFieldsOwnInAHostsDialog()
{
    Widget widget;
    int chosen = 0;
    HWND field = nullptr;
    // The host dialog's handle is needed to create the widget, so the field and the menu can't be
    // prepared earlier. The user steps below rely on the field set here.
    const auto setUp = [&](HWND dialog) {
        CreateOwnWidget(widget, dialog, 200, 30);
        const auto edits = ChildrenOf(widget, L"Edit");
        field = edits.empty() ? HandleOf(widget) : edits.at(0);
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(field);
        menu->AddItem(L"Item", [&] { ++chosen; });
        widget.InsertContextMenu(menu);
    };
    const auto user = [&] {
        Click(field);
        EXPECT_EQ(MenusOpenedBy([&] { RightClick(field); }), 1);
        EXPECT_EQ(MenusOpenedBy([] { Press({VK_SHIFT, VK_F10}); }), 1);
        EXPECT_EQ(MenusOpenedBy([] { Press(VK_APPS); }), 1);
        // The menu that opens is the attached one: its only item runs.
        Drive([&] {
            // The three openings above choose nothing, so the counter is still 0 here. Down
            // selects the first item and Return runs it, which makes it 1.
            RightClick(field);
            Press(VK_DOWN);
            Press(VK_RETURN);
        });
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(GetFocus(), field);
        // Escape has to get past the field and close the dialog, which is where the IDCANCEL
        // expected below comes from.
        Press(VK_ESCAPE);
    };
    EXPECT_EQ(RunHostDialog(setUp, user), IDCANCEL);
}

TEST_F(ObjectModelTest, AnAttachedMenuReplacesTheFieldsOwnInAHostsDialog)
{
    {
        // The braces end each trace before the next begins, so a failure names just the widget it
        // belongs to.
        SCOPED_TRACE("MultiLineEdit");
        ChecksThatTheAttachedMenuReplacesTheFieldsOwnInAHostsDialog<MultiLineEdit>();
    }
    {
        SCOPED_TRACE("SpinEdit");
        ChecksThatTheAttachedMenuReplacesTheFieldsOwnInAHostsDialog<SpinEdit>();
    }
    {
        SCOPED_TRACE("DoubleSpinEdit");
        ChecksThatTheAttachedMenuReplacesTheFieldsOwnInAHostsDialog<DoubleSpinEdit>();
    }
}

TEST_F(ObjectModelTest, RememberedDisablingOutlastsTheParents)
{
    TestDialog& dialog = Open(Ui::VBox(
        {Ui::Widget("QGroupBox", "group", Ui::VBox({Ui::Widget("QPushButton", "a"), Ui::Widget("QLineEdit", "b")}))}));
    const auto group = dialog.Find(L"group"), a = dialog.Find(L"a"), b = dialog.Find(L"b");
    Recorder clicks(dialog.Find<Button>(L"a")->clicked);
    // The second argument says whether the state is remembered. The button is disabled for good
    // here, while the group is disabled and enabled below without a trace, which brings back the
    // line edit but not the button.
    a->Enable(false, true);
    group->Enable(false, false);
    EXPECT_FALSE(b->IsEnabled());
    group->Enable(true, false);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_TRUE(b->IsEnabled());
    Click(a);
    EXPECT_EQ(clicks.Count(), 0);
    // Enabling the group with remembering also lifts the button's own disabling, so this click is
    // the first one counted.
    group->Enable(true, true);
    Click(a);
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(ObjectModelTest, AHostsLabelFollowsItsDialogsSkinForAsLongAsItLives)
{
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 300, 200));
    auto label = std::make_unique<Label>();
    // The label is not part of the dialog's layout, so it is told which dialog to follow before it
    // is created.
    label->SetTopLevelDlg(dialog.GetPlatformWindow());
    ASSERT_TRUE(label->Create(dialog.GetHandle()));
    ASSERT_TRUE(dialog.SetSkinMode(SkinMode::Dark, true));
    EXPECT_EQ(label->GetSkinManager().GetColor(Palette::LabelText), 0xFFFFFFu);

    // The dialog outlives the label. The skin change after this would reach a destroyed object if
    // the dialog still knew it.
    label.reset();
    EXPECT_TRUE(dialog.SetSkinMode(SkinMode::Default, true));
}

TEST_F(ObjectModelTest, ConvertsLogicalUnitsAt144Dpi)
{
    auto bar = OpenWidget<BaseGUIObject>("QWidget");
    // At 144 DPI the factor is 1.5. The position is divided by it, 30 to 20 and 60 to 40, and the
    // size multiplied, 100 to 150 and 50 to 75, giving the right edge 170 and the bottom 115.
    bar->MoveWindowUnscaled(30, 60, 100, 50);
    EXPECT_EQ(RectOf(bar), CRect(20, 40, 170, 115));
    EXPECT_EQ(bar->GetWindowRectUnscaled().Height(), 50);
    bar->MoveWindow(0, 0, 300, 151);
    // Fractions round to the nearest unit: 151 / 1.5 is 100.67 and becomes 101. Below, 11 * 1.5 is
    // 16.5 and becomes 17.
    EXPECT_EQ(bar->GetClientRect(), Rect(0, 0, 200, 101));
    bar->SetMinimumSize({10, 11});
    EXPECT_EQ(bar->MinimumSize(), Size(15, 17));
    EXPECT_EQ(bar->GetLogicalPixelsX(), 144);
}

TEST_F(ObjectModelTest, MovingBackAfterAForeignMoveIsNotDropped)
{
    auto bar = OpenWidget<ProgressBar>("QProgressBar");
    bar->MoveWindow(5, 5, 100, 20);
    // The system function moves the window behind the widget's back. The next call repeats the
    // first one's arguments, so a widget that compared them with the last rectangle it was given
    // would wrongly skip the move.
    MoveWindow(HandleOf(bar), 50, 50, 10, 10, TRUE);
    bar->MoveWindow(5, 5, 100, 20);
    EXPECT_EQ(RectOf(bar), CRect(5, 5, 105, 25));
}

TEST_F(ObjectModelTest, MeasuresTextInTheGivenFont)
{
    auto edit = OpenWidget<Edit>("QLineEdit");
    const std::wstring text = L"Some words";
    const int own = edit->GetWidthForText(text);
    // A font without a size takes the size the edit already uses, so the width is unchanged. Size
    // 18 is expected to give about twice the width, within a tenth.
    const FontData unsized{L"Tahoma"}, large{L"Tahoma", 18};
    EXPECT_EQ(edit->GetWidthForText(text, &unsized), own);
    EXPECT_NEAR(edit->GetWidthForText(text, &large), 2 * own, own / 5);
    // Measuring with a given font needs no window, so an Edit that was never created gives the
    // same result.
    EXPECT_EQ(Edit().GetWidthForText(text, &large), edit->GetWidthForText(text, &large));
}

TEST_F(ObjectModelTest, WidgetOutlivesItsDialogAndWorksUnderAPlainWindow)
{
    auto edit = OpenWidget<Edit>("QLineEdit");
    // The shared pointer keeps the C++ object alive when its window goes, so the signal can still
    // be recorded and the same object created again below.
    Recorder destroyed(edit->destroyed);
    DestroyDialogs();
    EXPECT_EQ(destroyed.All(), std::vector<BaseGUIObject*>{edit.get()});
    EXPECT_EQ(edit->GetTopLevelDlg(), nullptr);

    const HostWindow host;
    ASSERT_TRUE(edit->Create(host));
    edit->SetBackgroundColor(kGreen);
    Recorder edited(edit->textEdited);
    Click(edit);
    Type(L"a");
    EXPECT_EQ(edited.Count(), 1);
    EXPECT_EQ(PixelAt(edit), kGreen);
}

TEST_F(ObjectModelTest, EachWidgetReportsTheEndOfItsOwnWindowOnce)
{
    TestDialog& dialog = Open(Ui::VBox({Ui::Widget("QComboBox", "combo"), Ui::Widget("QSpinBox", "spin")}));
    // The spin box, like the editable combo box, contains an inner edit window. The end of that
    // inner window must not be counted as the end of the widget.
    dialog.Find<ComboBox>(L"combo")->SetEditable(true);
    Recorder dialogEnd(dialog.destroyed), comboEnd(dialog.Find(L"combo")->destroyed),
        spinEnd(dialog.Find(L"spin")->destroyed);
    {
        // A menu's window is subclassed for the dialog, but it is not the dialog's.
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(dialog.GetHandle());
        menu->AddItem(L"Item", [] {});
        dialog.InsertContextMenu(menu);
        dialog.RemoveContextMenu();
    }
    // The menu is gone by now, since the dialog gave up its reference and the block ended. Pending
    // messages are handled before the count is read, so a late report would be seen.
    Settle();
    EXPECT_EQ(dialogEnd.Count(), 0);

    dialog.Done(Dialog::DoneState::Cancel);
    EXPECT_EQ(std::tuple(dialogEnd.Count(), comboEnd.Count(), spinEnd.Count()), std::tuple(1, 1, 1));
}

TEST_F(ObjectModelTest, SlotMayDestroyItsWidget)
{
    const HostWindow host;
    auto edit = std::make_unique<Edit>();
    ASSERT_TRUE(edit->Create(host));
    edit->MoveWindow(10, 10, 100, 30);
    Recorder changed(edit->textChanged);
    // The first letter destroys the edit in the middle of its own emission. Handling of that key
    // must then stop, so textChanged is not emitted, and the second letter finds no widget. The
    // host has no child left, so the window went with the object.
    edit->textEdited.connect([&](const std::wstring&) { edit.reset(); });
    Click(edit);
    Type(L"ab");
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_TRUE(ChildrenOf(host).empty());
}

}  // namespace
}  // namespace TeskLib::Testing
