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

}  // namespace
}  // namespace TeskLib::Testing
