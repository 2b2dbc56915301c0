#include "support/DialogTest.h"

#include <TeskLib/ProgressBar.h>

namespace TeskLib::Testing {
namespace {

using ProgressBarTest = DialogTest;

TEST_F(ProgressBarTest, KeepsItsValueWithinTheRange)
{
    auto bar = OpenWidget<ProgressBar>("QProgressBar");
    Recorder values(bar->valueChanged);

    EXPECT_TRUE(bar->SetValue(50));
    EXPECT_FALSE(bar->SetValue(101));
    bar->SetRange(60, 200);
    EXPECT_EQ(values.Take(), (std::vector{50, 60}));

    bar->SetRange(100'000, 200'000);
    EXPECT_EQ(values.Count(), 0);
    EXPECT_EQ(std::tuple(bar->GetMinimum(), bar->GetValue(), bar->GetMaximum()), std::tuple(100'000, 100'000, 200'000));
}

TEST_F(ProgressBarTest, SizesFollowTheFont)
{
    auto bar = OpenWidget<ProgressBar>("QProgressBar");
    const Size ideal = bar->IdealSize();
    EXPECT_EQ(ideal.width, bar->GetWidthForText(L"0") + 63);
    EXPECT_EQ(bar->MinimumIdealSize(), Size(ideal.width, ideal.height - 6));
    EXPECT_EQ(ProgressBar().IdealSize(), Size(0, 0));
}

}  // namespace
}  // namespace TeskLib::Testing
