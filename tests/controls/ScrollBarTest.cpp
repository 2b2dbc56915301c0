#include "support/DialogTest.h"

#include <TeskLib/ScrollBar.h>

namespace TeskLib::Testing {
namespace {

constexpr COLORREF kTrack = 0x333333;
constexpr COLORREF kThumb = 0x696969;
constexpr UINT_PTR kFirstDelayTimer = 200;
constexpr UINT_PTR kRepeatTimer = 100;

class ScrollBarTest : public DialogTest {
protected:
    /// 200 x 20, so the arrows end at 20 and begin at 180.
    void OpenBar(SkinMode skin, int minimum = 0, int maximum = 99, int page = 10, int value = 45)
    {
        SetGlobalSkinMode(skin);
        bar = OpenWidget<ScrollBar>("QScrollBar",
                                    Ui::Geometry(10, 10, 200, 20) + Ui::Enum("orientation", "Qt::Horizontal"));
        bar->SetPageSize(page);
        bar->SetRange(minimum, maximum);
        bar->SetValue(value);
    }

    Spot At(int x) const { return {bar, x, 10}; }

    /// Whether a press was still going to repeat.
    bool StopRepeating() const
    {
        return KillTimer(HandleOf(bar), kFirstDelayTimer) || KillTimer(HandleOf(bar), kRepeatTimer);
    }

    std::shared_ptr<ScrollBar> bar;
};

TEST_F(ScrollBarTest, SkinnedPartsMoveTheValue)
{
    OpenBar(SkinMode::Dark);
    EXPECT_EQ(Picture::Of(bar).BoundsOf(kThumb), CRect(92, 0, 108, 20));
    EXPECT_EQ(PixelAt(At(50)), kTrack);

    Recorder values(bar->valueChanged);
    Drag(At(100), At(116).Moved(0, 60));
    EXPECT_EQ(values.Take().back(), 55);
    for (const int x : {190, 170, 30, 10})
        Click(At(x));
    EXPECT_EQ(values.Take(), (std::vector{56, 66, 56, 55}));

    bar->SetLineSize(5);
    DoubleClick(At(10));
    EXPECT_EQ(values.Take(), (std::vector{50, 45, 40}));
}

TEST_F(ScrollBarTest, SkinnedPartsShowHoverAndPress)
{
    OpenBar(SkinMode::Dark);
    EXPECT_EQ(PixelAt(At(10)), 0x7F7F7Fu);
    MoveMouse(At(10));
    EXPECT_EQ(PixelAt(At(10)), 0xBBBBBBu);
    MouseDown(At(10));
    EXPECT_EQ(PixelAt(At(10)), kWhite);
    MoveMouse(At(50));
    EXPECT_EQ(PixelAt(At(10)), 0x7F7F7Fu);
    MouseUp();

    bar->SetValue(45);
    MoveMouse(At(100));
    EXPECT_EQ(PixelAt(At(100)), 0x737373u);
    MouseDown(At(100));
    EXPECT_EQ(PixelAt(At(100)), 0xB5B5B5u);
    MouseUp();
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return PixelAt(At(100)) == kThumb; }));
}

TEST_F(ScrollBarTest, HeldTrackPagesUntilTheThumbArrives)
{
    OpenBar(SkinMode::Dark, 0, 99, 10, 0);
    MouseDown(At(90));
    EXPECT_TRUE(WaitFor([&] { return bar->GetValue() == 40; }));
    SendMessageW(HandleOf(bar), WM_TIMER, kRepeatTimer, 0);
    EXPECT_EQ(bar->GetValue(), 40);
    EXPECT_FALSE(StopRepeating());
    MouseUp();

    bar->SetValue(87);
    MouseDown(At(190));
    EXPECT_TRUE(WaitFor([&] { return bar->GetValue() == 90; }));
    MouseUp();
}

TEST_F(ScrollBarTest, LosingTheMouseEndsThePress)
{
    OpenBar(SkinMode::Dark);
    bar->valueChanged.connect([](int) { ReleaseCapture(); });
    MouseDown(At(190));
    EXPECT_EQ(bar->GetValue(), 46);
    EXPECT_FALSE(StopRepeating());
    MouseUp();
}

TEST_F(ScrollBarTest, PressBesideEveryPartIsIgnored)
{
    OpenBar(SkinMode::Dark);
    Recorder values(bar->valueChanged);
    SendMessageW(HandleOf(bar), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 10));
    EXPECT_EQ(values.Count(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(StopRepeating());
}

TEST_F(ScrollBarTest, DragReachesEveryKindOfRange)
{
    const struct {
        int minimum, maximum, page, pixels, expected;
    } cases[] = {
        {-100, -1, 10, 72, -55},
        {-91, 8, 10, 170, -1},
        {0, 999999, 100000, 72, 450000},
    };
    OpenBar(SkinMode::Dark);
    for (const auto& range : cases) {
        bar->SetRange(range.minimum, range.maximum);
        bar->SetPageSize(range.page);
        bar->SetValue(range.minimum);
        Drag(At(25), At(25 + range.pixels));
        EXPECT_EQ(bar->GetValue(), range.expected);
    }
}

TEST_F(ScrollBarTest, NativeBarMovesAndEmitsToo)
{
    OpenBar(SkinMode::Default);
    Recorder values(bar->valueChanged);
    Drive([&] { Click(At(195)); });
    EXPECT_EQ(values.Last(), 46);
    Drive([&] { Click(At(160)); });
    EXPECT_EQ(values.Last(), 56);

    bar->SetRange(0, 999999);
    bar->SetPageSize(100000);
    bar->SetValue(0);
    Drive([&] { Drag(At(25), At(199)); });
    EXPECT_EQ(bar->GetValue(), 900000);
}

TEST_F(ScrollBarTest, ValueIsClampedAndEmittedAsTakenAndSurvivesSkins)
{
    OpenBar(SkinMode::Default);
    Recorder values(bar->valueChanged);
    TheDialog().SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(Picture::Of(bar).BoundsOf(kThumb), CRect(92, 0, 108, 20));
    bar->SetValue(500);
    EXPECT_EQ(values.Take(), std::vector{90});
    TheDialog().SetSkinMode(SkinMode::Default);
    EXPECT_EQ(bar->GetValue(), 90);
    bar->SetValue(-7);
    EXPECT_EQ(values.Take(), std::vector{0});

    TheDialog().SetSkinMode(SkinMode::Dark);
    bar->SetPageSize(1000);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(Picture::Of(bar).Count(kThumb), 0);
}

TEST_F(ScrollBarTest, ANewRangeOrPageReportsTheValueThatItMoves)
{
    for (const SkinMode skin : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(skin));
        OpenBar(skin);
        Recorder values(bar->valueChanged);
        const struct {
            std::function<void()> change;
            int value;
            std::vector<int> emitted;
        } steps[] = {
            {[&] { bar->SetPageSize(50); }, 45, {}},   {[&] { bar->SetPageSize(80); }, 20, {20}},
            {[&] { bar->SetRange(0, 199); }, 20, {}},  {[&] { bar->SetRange(30, 199); }, 30, {30}},
            {[&] { bar->SetRange(0, 90); }, 11, {11}},
        };
        for (const auto& [change, value, emitted] : steps) {
            change();
            EXPECT_EQ(bar->GetValue(), value);
            EXPECT_EQ(values.Take(), emitted);
        }
        DestroyDialogs();
    }
}

TEST_F(ScrollBarTest, VerticalBarTakesItsPresets)
{
    SetGlobalSkinMode(SkinMode::Dark);
    bar = OpenWidget<ScrollBar>("QScrollBar", Ui::Geometry(10, 10, 20, 200) + Ui::Enum("orientation", "Qt::Vertical") +
                                                  Ui::Number("minimum", 200) + Ui::Number("maximum", 209) +
                                                  Ui::Number("value", 205));
    EXPECT_EQ(bar->GetValue(), 205);
    EXPECT_EQ(Picture::Of(bar).BoundsOf(kThumb), CRect(0, 100, 20, 116));
    EXPECT_EQ(bar->IdealSize(), Size(22, 84));
    Click({bar, 10, 190});
    EXPECT_EQ(bar->GetValue(), 206);

    bar->SetBackgroundColor(kRed);
    EXPECT_EQ(PixelAt({bar, 10, 50}), kRed);
    EXPECT_EQ(bar->GetBackgroundColor(), static_cast<int>(kRed));
}

TEST_F(ScrollBarTest, SlotMayDestroyTheDialogDuringADrag)
{
    OpenBar(SkinMode::Dark);
    bar->valueChanged.connect([&](int) {
        bar.reset();
        DestroyDialogs();
    });
    Drag(At(100), At(150));
    EXPECT_TRUE(TopLevelWindows().empty());
}

}  // namespace
}  // namespace TeskLib::Testing
