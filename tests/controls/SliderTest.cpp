#include "support/DialogTest.h"

#include <TeskLib/Slider.h>

namespace TeskLib::Testing {
namespace {

using SliderTest = DialogTest;

Spot ThumbOf(WindowRef slider)
{
    CRect thumb;
    SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return {slider, thumb.CenterPoint()};
}

TEST_F(SliderTest, VerticalValueCountsFromTheBottom)
{
    const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", "Qt::Vertical"));
    Recorder values(slider->valueChanged);
    slider->SetValue(70);
    EXPECT_EQ(values.Take(), std::vector{70});
    EXPECT_EQ(slider->GetValue(), 70);
    EXPECT_EQ(SendMessageW(slider->GetPlatformHandle(), TBM_GETPOS, 0, 0), 30);
    EXPECT_EQ(slider->IdealSize(), Size(22, 84));
    EXPECT_EQ(slider->MinimumIdealSize(), Size(22, 11));
    EXPECT_EQ(slider->GetSizePolicy().ExpandingDirections(), Orientation::Vertical);
}

TEST_F(SliderTest, WithoutAValueAVerticalSliderStandsAtItsMinimum)
{
    const struct {
        const char* orientation;
        std::string range;
        int value;
        int position;
    } cases[] = {
        {"Qt::Vertical", Ui::Number("maximum", 99), 0, 99},
        {"Qt::Vertical", Ui::Number("minimum", 10) + Ui::Number("maximum", 20), 10, 20},
        {"Qt::Horizontal", Ui::Number("maximum", 99), 0, 0},
        {"Qt::Horizontal", Ui::Number("minimum", 10) + Ui::Number("maximum", 20), 10, 10},
    };
    for (const auto& [orientation, range, value, position] : cases) {
        SCOPED_TRACE(orientation + range);
        const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", orientation) + range);
        EXPECT_EQ(slider->GetValue(), value);
        EXPECT_EQ(SendMessageW(slider->GetPlatformHandle(), TBM_GETPOS, 0, 0), position);
        DestroyDialogs();
    }
}

TEST_F(SliderTest, ANewRangeKeepsTheValueWhereItCanAndReportsAMove)
{
    const struct {
        int minimum;
        int maximum;
        int value;
        std::vector<int> emitted;
    } cases[] = {
        {10, 30, 11, {}},
        {0, 9, 9, {9}},
        {12, 40, 12, {12}},
        {18, 18, 18, {18}},
    };
    for (const char* orientation : {"Qt::Vertical", "Qt::Horizontal"}) {
        for (const auto& [minimum, maximum, value, emitted] : cases) {
            SCOPED_TRACE(testing::Message() << orientation << " " << minimum << " to " << maximum);
            const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", orientation));
            slider->SetRange(10, 20);
            slider->SetValue(17);
            slider->SetValue(11);
            Recorder values(slider->valueChanged);
            slider->SetRange(minimum, maximum);
            EXPECT_EQ(slider->GetValue(), value);
            EXPECT_EQ(values.Take(), emitted);
            slider->SetValue(value);
            EXPECT_EQ(slider->GetValue(), value);
            DestroyDialogs();
        }
    }
}

TEST_F(SliderTest, ValuesStayInTheRangeThatTheFileGives)
{
    for (const char* orientation : {"Qt::Vertical", "Qt::Horizontal"}) {
        const auto slider =
            OpenWidget<Slider>("QSlider", Ui::Enum("orientation", orientation) + Ui::Number("minimum", 10) +
                                              Ui::Number("maximum", 20) + Ui::Number("value", 12));
        const bool vertical = orientation == std::string("Qt::Vertical");
        EXPECT_EQ(slider->GetValue(), 12) << orientation;
        Recorder values(slider->valueChanged);
        Focus(slider);
        Press(VK_HOME);
        EXPECT_EQ(slider->GetValue(), vertical ? 20 : 10) << orientation;
        Press(VK_END);
        EXPECT_EQ(slider->GetValue(), vertical ? 10 : 20) << orientation;
        for (const int value : values.Take())
            EXPECT_TRUE(value >= 10 && value <= 20) << orientation << " " << value;

        for (const int value : {15, 12, 50, -3}) {
            slider->SetValue(value);
            EXPECT_EQ(values.Last(), slider->GetValue()) << orientation;
        }
        EXPECT_EQ(values.Take(), (std::vector{15, 12, 20, 10})) << orientation;
        DestroyDialogs();
    }
}

TEST_F(SliderTest, DragEndsWithOneReleaseAndThenTheValue)
{
    const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", "Qt::Horizontal"));
    Recorder values(slider->valueChanged);
    std::vector<int> valuesBeforeRelease;
    slider->thumbReleased.connect([&] { valuesBeforeRelease.push_back(values.Count()); });

    Drag(ThumbOf(slider), ThumbOf(slider).Moved(250, 0));
    ASSERT_EQ(valuesBeforeRelease.size(), 1u);
    EXPECT_GT(valuesBeforeRelease[0], 0);
    EXPECT_GT(values.Count(), valuesBeforeRelease[0]);
    EXPECT_EQ(values.Last(), 100);
}

TEST_F(SliderTest, PresetRangeComesBeforeTheValueAndKeysUseTheSteps)
{
    const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", "Qt::Horizontal") +
                                                          Ui::Number("value", 150) + Ui::Number("maximum", 200));
    EXPECT_EQ(slider->GetValue(), 150);
    slider->SetLineSize(3);
    slider->SetPageSize(20);
    Focus(slider);
    Press(VK_RIGHT);
    EXPECT_EQ(slider->GetValue(), 153);
    Press(VK_NEXT);
    EXPECT_EQ(std::abs(slider->GetValue() - 153), 20);

    slider->SetRange(-100000, -90000);
    EXPECT_EQ(slider->GetValue(), -90000);
}

TEST_F(SliderTest, BackgroundFollowsTheDialogIntoTheDarkSkin)
{
    const auto slider = OpenWidget<Slider>("QSlider", Ui::Enum("orientation", "Qt::Horizontal"));
    slider->SetValue(30);
    Recorder values(slider->valueChanged);
    TheDialog().SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(PixelAt({slider, 2, 2}), 0x333333u);
    EXPECT_EQ(slider->GetValue(), 30);
    EXPECT_EQ(values.Count(), 0);
}

}  // namespace
}  // namespace TeskLib::Testing
