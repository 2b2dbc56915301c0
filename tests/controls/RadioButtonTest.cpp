#include "support/DialogTest.h"

#include <TeskLib/CheckBox.h>
#include <TeskLib/RadioButton.h>

namespace TeskLib::Testing {
namespace {

class RadioButtonTest : public DialogTest {
protected:
    void OpenGroup()
    {
        Open(Ui::Widget("QPushButton", "first", Ui::Geometry(10, 100, 80, 24)) +
             Ui::Widget("QRadioButton", "a", Ui::Geometry(10, 10, 120, 20) + Ui::Text("Illuminate")) +
             Ui::Widget("QRadioButton", "b", Ui::Geometry(10, 40, 120, 20) + Ui::Text("Blind")));
        a = Watch(L"a", "a");
        b = Watch(L"b", "b");
    }

    std::shared_ptr<RadioButton> Watch(const std::wstring& name, const std::string& tag)
    {
        const auto button = TheDialog().Find<RadioButton>(name);
        button->clicked.connect([this, tag] { signals_ += tag + ".clicked "; });
        button->checkedChanged.connect([this, tag] { signals_ += tag + ".changed "; });
        return button;
    }

    std::string TakeSignals() { return std::exchange(signals_, {}); }

    std::shared_ptr<RadioButton> a;
    std::shared_ptr<RadioButton> b;

private:
    std::string signals_;
};

TEST_F(RadioButtonTest, OnlyANewChoiceEmitsCheckedChanged)
{
    OpenGroup();
    a->SetCheck(true);
    Click(b);
    EXPECT_EQ(TakeSignals(), "b.clicked b.changed ");
    EXPECT_FALSE(a->Checked());
    Click(b);
    EXPECT_EQ(TakeSignals(), "b.clicked ");

    Press(VK_UP);
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(TakeSignals(), "a.clicked a.changed ");
}

TEST_F(RadioButtonTest, SetCheckIsSilentAndNeedsAGroup)
{
    OpenGroup();
    a->SetCheck(true);
    b->SetCheck(true);
    a->SetCheck(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    b->SetCheck(false);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(TakeSignals(), "");

    a->SetGroupInfo(nullptr);
    a->SetCheck(true);
    EXPECT_FALSE(a->Checked());
    Click(a);
    EXPECT_EQ(TakeSignals(), "a.clicked ");
}

TEST_F(RadioButtonTest, TabReachesAGroupLeftWithoutACheckAtItsFirstButton)
{
    OpenGroup();
    const HWND first = HandleOf(TheDialog().Find(L"first"));
    const auto tabbedTo = [&] {
        Focus(first);
        Press(VK_TAB);
        return GetFocus();
    };
    for (const auto& button : {a, b}) {
        button->SetCheck(true);
        EXPECT_EQ(tabbedTo(), HandleOf(button));
        button->SetCheck(false);
        EXPECT_EQ(tabbedTo(), HandleOf(a));
    }
    Click(b);
    a->SetCheck(false);
    EXPECT_EQ(tabbedTo(), HandleOf(b));
    EXPECT_TRUE(b->Checked());
}

TEST_F(RadioButtonTest, ArrowsCycleWithinTheGroup)
{
    const auto focused = [this] {
        const auto widget = TheDialog().GetFocusedCtrlPtr();
        return widget ? widget->GetName() : L"nothing";
    };
    const std::string x1 = Ui::Widget("QRadioButton", "x1", Ui::Text("One"));
    const std::string x2 = Ui::Widget("QRadioButton", "x2", Ui::Text("Two"));
    const std::string check = Ui::Widget("QCheckBox", "check", Ui::Text("Check"));
    const std::string push = Ui::Widget("QPushButton", "push", Ui::Text("Push"));
    const std::string page = R"(<attribute name="title"><string>Page</string></attribute>)";
    // What follows the group may be anything that takes the focus, or nothing at all in its parent.
    const struct {
        std::string holder;
        bool checkFollows;
    } cases[] = {
        {Ui::VBox({x1, x2, check, push}), true},
        {Ui::VBox({Ui::Widget("QGroupBox", "box", Ui::VBox({x1, x2, check})), push}), true},
        {Ui::VBox({check, push, x1, x2}), false},
        {Ui::VBox(
             {Ui::Widget("QTabWidget", "tabs", Ui::Widget("QWidget", "page", page + Ui::VBox({check, x1, x2}))), push}),
         false},
    };
    for (const auto& [holder, checkFollows] : cases) {
        SCOPED_TRACE(holder);
        Open(holder);
        Click(TheDialog().Find<RadioButton>(L"x1"));
        for (const wchar_t* expected : {L"x2", L"x1", L"x2"}) {
            Press(VK_DOWN);
            EXPECT_EQ(focused(), expected);
        }
        Press(VK_UP);
        Press(VK_UP);
        EXPECT_EQ(focused(), L"x2");
        EXPECT_TRUE(TheDialog().Find<RadioButton>(L"x2")->Checked());
        Press(VK_SPACE);
        EXPECT_EQ(TheDialog().Find<CheckBox>(L"check")->GetCheck(), CheckBoxStates::Unchecked);

        // Tab still reaches the widgets after the group.
        if (checkFollows) {
            Press(VK_TAB);
            EXPECT_EQ(focused(), L"check");
            Press(VK_TAB);
            EXPECT_EQ(focused(), L"push");
        }
        DestroyDialogs();
    }
}

TEST_F(RadioButtonTest, CaptionStaysReadableThroughSkinChanges)
{
    OpenGroup();
    a->SetCheck(true);
    const CRect caption(20, 0, 120, 20);
    TheDialog().SetSkinMode(SkinMode::Dark);
    EXPECT_GT(Picture::Of(a).Cropped(caption).Count(kWhite), 0);
    EXPECT_EQ(PixelAt({a, 6, 9}), 0xFF80D3u);
    EXPECT_EQ(PixelAt({b, 6, 9}), 0x333333u);

    TheDialog().SetSkinMode(SkinMode::Default);
    EXPECT_GT(Picture::Of(a).Cropped(caption).Count(kBlack), 0);
    EXPECT_EQ(PixelAt({a, 110, 2}), kWhite);
}

TEST_F(RadioButtonTest, CircleIsMirroredRightToLeft)
{
    SetGlobalSkinMode(SkinMode::Dark);
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenGroup();
    a->SetCheck(true);
    EXPECT_EQ(Picture::Of(a).At(119 - 6, 9), 0xFF80D3u);
}

TEST_F(RadioButtonTest, PictureReplacesTheCaptionUntilBadDataComes)
{
    OpenGroup();
    const Size withCaption = a->IdealSize();
    const std::wstring file = WriteTempFile(L"wide.png", Picture(150, 16, kRed).Png());
    a->LoadPicture(file, ScalePicture::None);
    EXPECT_EQ(Picture::Of(a).Count(kRed), 150 * 16);
    EXPECT_EQ(a->IdealSize(), Size(RectOf(a).Size()));

    a->LoadPicture(nullptr, 0, ImageTypes::Png);
    EXPECT_EQ(Picture::Of(a).Count(kRed), 0);
    EXPECT_EQ(a->IdealSize(), withCaption);
}

TEST_F(RadioButtonTest, SlotMayCloseTheDialog)
{
    OpenGroup();
    b->clicked.connect([&] { DestroyWindow(TheDialog().GetHandle()); });
    Click(b);
    EXPECT_EQ(TakeSignals(), "b.clicked ");
}

}  // namespace
}  // namespace TeskLib::Testing
