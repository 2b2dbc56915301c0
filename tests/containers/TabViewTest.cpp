#include "containers/Room.h"
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ChildDialog.h>
#include <TeskLib/Exception.h>
#include <TeskLib/Label.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/TabView.h>

#include <commctrl.h>

namespace TeskLib::Testing {
namespace {

/// What the pages of tabbed_form.ui hold, each with the buttons below the tab view.
const std::vector<std::wstring> kContactPage{
    L"nameLabel",     L"nameEdit",     L"emailLabel",   L"emailEdit",   L"phoneLabel", L"phoneEdit",
    L"companyLabel",  L"companyEdit",  L"streetLabel",  L"streetEdit",  L"cityLabel",  L"cityEdit",
    L"postcodeLabel", L"postcodeEdit", L"countryLabel", L"countryEdit", L"buttonBox"};
const std::vector<std::wstring> kOptionsPage{L"startWithWindows", L"checkUpdates", L"sendReports", L"rememberWindow",
                                             L"buttonBox"};

class TabViewTest : public DialogTest {
protected:
    /// Three pages, "page0" to "page2", each filled by a button.
    std::shared_ptr<TabView> LoadTabs(int currentIndex)
    {
        std::string body = Ui::Number("currentIndex", currentIndex);
        for (const std::string number : {"0", "1", "2"}) {
            body += Ui::Widget("QWidget", "page" + number,
                               R"(<attribute name="title"><string>Page )" + number + "</string></attribute>" +
                                   Ui::VBox({Ui::Widget("QPushButton", "button" + number)}));
        }
        return Load(Ui::VBox({Ui::Widget("QTabWidget", "tabs", body)}), Resizable()).Find<TabView>(L"tabs");
    }

    std::shared_ptr<TabView> OpenTabs(int currentIndex)
    {
        auto tabs = LoadTabs(currentIndex);
        TheDialog().Open();
        return tabs;
    }

    std::shared_ptr<ChildDialog> Page(int index)
    {
        return TheDialog().Find<ChildDialog>(L"page" + std::to_wstring(index));
    }

    std::vector<int> VisiblePages()
    {
        std::vector<int> visible{0, 1, 2};
        std::erase_if(visible, [this](int index) { return !Page(index)->IsVisible(); });
        return visible;
    }

    /// Opens tabbed_form.ui, and looks at each of its pages as drawn and shrunk.
    void ExpectRoomOnEachPageOfTheForm()
    {
        auto& dialog = Open("tabbed_form.ui", Resizable());
        auto tabs = dialog.Find<TabView>(L"tabWidget");
        AsDrawnAndShrunk(dialog, [&] {
            for (const int index : {1, 0}) {
                Click({tabs, TabRect(tabs, index).CenterPoint()});
                ASSERT_EQ(tabs->GetCurrentIndex(), index);
                ExpectRoomForEach(dialog, index == 0 ? kContactPage : kOptionsPage);
            }
        });
    }

    static CRect TabRect(WindowRef tabs, int index)
    {
        CRect rect;
        SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
};

TEST_F(TabViewTest, SwitchesByKeyboardAndMouse)
{
    auto tabs = LoadTabs(2);
    Recorder changes(tabs->currentChanged);
    EXPECT_THROW(tabs->SetCurrentIndex(1), OrlaneUIException);
    TheDialog().Open();
    const auto expectSwitchTo = [&](int index) {
        EXPECT_EQ(changes.Take(), std::vector{index});
        EXPECT_EQ(VisiblePages(), std::vector{index});
    };
    expectSwitchTo(2);

    Focus(TheDialog().Find(L"button2"));
    Press({VK_CONTROL, VK_TAB});
    expectSwitchTo(0);
    Press({VK_CONTROL, VK_SHIFT, VK_TAB});
    expectSwitchTo(2);
    Click({tabs, TabRect(tabs, 1).CenterPoint()});
    expectSwitchTo(1);
    const Recorder clicks(TheDialog().Find<Button>(L"button1")->clicked);
    Click(TheDialog().Find(L"button1"));
    EXPECT_EQ(clicks.Count(), 1);
    Focus(tabs);
    Press({VK_CONTROL, VK_SHIFT, VK_TAB});
    expectSwitchTo(0);
    tabs->SetCurrentIndex(7);
    tabs->SetCurrentIndex(0);
    expectSwitchTo(0);
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), HandleOf(TheDialog().Find(L"button0")));
}

TEST_F(TabViewTest, WithoutTabsThereIsNothingToSwitch)
{
    auto tabs = OpenWidget<TabView>("QTabWidget");
    const Recorder changes(tabs->currentChanged);
    tabs->ActivateNextTab();
    tabs->ActivatePreviousTab();
    tabs->SetCurrentIndex(0);
    Focus(tabs);
    Press({VK_CONTROL, VK_TAB});
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(tabs->GetCurrentIndex(), -1);
    EXPECT_EQ(tabs->IdealSize(), Size());
}

TEST_F(TabViewTest, ABadInitialIndexOrNoSelectionStillLeadsToOnePage)
{
    auto tabs = OpenTabs(9);
    EXPECT_EQ(VisiblePages(), std::vector{0});
    SendMessageW(HandleOf(tabs), TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
    tabs->Update();
    Settle();
    tabs->SetCurrentIndex(1);
    EXPECT_EQ(VisiblePages(), std::vector{1});
}

TEST_F(TabViewTest, ThePageFillsTheDisplayAreaAndHidesWithTheTabs)
{
    auto tabs = OpenTabs(0);
    ResizeClient(TheDialog(), 500, 400);
    tabs->SetCurrentIndex(1);
    CRect display = ClientRectOf(tabs);
    SendMessageW(HandleOf(tabs), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(RectOf(Page(1), tabs), display);
    EXPECT_EQ(RectOf(TheDialog().Find(L"button1")).Width(), display.Width() - 18);
    const CRect client = ClientRectOf(tabs);
    const Size page = Page(1)->IdealSize();
    EXPECT_EQ(tabs->IdealSize(),
              Size(page.width + client.Width() - display.Width(), page.height + client.Height() - display.Height()));

    Page(1)->SetBackgroundColor(kRed);
    Page(1)->Update();
    Settle();
    tabs->Update();
    EXPECT_EQ(Picture::Of(tabs).BoundsOf(kRed), display);

    tabs->Show(false, true);
    EXPECT_TRUE(VisiblePages().empty());
    tabs->Show(true, true);
    EXPECT_EQ(VisiblePages(), std::vector{1});
}

TEST_F(TabViewTest, PagesHoldTheirFormsAsDrawnAndShrunkAsFarAsItGoes)
{
    ExpectRoomOnEachPageOfTheForm();
}

TEST_F(TabViewTest, PagesHoldTheirFormsAt144Dpi)
{
    ExpectRoomOnEachPageOfTheForm();
}

TEST_F(TabViewTest, KeepsTabTextsAndEnablesPages)
{
    auto tabs = LoadTabs(0);
    EXPECT_EQ(tabs->GetTabText(0), L"");
    TheDialog().Open();
    const std::wstring longText(150, L'x');
    tabs->SetTabText(1, longText);
    Settle();
    EXPECT_EQ(tabs->GetTabText(0), L"Page 0");
    EXPECT_EQ(tabs->GetTabText(1), longText);
    EXPECT_EQ(tabs->GetTabText(3), L"");
    EXPECT_THROW(tabs->SetTabText(3, L""), std::out_of_range);

    tabs->EnablePage(2, false);
    EXPECT_FALSE(TheDialog().Find(L"button2")->IsEnabled());
}

TEST_F(TabViewTest, IsPaintedFromItsPalette)
{
    auto tabs = OpenTabs(0);
    auto& skin = const_cast<SkinManager&>(tabs->GetSkinManager());
    skin[Palette::TabBackground] = kBlue;
    skin[Palette::TabSelectedBackground] = kGreen;
    skin[Palette::TabFrame] = kRed;
    tabs->Update();
    Settle();
    tabs->SetCurrentIndex(1);

    const Picture picture = Picture::Of(tabs);
    const CRect tab = TabRect(tabs, 1);
    EXPECT_EQ(picture.BoundsOf(kGreen), CRect(tab.left + 1, tab.top - 1, tab.right - 1, tab.bottom + 2));
    EXPECT_EQ(picture.At(picture.Width() - 1, 0), kBlue);
    EXPECT_EQ(picture.At(picture.Width() - 1, picture.Height() - 1), kRed);
}

TEST_F(TabViewTest, TitlesShowTheMnemonicMarkAsOtherCaptionsDo)
{
    const std::vector<std::string> titles{"&amp;Contact", "Options &amp;&amp; Privacy"};
    std::string pages = Ui::Widget("QWidget", "first", R"(<attribute name="title"><string>First</string></attribute>)");
    for (const std::string& title : titles) {
        pages += Ui::Widget("QWidget", "page" + std::to_string(pages.size()),
                            R"(<attribute name="title"><string>)" + title + "</string></attribute>");
    }
    auto& dialog =
        Open(Ui::VBox({Ui::Widget("QLabel", "label1", Ui::Text(titles[0])),
                       Ui::Widget("QLabel", "label2", Ui::Text(titles[1])), Ui::Widget("QTabWidget", "tabs", pages)}));
    auto tabs = dialog.Find<TabView>(L"tabs");
    auto& skin = const_cast<SkinManager&>(tabs->GetSkinManager());
    skin[Palette::TabText] = kRed;
    tabs->Update();

    // The same text in the same font and colours, drawn as a label's caption.
    const auto ink = [](const Picture& picture) { return picture.Cropped(picture.BoundsOf(kRed)); };
    for (const int index : {1, 2}) {
        auto label = dialog.Find<Label>(L"label" + std::to_wstring(index));
        label->SetTextColor(static_cast<int>(kRed));
        label->SetBackgroundColor(static_cast<int>(skin.GetColor(Palette::TabBackground)));
        Settle();
        EXPECT_EQ(ink(Picture::Of(tabs).Cropped(TabRect(tabs, index))), ink(Picture::Of(label))) << index;
    }
    EXPECT_EQ(tabs->GetTabText(1), L"&Contact");
}

TEST_F(TabViewTest, ASlotMayDestroyTheDialog)
{
    TabView* tabs = OpenTabs(0).get();
    const HWND window = HandleOf(tabs);
    tabs->currentChanged.connect([this](int) { DestroyDialogs(); });
    Click({window, TabRect(window, 1).CenterPoint()});
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace TeskLib::Testing
