/*
 * Checks skins by what is on the screen: single pixels and whole pictures of widgets are read back
 * after a dialog gets its skin from the global mode, from a color map or from a SkinManager of its
 * own. The second fixture runs once for each row of kMadeWidgets and compares a widget from the
 * dialog file with the same widget made by the host, picture against picture. That works only if
 * both have the same contents, size, state and surroundings, so much of the set-up serves to make
 * them equal.
 */
#include "support/DialogTest.h"
#include "support/Picture.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ComboBox.h>
#include <TeskLib/Edit.h>
#include <TeskLib/Label.h>
#include <TeskLib/ListBox.h>
#include <TeskLib/RadioButton.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/TreeView.h>

#include <functional>
#include <vector>

namespace TeskLib::Testing {
namespace {

class DialogSkinTest : public DialogTest {
protected:
    std::shared_ptr<Label> OpenLabel() { return OpenWidget<Label>("QLabel", Ui::Text("Text")); }
    COLORREF Background() { return PixelAt({TheDialog(), 300, 200}); }
};

TEST_F(DialogSkinTest, DialogsTakeTheGlobalSkinAndTheMapSkinOnceThereIsAMap)
{
    SetGlobalSkinMode(SkinMode::Dark);
    const auto label = OpenLabel();
    EXPECT_EQ(TheDialog().GetBackgroundColor(), 0x333333);
    EXPECT_EQ(Background(), 0x333333U);
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);
    EXPECT_EQ(PixelAt({label, 190, 5}), 0x333333U);

    // The map skin is refused as long as no map has been loaded; InitSkinColorByMap is what makes
    // the same call succeed below.
    EXPECT_FALSE(TheDialog().SetSkinMode(SkinMode::XML));
    InitSkinColorByMap(SkinMap::First, {{L"white_bg", kRed}});
    EXPECT_TRUE(TheDialog().SetSkinMode(SkinMode::XML));
    EXPECT_EQ(Background(), kRed);
    EXPECT_EQ(PixelAt({label, 190, 5}), kRed);
}

TEST_F(DialogSkinTest, TheGlobalMapSkinNeedsNoParent)
{
    // Both calls come before any dialog exists, so the skin has to wait for the one that is opened
    // next.
    InitSkinColorByMap(SkinMap::Second, {{L"Content_BG", kGreen}});
    EXPECT_TRUE(SetGlobalSkinMode(SkinMode::XML));
    OpenLabel();
    EXPECT_EQ(Background(), kGreen);
}

TEST_F(DialogSkinTest, ACustomSkinReachesTheWidgets)
{
    const auto label = OpenLabel();
    SkinManager custom;
    // Only the case of the name differs from the white_bg of the first test, and it has to reach
    // the same background. The label exists already, so the skin must be passed on to it.
    custom.AssignColor(SkinMap::First, L"White_BG", kBlue);
    TheDialog().SetSkinManager(custom);
    EXPECT_EQ(Background(), kBlue);
    EXPECT_EQ(PixelAt({label, 190, 5}), kBlue);
}

TEST_F(DialogSkinTest, AHostsOwnSkinReachesButtonsAndCheckBoxesFromEverySkin)
{
    constexpr COLORREF kAmber = RGB(166, 98, 0);
    constexpr COLORREF kDarkBackground = 0x333333;
    std::vector<Picture> fromLight;
    for (const SkinMode global : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(global));
        SetGlobalSkinMode(global);
        TestDialog& dialog =
            Open(Ui::VBox({Ui::Widget("QPushButton", "button", Ui::Text("Go") + Ui::FixedSize(200, 40)),
                           Ui::Widget("QCheckBox", "box", Ui::Text("On") + Ui::FixedSize(200, 30))}));
        // Starts from the dark colors whatever the global skin, and changes one. That is why the
        // background is expected dark in both passes.
        SkinManager amber(SkinMode::Dark);
        amber[Palette::ButtonBackground] = kAmber;
        dialog.SetSkinManager(amber);

        const auto button = dialog.Find(L"button");
        const Picture buttonPicture = Picture::Of(button);
        EXPECT_GT(buttonPicture.Count(kAmber), buttonPicture.Width() * buttonPicture.Height() / 2);
        EXPECT_EQ(Background(), kDarkBackground);
        EXPECT_EQ(PixelAt({dialog.Find(L"box"), 190, 15}), kDarkBackground);
        // The skin that the dialog had before makes no difference.
        const std::vector pictures = {buttonPicture, Picture::Of(dialog.Find(L"box"))};
        // The first pass, from the light skin, only stores its pictures; the second, from the dark
        // one, has to match them.
        if (fromLight.empty())
            fromLight = pictures;
        else
            EXPECT_TRUE(pictures == fromLight);

        // Changes the dialog's own skin in place, through the reference, with no SetSkinManager;
        // UpdateWindow then brings it to the screen.
        dialog.GetSkinManager()[Palette::DialogBackground] = kGreen;
        dialog.UpdateWindow();
        EXPECT_EQ(dialog.GetBackgroundColor(), static_cast<int>(kGreen));
        EXPECT_EQ(Background(), kGreen);
        DestroyDialogs();
    }
}

TEST_F(DialogSkinTest, ADialogCanBeGivenItsOwnWidgetsSkin)
{
    const auto label = OpenLabel();
    label->SetTextColor(kRed);
    // The skin handed in belongs to a child of the dialog that receives it, so the call must cope
    // with a source that it may change as it passes colors on.
    TheDialog().SetSkinManager(label->GetSkinManager());
    EXPECT_EQ(TheDialog().GetSkinManager().GetColor(Palette::LabelText), kRed);
    EXPECT_TRUE(TheDialog().SetSkinMode(SkinMode::Dark));
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);

    DestroyDialogs();
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);
}

/// A widget that a host may make itself, with what it shows.
struct MadeWidget {
    const char* name;
    std::string uiClass;
    std::function<std::shared_ptr<BaseGUIObject>()> make;
    std::function<void(BaseGUIObject&)> fill;
    int height = 22;
};

template <typename Widget>
std::function<std::shared_ptr<BaseGUIObject>()> Maker()
{
    return [] { return std::make_shared<Widget>(); };
}

template <typename Widget>
std::function<void(BaseGUIObject&)> Filler(void (*fill)(Widget&))
{
    // Used for the widget from the file as well, where the cast also checks uiClass: a class that
    // does not match throws std::bad_cast.
    return [fill](BaseGUIObject& widget) { fill(dynamic_cast<Widget&>(widget)); };
}

const MadeWidget kMadeWidgets[] = {
    {"tree view", "QTreeView", Maker<TreeView>(), Filler<TreeView>([](TreeView& tree) {
         tree.SetHeaderVisible(false);
         // Eight rows fit in a height of 100 only at 12 pixels or less each; taller ones bring a
         // scroll bar into the pictures.
         for (int row = 0; row < 8; ++row)
             tree.AddSubItem(L"A child", {}, tree.AddItem(L"An item " + std::to_wstring(row), {}));
     }),
     100},
    {"list", "QTableWidget", Maker<ListBox>(), Filler<ListBox>([](ListBox& list) {
         for (int row = 0; row < 8; ++row)
             list.AddItem(L"A row " + std::to_wstring(row));
     }),
     100},
    {"edit", "QLineEdit", Maker<Edit>(), Filler<Edit>([](Edit& edit) { edit.SetText(L"Some text"); })},
    {"combo box", "QComboBox", Maker<ComboBox>(), Filler<ComboBox>([](ComboBox& combo) {
         combo.AddItem(L"A choice");
         combo.SetCurSel(0);
     })},
    {"check box", "QCheckBox", Maker<CheckBox>(), Filler<CheckBox>([](CheckBox& box) { box.SetText(L"A choice"); })},
    {"radio button", "QRadioButton", Maker<RadioButton>(),
     Filler<RadioButton>([](RadioButton& button) { button.SetText(L"A choice"); })},
    {"button", "QPushButton", Maker<Button>(), Filler<Button>([](Button& button) { button.SetText(L"Press"); })},
    {"label", "QLabel", Maker<Label>(), Filler<Label>([](Label& label) { label.SetText(L"Some text"); })},
};

class HostMadeWidgetTest : public DialogTest, public testing::WithParamInterface<MadeWidget> {
protected:
    void ExpectInAGroupBoxTheLookOfOneFromTheFile();
};

TEST_P(HostMadeWidgetTest, TakesTheSkinAndFontOfTheOpenDialogAndFollowsItsSwitches)
{
    const MadeWidget& kind = GetParam();
    SetGlobalSkinMode(SkinMode::Dark);
    const int height = kind.height;
    TestDialog& dialog = Open(Ui::Widget("QLineEdit", "other", Ui::Geometry(10, 260, 100, 22)) +
                              Ui::Widget(kind.uiClass, "widget", Ui::Geometry(10, 10, 150, height)));
    // The first button of a file would otherwise be the default one, which looks so.
    dialog.SetDefaultButton(nullptr);
    const auto fromFile = dialog.Find(L"widget");
    kind.fill(*fromFile);
    auto made = kind.make();
    ASSERT_TRUE(made->Create(dialog.GetHandle()));
    made->MoveWindow(10, 130, 150, height);
    made->Show(true);
    kind.fill(*made);
    // The focus goes to a third widget, so neither of the two compared draws a caret or focus
    // mark.
    SetFocus(HandleOf(dialog.Find(L"other")));
    EXPECT_EQ(SendMessageW(HandleOf(made), WM_GETFONT, 0, 0), SendMessageW(HandleOf(fromFile), WM_GETFONT, 0, 0));
    // As made, then after switches away and back.
    for (const SkinMode skin : {SkinMode::Dark, SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(skin));
        // The dialog is dark already in the first round, so nothing is switched and the widget is
        // judged as it was made.
        if (skin != dialog.GetSkinManager().GetSkinMode())
            dialog.SetSkinMode(skin);
        // Skinned scroll bars follow their control on a timer.
        EXPECT_TRUE(WaitFor([&] { return Picture::Of(made) == Picture::Of(fromFile); }));
    }
}

/// A group box of the file holds the widget from the file, and the same widget that the host makes in the box's own
/// window lies below it, at the same place in the dialog as if it lay beside the first. In the light skin first.
void HostMadeWidgetTest::ExpectInAGroupBoxTheLookOfOneFromTheFile()
{
    const MadeWidget& kind = GetParam();
    TestDialog& dialog =
        Open(Ui::Widget("QLineEdit", "other", Ui::Geometry(10, 330, 100, 22)) +
             Ui::Widget("QGroupBox", "group",
                        Ui::Geometry(5, 5, 300, 310) + Ui::String("title", "Options") +
                            Ui::Widget(kind.uiClass, "widget", Ui::Geometry(10, 30, 150, kind.height))));
    dialog.SetDefaultButton(nullptr);
    const auto fromFile = dialog.Find(L"widget");
    kind.fill(*fromFile);
    const HWND group = HandleOf(dialog.Find(L"group"));
    CRect place = ScreenRectOf(fromFile);
    // Moves down by the height and a gap of 20: at 22 high, the second widget starts 42 below the
    // first.
    place.OffsetRect(0, place.Height() + 20);
    const CRect wanted = place;
    // Given exactly two points, MapWindowPoints treats them as a rectangle and swaps left and
    // right for a mirrored window, so the width stays positive right to left too.
    MapWindowPoints(nullptr, group, reinterpret_cast<POINT*>(&place), 2);
    auto made = kind.make();
    ASSERT_TRUE(made->Create(group));
    made->MoveWindow(place.left, place.top, place.Width(), place.Height());
    made->Show(true);
    kind.fill(*made);
    SetFocus(HandleOf(dialog.Find(L"other")));
    ASSERT_EQ(ScreenRectOf(made), wanted);
    EXPECT_EQ(SendMessageW(HandleOf(made), WM_GETFONT, 0, 0), SendMessageW(HandleOf(fromFile), WM_GETFONT, 0, 0));

    SkinManager custom(SkinMode::Dark);
    custom[Palette::DialogBackground] = RGB(0, 96, 0);
    custom[Palette::ButtonBackground] = RGB(166, 98, 0);
    custom[Palette::LabelText] = RGB(255, 255, 0);
    // Custom stands for the skin built above, which goes in through SetSkinManager. The return to
    // Default shows whether any of its colors have stayed behind.
    for (const SkinMode skin : {SkinMode::Default, SkinMode::Dark, SkinMode::Custom, SkinMode::Default}) {
        SCOPED_TRACE(static_cast<int>(skin));
        if (skin == SkinMode::Custom)
            dialog.SetSkinManager(custom);
        else if (skin != dialog.GetSkinManager().GetSkinMode())
            dialog.SetSkinMode(skin);
        EXPECT_TRUE(WaitFor([&] { return Picture::Of(made) == Picture::Of(fromFile); }));
    }
}

TEST_P(HostMadeWidgetTest, InAGroupBoxLooksLikeOneFromTheFileInEverySkin)
{
    ExpectInAGroupBoxTheLookOfOneFromTheFile();
}

TEST_P(HostMadeWidgetTest, InAGroupBoxLooksLikeOneFromTheFileRightToLeftAt144Dpi)
{
    // Set before the dialog is opened, so the file's widgets and the box are laid out for this
    // language from the start.
    SetCurrentLanguage(L"ar-SA", true);
    ExpectInAGroupBoxTheLookOfOneFromTheFile();
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostMadeWidgetTest, testing::ValuesIn(kMadeWidgets), [](const auto& run) {
    std::string name = run.param.name;
    // A test name may hold only letters, digits and underscores, so tree view becomes treeview.
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace TeskLib::Testing
