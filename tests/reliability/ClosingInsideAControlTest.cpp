// A dialog that is closed while one of the system's controls in it is at work keeps its bare windows for a moment.

#include "reliability/Reliability.h"
#include "support/DialogTest.h"

#include <TeskLib/ListBox.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

class ClosingInsideAControlTest : public DialogTest {
protected:
    ClosingInsideAControlTest()
    {
        SetGlobalSkinMode(SkinMode::Dark);
        list_ = OpenWidget<ListBox>("QListWidget");
        // The slot runs while the list box is still handling the key, so Done takes the window
        // away from under a control whose procedure has yet to return.
        list_->onSelectionChange.connect([this, &dialog = TheDialog()] {
            dialog.Done(Dialog::DoneState::OK);
            afterClosing_();
        });
    }

    void SelectARow()
    {
        list_->AddItem(L"A row");
        Focus(*list_);
        Press(VK_DOWN);
    }

    std::shared_ptr<ListBox> list_;
    // Starts as a function that does nothing, because calling an empty std::function would throw.
    std::function<void()> afterClosing_ = [] {};
};

TEST_F(ClosingInsideAControlTest, TheHostSeesTheEndAtOnceAndMayReopen)
{
    const HWND first = TheDialog().GetHandle();
    Recorder destroyed(list_->destroyed);
    afterClosing_ = [&] {
        EXPECT_FALSE(IsWindowVisible(first));
        EXPECT_EQ(list_->GetPlatformHandle(), nullptr);
        EXPECT_EQ(destroyed.Count(), 1);
        // Reopens with the old control still on the call stack, so old and new windows exist side
        // by side for a while.
        TheDialog().DoModeless();
    };
    SelectARow();

    EXPECT_FALSE(IsWindow(first));
    // The late end of the old window must not announce destroyed a second time.
    EXPECT_EQ(destroyed.Count(), 1);
    EXPECT_TRUE(IsWindowVisible(list_->GetPlatformHandle()));
    EXPECT_EQ(GetActiveWindow(), TheDialog().GetHandle());
}

TEST_F(ClosingInsideAControlTest, TheControlOutlastsAModalLoopInTheSlot)
{
    const HWND control = list_->GetPlatformHandle();
    TestDialog question(Ui::Widget("QLabel", "label"));
    afterClosing_ = [&] { question.DoModal(); };
    Drive([&] {
        SelectARow();
        EXPECT_TRUE(IsWindowVisible(question.GetHandle()));
        // The nested modal loop handles messages, but the control must last until the slot has
        // returned to it.
        EXPECT_TRUE(IsWindow(control));
        question.Done(Dialog::DoneState::OK);
        Settle();
    });
    EXPECT_FALSE(IsWindow(control));
}

TEST_F(ClosingInsideAControlTest, TheControlStillFreesItsState)
{
    const auto closeAndReopen = [this] {
        SelectARow();
        ASSERT_EQ(TheDialog().GetHandle(), nullptr);
        TheDialog().Open();
    };
    closeAndReopen();
    // One round runs before the count, so allocations made once per process do not count as
    // growth.
    const HeapBlocks before = CountHeapBlocks();
    EXPECT_EQ(GdiGrowth(closeAndReopen), 0);
    // Fewer than two blocks for each of the eleven lists: the state of one is many.
    EXPECT_LT(CountHeapBlocks().system - before.system, 22);
}

}  // namespace
}  // namespace TeskLib::Testing
