// A dialog inside another: as a child window, or merged in place of a placeholder.

#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/StackedDialog.h>
#include <TeskLib/TabView.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Testing {
namespace {

/// Of a dialog's top layout, which keeps it inside another.
constexpr int kMargin = 11;

std::string Edit(const std::string& name)
{
    return Ui::Widget("QLineEdit", name);
}

std::string Panel(const std::string& name, const std::string& body = {})
{
    return Ui::Widget("QWidget", name, body);
}

/// Its second tab is a container named like one of the page's.
const std::string kOwner = Ui::VBox({
    Ui::Widget("QTabWidget", "tabs",
               Panel("first") + Panel("panel", Ui::VBox({Edit("before"), Panel("placeholder"), Edit("after")}))),
    Edit("hidden"),
});

const std::string kPage = Ui::VBox({Edit("one"), Panel("panel", Ui::HBox({Edit("two"), Edit("three")}))});

class DialogEmbeddingTest : public DialogTest {
protected:
    TestDialog& OpenOwner()
    {
        TestDialog& owner = Open(kOwner, Resizable());
        owner.Find<TabView>(L"tabs")->SetCurrentIndex(1);
        return owner;
    }

    static void Merge(TestDialog& page, TestDialog& owner, const std::wstring& placeholder = L"placeholder")
    {
        page.CreateTabWindowEx(owner.Find(placeholder).get(), true);
        Settle();
    }

    static void ExpectTabOrder(TestDialog& dialog, std::initializer_list<const wchar_t*> names)
    {
        dialog.SetFocusToCtrl(dialog.Find(*names.begin()).get());
        for (const wchar_t* name : names) {
            EXPECT_EQ(GetFocus(), HandleOf(dialog.Find(name))) << testing::PrintToString(name);
            Press(VK_TAB);
        }
    }
};

TEST_F(DialogEmbeddingTest, MergedWidgetsTakeThePlaceholdersPlaceAndLeaveTheRestAlone)
{
    TestDialog& owner = OpenOwner();
    owner.Find(L"hidden")->Show(false);
    TestDialog& page = Load(kPage);
    Merge(page, owner);

    EXPECT_EQ(owner.Find(L"placeholder")->GetPlatformHandle(), nullptr);
    EXPECT_EQ(page.GetWndPtr(), nullptr);
    EXPECT_EQ(GetParent(HandleOf(owner.Find(L"two"))), HandleOf(page.Find(L"panel")));
    ExpectTabOrder(owner, {L"before", L"one", L"two", L"three", L"after"});
    EXPECT_EQ(owner.Find<TabView>(L"tabs")->GetCurrentIndex(), 1);
    EXPECT_FALSE(owner.Find(L"hidden")->IsVisible());

    for (const int width : {400, 600}) {
        ResizeClient(owner, width, 300);
        const CRect before = RectOf(owner.Find(L"before"));
        const CRect one = RectOf(owner.Find(L"one"));
        EXPECT_EQ(one.Width(), before.Width() - 2 * kMargin);
        EXPECT_GT(one.Width(), width - 100);
        EXPECT_GE(one.top, before.bottom);
        EXPECT_LE(RectOf(page.Find(L"panel")).bottom, RectOf(owner.Find(L"after")).top);
    }
}

TEST_F(DialogEmbeddingTest, EmbeddedDialogShowsAndEnablesItsWidgets)
{
    TestDialog& owner = OpenOwner();
    TestDialog& page = Load(Ui::VBox({Edit("one"), Ui::Widget("QStackedWidget", "stack", Panel("a") + Panel("b"))}));
    Merge(page, owner);
    page.Find<StackedDialog>(L"stack")->SetCurrentIndex(1);
    const auto visible = [&] {
        std::wstring names;
        for (const wchar_t* name : {L"one", L"a", L"b"})
            names += IsWindowVisible(HandleOf(page.Find(name))) ? name : L"";
        return names;
    };

    page.Show(false);
    EXPECT_EQ(visible(), L"");
    EXPECT_TRUE(owner.Find(L"before")->IsVisible());
    page.Show(true);
    EXPECT_EQ(visible(), L"oneb");
    page.Find(L"one")->Show(false);
    page.ShowButKeepHiddenChildren(true);
    EXPECT_EQ(visible(), L"b");

    page.Enable(false);
    EXPECT_FALSE(page.Find(L"one")->IsEnabled());
    EXPECT_TRUE(owner.Find(L"before")->IsEnabled());
    owner.Find(L"panel")->Enable(true);
    EXPECT_TRUE(page.Find(L"one")->IsEnabled());

    page.Done(Dialog::DoneState::OK);
    page.SetBackgroundColor(kRed);
    page.SetCursorType(CursorTypes::Hand);
    page.Repaint();
    EXPECT_NE(owner.GetHandle(), nullptr);
}

TEST_F(DialogEmbeddingTest, MergedWidgetsJoinTheOwnersSkin)
{
    SetGlobalSkinMode(SkinMode::Dark);
    TestDialog& owner = OpenOwner();
    TestDialog& page = Load(kPage);
    Merge(page, owner);
    EXPECT_EQ(page.Find(L"three")->GetSkinManager().GetSkinMode(), SkinMode::Dark);
    EXPECT_EQ(PixelAt({*page.Find(L"panel"), 2, 2}), static_cast<COLORREF>(owner.GetBackgroundColor()));

    owner.SetSkinMode(SkinMode::Default);
    EXPECT_EQ(page.Find(L"three")->GetSkinManager().GetSkinMode(), SkinMode::Default);
}

TEST_F(DialogEmbeddingTest, TabWindowsFollowTheSkinOfTheDialogAroundThem)
{
    TestDialog& owner = OpenOwner();
    TestDialog& inDialog = Load(Ui::Geometry(0, 0, 200, 60) + Ui::VBox({Edit("inner")}));
    inDialog.CreateTabWindow(owner.GetWndPtr(), true);
    inDialog.MoveWindow(0, 0, 200, 60);
    TestDialog& onPage = Load(Ui::Geometry(0, 0, 200, 60) + Ui::VBox({Edit("inner")}));
    onPage.CreateTabWindow(Platform::CWnd::FromHandle(HandleOf(owner.Find(L"panel"))), true);
    onPage.MoveWindow(0, 0, 200, 60);
    SkinManager custom(SkinMode::Dark);
    custom[Palette::DialogBackground] = kGreen;

    for (const SkinMode mode : {SkinMode::Dark, SkinMode::Custom, SkinMode::Default}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (mode == SkinMode::Custom)
            owner.SetSkinManager(custom);
        else
            owner.SetSkinMode(mode);
        const CRect client = ClientRectOf(owner);
        const COLORREF background = PixelAt({owner, client.right - 3, client.bottom - 3});
        EXPECT_EQ(background, mode == SkinMode::Dark ? 0x333333 : mode == SkinMode::Custom ? kGreen : kWhite);
        for (TestDialog* page : {&inDialog, &onPage}) {
            EXPECT_EQ(PixelAt({*page, 190, 55}), background);
            EXPECT_EQ(page->Find(L"inner")->GetSkinManager().GetSkinMode(), mode);
        }
    }
}

TEST_F(DialogEmbeddingTest, EitherDialogMayGoFirstAndThePlaceholderNeverComesBack)
{
    for (const bool ownerFirst : {false, true}) {
        auto owner = std::make_unique<TestDialog>(Ui::VBox({Panel("placeholder"), Panel("second")}), Resizable());
        auto page = std::make_unique<TestDialog>(kPage);
        Merge(*page, owner->Open());
        Merge(Load(Edit("free")), *owner, L"second");
        EXPECT_EQ(owner->Find(L"placeholder")->GetPlatformHandle(), nullptr);

        if (ownerFirst) {
            owner.reset();
            page->SetFocusToCtrl(page->Find(L"one").get());
            page->Show(true);
            EXPECT_TRUE(page->SetSkinMode(SkinMode::Dark));
        } else {
            page.reset();
            owner->Done(Dialog::DoneState::OK);
            ResizeClient(owner->Open(), 500, 300);
            EXPECT_EQ(RectOf(owner->Find(L"one")).Width(), 500 - 4 * kMargin);
            EXPECT_EQ(owner->Find(L"placeholder")->GetPlatformHandle(), nullptr);
        }
    }
}

TEST_F(DialogEmbeddingTest, WidgetsMergedIntoAGroupBoxHideAndDisableWithIt)
{
    TestDialog& owner = Open(
        Ui::VBox({Ui::Widget("QGroupBox", "group", Ui::VBox({Panel("placeholder"), Edit("after")}))}), Resizable());
    Merge(Load(kPage), owner);
    auto group = owner.Find(L"group");
    ResizeClient(owner, 400, 300);
    EXPECT_EQ(RectOf(owner.Find(L"one")).Width(), RectOf(owner.Find(L"after")).Width() - 2 * kMargin);

    group->Show(false, true);
    group->Enable(false);
    for (const wchar_t* name : {L"after", L"one", L"three"}) {
        EXPECT_FALSE(IsWindowVisible(HandleOf(owner.Find(name)))) << testing::PrintToString(name);
        EXPECT_FALSE(owner.Find(name)->IsEnabled()) << testing::PrintToString(name);
    }
}

TEST_F(DialogEmbeddingTest, PlaceholderInASplitterPaneIsOnlyRemoved)
{
    TestDialog& owner =
        Open(Ui::VBox({Ui::Widget("QSplitter", "splitter", Panel("placeholder") + Edit("beside"))}), Resizable());
    TestDialog& page = Load(kPage);
    Merge(page, owner);
    EXPECT_EQ(owner.GetElementByName(L"one"), nullptr);
    EXPECT_EQ(page.Find(L"one")->GetPlatformHandle(), nullptr);
    EXPECT_EQ(owner.Find(L"placeholder")->GetPlatformHandle(), nullptr);
    EXPECT_EQ(page.GetWndPtr(), nullptr);

    page.Show(true);
    owner.Find(L"splitter")->Enable(false);
    ResizeClient(owner, 400, 300);
    EXPECT_FALSE(owner.Find(L"beside")->IsEnabled());
}

TEST_F(DialogEmbeddingTest, PlaceholderOutsideARunningDialogChangesNothing)
{
    TestDialog& owner = Load(kOwner);
    TestDialog& page = Load(kPage);
    Merge(page, owner);
    page.CreateTabWindowEx(nullptr, true);
    EXPECT_EQ(owner.GetElementByName(L"one"), nullptr);
    EXPECT_NE(page.Open().GetHandle(), nullptr);
}

TEST_F(DialogEmbeddingTest, ArrowsCycleWithinARadioGroupThatTakesAPlaceholdersPlace)
{
    TestDialog& owner = Open(Ui::VBox({Panel(
        "panel", Ui::VBox({Edit("first"), Panel("placeholder"), Ui::Widget("QCheckBox", "after", Ui::Text("After")),
                           Ui::Widget("QPushButton", "push")}))}));
    TestDialog& page = Load(Ui::VBox(
        {Ui::Widget("QRadioButton", "x1", Ui::Text("One")), Ui::Widget("QRadioButton", "x2", Ui::Text("Two"))}));
    Merge(page, owner);
    Click(owner.Find(L"x1"));
    const auto focused = [&] {
        const auto widget = owner.GetFocusedCtrlPtr();
        return widget ? widget->GetName() : L"nothing";
    };
    EXPECT_EQ(focused(), L"x1");
    for (const wchar_t* expected : {L"x2", L"x1", L"x2"}) {
        Press(VK_DOWN);
        EXPECT_EQ(focused(), expected);
    }
    Press(VK_SPACE);
    EXPECT_EQ(SendMessageW(HandleOf(owner.Find(L"after")), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(DialogEmbeddingTest, TabWindowIsAChildThatSharesKeyboardAndDefaultButtonWithItsParent)
{
    TestDialog& owner = Open(Ui::Widget("QLineEdit", "outer", Ui::Geometry(0, 0, 100, 20)));
    TestDialog& page = Load(Ui::Geometry(0, 0, 200, 100) +
                            Ui::VBox({Edit("inner"), Ui::Widget("QPushButton", "go", Ui::Bool("default", true))}));
    page.CreateTabWindow(owner.GetWndPtr(), true);
    EXPECT_TRUE(IsChild(owner.GetHandle(), page.GetHandle()));
    EXPECT_EQ(ClientRectOf(page).Size(), ScreenRectOf(page).Size());

    Recorder clicks(page.Find<Button>(L"go")->clicked);
    page.SetFocusToCtrl(page.Find(L"go").get());
    Press(VK_TAB);
    EXPECT_EQ(owner.GetFocusedCtrlPtr(), owner.Find(L"outer"));
    Press(VK_RETURN);
    EXPECT_EQ(clicks.Count(), 1);

    // Being placed lays the page out; a mere change of size does not.
    page.MoveWindow(0, 30, 300, 200);
    SetWindowPos(page.GetHandle(), nullptr, 0, 0, 350, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectOf(page.Find(L"inner")).Width(), 300 - 2 * kMargin);

    Click(*page.Find(L"inner"));
    Press(VK_ESCAPE);
    EXPECT_EQ(owner.GetHandle(), nullptr);
    EXPECT_EQ(page.GetHandle(), nullptr);
}

TEST_F(DialogEmbeddingTest, ShowingAnEmbeddedDialogLeavesNestedWidgetsAsTheyAre)
{
    TestDialog& owner = OpenOwner();
    TestDialog& page = Load(kPage);
    Merge(page, owner);
    page.Find(L"three")->Show(false);
    page.Show(false);
    EXPECT_FALSE(IsWindowVisible(HandleOf(page.Find(L"two"))));
    page.Show(true);
    EXPECT_TRUE(IsWindowVisible(HandleOf(page.Find(L"two"))));
    EXPECT_FALSE(page.Find(L"three")->IsVisible());
}

TEST_F(DialogEmbeddingTest, DefaultButtonChosenBeforeTheMergeReachesTheOwner)
{
    TestDialog& owner = OpenOwner();
    TestDialog& page = Load(Ui::VBox({Edit("one"), Ui::Widget("QPushButton", "go")}));
    const auto go = page.Find<Button>(L"go");
    page.SetDefaultButton(go.get());
    Merge(page, owner);
    const Recorder clicks(go->clicked);
    Click(page.Find(L"one"));
    Press(VK_RETURN);
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(DialogEmbeddingTest, TabWindowIsNotEndedByEscapeAloneAndCanRunByItselfAfterwards)
{
    TestDialog& owner = Open("", WS_VISIBLE | WS_CAPTION);
    TestDialog& page = Load(Ui::VBox({Edit("one"), Edit("two"), Panel("placeholder")}), Resizable());
    page.CreateTabWindow(owner.GetWndPtr(), true);
    Focus(CreateWindowW(WC_EDITW, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 9, 9, page.GetHandle(), nullptr,
                        nullptr, nullptr));
    Press(VK_ESCAPE);
    Merge(page, page);
    ASSERT_NE(page.GetHandle(), nullptr);

    page.Done(Dialog::DoneState::OK);
    ResizeClient(page.Open(), 500, 300);
    EXPECT_EQ(RectOf(page.Find(L"one")).Width(), 500 - 2 * kMargin);
    page.SetFocusToCtrl(page.Find(L"two").get());
    EXPECT_EQ(page.GetFocusedCtrlPtr(), page.Find(L"two"));
}

}  // namespace
}  // namespace TeskLib::Testing
