/*
 * Pins down how Signal delivers its calls. Slots connected without a receiver run inside emit, in
 * the order of connection, while those connected with a receiver are posted to its window and run
 * on that window's thread once messages are handled, which the tests bring about with Settle. The
 * first group needs no window and covers nesting, exceptions, changes during an emission and
 * threads. QueuedSlotTest covers copies, cancelled calls and missing windows, and ClickSignalTest
 * combines both kinds of slot on a real button click.
 */
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ProgressBar.h>

#include <thread>

namespace TeskLib::Testing {
namespace {

TEST(SignalTest, NestedEmissionIsIgnoredAndAnExceptionEndsTheWalk)
{
    // One emission appends a, ignores the nested emit, appends b and stops at the throw, so c is
    // not reached and nothing escapes from emit. The blocked emission adds nothing. The last one
    // adds ab again, which shows that the exception did not leave the signal marked as busy.
    Signal<> signal;
    std::string calls;
    signal.connect([&] {
        calls += 'a';
        signal.emit();
    });
    signal.connect([&] { calls += 'b'; });
    signal.connect([] { throw 1; });
    signal.connect([&] { calls += 'c'; });

    signal.emit();
    signal.setBlocked(true);
    signal.emit();
    signal.setBlocked(false);
    signal.emit();
    EXPECT_EQ(calls, "abab");
}

TEST(SignalTest, ASlotMayChangeTheConnections)
{
    Signal<> signal;
    std::string calls;
    ConnectionId first = 0;
    ConnectionId second = 0;
    // Fifty characters are too many for the string's internal buffer, so the capture owns heap
    // memory. Reading it after the slot has disconnected itself shows that the slot is kept alive
    // until it returns.
    first = signal.connect([&, mark = std::string(50, 'a')] {
        signal.disconnect(first);
        signal.disconnect(second);
        signal.connect([&] { calls += 'c'; });
        calls += mark.back();
    });
    second = signal.connect([&] { calls += 'b'; });

    // The second slot is disconnected before its turn and does not run. The one connected during
    // the walk has to wait for the next emission, where it is the only slot left and adds c.
    signal.emit();
    EXPECT_EQ(calls, "a");
    signal.emit();
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(signal.disconnect(first));
}

TEST(SignalTest, ASlotMayDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    std::string calls;
    signal->connect([&, mark = std::string(50, 'a')](int) {
        // The signal destroys itself while calling this slot. The capture must survive until the
        // slot returns, and the walk must end without touching the second slot.
        signal.reset();
        calls += mark.back();
    });
    signal->connect([&](int) { calls += 'b'; });
    signal->emit(1);
    EXPECT_EQ(calls, "a");
}

TEST(SignalTest, EmissionsFromSeveralThreadsTakeTurns)
{
    constexpr int kEmissions = 500;
    Signal<> signal;
    int count = 0;
    signal.connect([&] {
        // The read and the write are split on purpose, without a lock. Two slots running at once
        // would lose increments, and so would treating the other thread's emission as a nested one
        // and ignoring it. The full 1000 needs each emission to wait its turn.
        const int before = count;
        std::this_thread::yield();
        count = before + 1;
    });
    const auto emitMany = [&] {
        for (int i = 0; i < kEmissions; ++i)
            signal.emit();
    };
    std::thread other(emitMany);
    emitMany();
    other.join();
    EXPECT_EQ(count, 2 * kEmissions);
}

class QueuedSlotTest : public DialogTest {
protected:
    // Has to equal the message the library posts for a queued call, or the test that picks it out
    // of the queue finds nothing.
    static constexpr UINT kQueuedCallMessage = 0x8001;

    // Opened while the fixture is constructed, so each test has a bar of its own and may release
    // it.
    std::shared_ptr<ProgressBar> bar = OpenWidget<ProgressBar>("QProgressBar");
};

TEST_F(QueuedSlotTest, RunsLaterOnTheWindowsThreadWithCopies)
{
    Signal<std::vector<int>&> signal;
    std::vector<int> seen;
    std::thread::id thread;
    // The arguments are copied when the walk reaches this slot, before the next one appends 2. It
    // therefore sees {1}, and emptying its copy leaves the caller's {1, 2} alone.
    signal.connect(bar.get(), [&](std::vector<int>& values) {
        seen = std::exchange(values, {});
        thread = std::this_thread::get_id();
    });
    signal.connect([](std::vector<int>& values) { values.push_back(2); });

    std::vector<int> values{1};
    // The emitting thread has ended by the time the join returns, yet nothing was seen: the call
    // waits in the queue of the window's thread.
    std::thread([&] { signal.emit(values); }).join();
    EXPECT_TRUE(seen.empty());
    Settle();
    EXPECT_EQ(seen, std::vector{1});
    EXPECT_EQ(values, (std::vector{1, 2}));
    EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(QueuedSlotTest, AWidgetsSignalReachesTheHostEvenAfterASlotThrew)
{
    std::vector<int> seen;
    bar->valueChanged.connect(&TheDialog(), [&](int value) {
        seen.push_back(value);
        throw std::runtime_error("from the host");
    });
    // Both calls are waiting before either runs. The first one throws, and the second must still
    // be delivered.
    bar->SetValue(10);
    bar->SetValue(20);
    Settle();
    EXPECT_EQ(seen, (std::vector{10, 20}));
}

TEST_F(QueuedSlotTest, WaitingCallsEndWithTheirConnectionOrSignal)
{
    const auto argument = std::make_shared<int>(0);
    const auto count = [](const std::shared_ptr<int>& calls) { ++*calls; };
    auto signal = std::make_unique<Signal<std::shared_ptr<int>>>();
    const ConnectionId first = signal->connect(bar.get(), count);
    signal->connect(bar.get(), count);

    signal->emit(argument);
    // The test holds one reference and each waiting call one copy, which makes 3. Disconnecting
    // frees one copy at once and destroying the signal the other, without waiting for the messages
    // to be handled.
    EXPECT_EQ(argument.use_count(), 3);
    signal->disconnect(first);
    EXPECT_EQ(argument.use_count(), 2);
    signal.reset();
    EXPECT_EQ(argument.use_count(), 1);
    Settle();
    EXPECT_EQ(*argument, 0);
}

TEST_F(QueuedSlotTest, ReceiversWithoutAWindowAreSkipped)
{
    Signal<std::shared_ptr<int>> signal;
    const auto argument = std::make_shared<int>(0);
    const auto count = [](const std::shared_ptr<int>& calls) { ++*calls; };
    ProgressBar neverCreated;
    signal.connect(&neverCreated, count);
    signal.connect(nullptr, count);
    signal.connect(bar.get(), count);

    signal.emit(argument);
    // The call for the bar is still waiting when its window is destroyed, so it is dropped
    // together with its copy of the argument. The second emission finds no receiver with a window.
    bar.reset();
    DestroyDialogs();
    signal.emit(argument);
    Settle();
    EXPECT_EQ(*argument, 0);
    EXPECT_EQ(argument.use_count(), 1);
}

TEST_F(QueuedSlotTest, RepeatedAndForgedMessagesRunNothing)
{
    Signal<> signal;
    int calls = 0;
    signal.connect(bar.get(), [&] { ++calls; });
    signal.emit();

    MSG message;
    // Taking the message out of the queue keeps its contents at hand, so the same one can be
    // dispatched twice. The second time its call is already used up, and made-up parameters match
    // no waiting call, so the count stays at 1.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, kQueuedCallMessage, kQueuedCallMessage, PM_REMOVE));
    DispatchMessageW(&message);
    DispatchMessageW(&message);
    SendMessageW(message.hwnd, kQueuedCallMessage, 0xDEADBEEF, 0);
    EXPECT_EQ(calls, 1);
}

using ClickSignalTest = DialogTest;

TEST_F(ClickSignalTest, EachClickRunsTheDirectSlotsUpToOneThatThrowsAndThenTheQueuedOne)
{
    auto button = OpenWidget<Button>("QPushButton");
    std::string order;
    // A click gives d, ignores the nested emission, gives t and stops at the throw before x. The
    // queued slot is connected second but runs after the walk, hence dtq for each click.
    button->clicked.connect([&] {
        order += 'd';
        button->clicked.emit();
    });
    button->clicked.connect(button.get(), [&] { order += 'q'; });
    button->clicked.connect([&] {
        order += 't';
        throw std::runtime_error("from the host");
    });
    button->clicked.connect([&] { order += 'x'; });
    Click(button);
    Click(button);
    EXPECT_EQ(order, "dtqdtq");
}

TEST_F(ClickSignalTest, DestroyingTheButtonOrItsDialogEndsTheEmissionAndClosingTheDialogDoesNot)
{
    enum class FirstSlot { DestroysDialogAndButton, DestroysDialog, ClosesDialog };
    for (const FirstSlot first :
         {FirstSlot::DestroysDialogAndButton, FirstSlot::DestroysDialog, FirstSlot::ClosesDialog}) {
        auto dialog = std::make_unique<TestDialog>(Ui::VBox({Ui::Widget("QPushButton", "button")}));
        std::shared_ptr<Button> button = dialog->Open().Find<Button>(L"button");
        const std::weak_ptr<Button> clicked = button;
        // Giving up this reference leaves the dialog as the button's owner, so destroying the
        // dialog destroys the button too. In the other cases the button object survives.
        if (first == FirstSlot::DestroysDialogAndButton)
            button.reset();
        bool secondRan = false;
        clicked.lock()->clicked.connect([&] {
            if (first == FirstSlot::ClosesDialog)
                dialog->Done(Dialog::DoneState::OK);
            else
                dialog.reset();
        });
        clicked.lock()->clicked.connect([&] { secondRan = true; });
        // The place is worked out beforehand because the button may vanish during the click. The
        // weak pointer is locked just for this expression, so the test does not keep the button
        // alive.
        const Spot middle(clicked.lock());
        Click(middle);
        // Closing leaves the window in place long enough for the walk to finish. Destroying the
        // dialog ends it even where the button object lives on.
        EXPECT_EQ(secondRan, first == FirstSlot::ClosesDialog) << static_cast<int>(first);
        EXPECT_EQ(clicked.expired(), first == FirstSlot::DestroysDialogAndButton);
    }
}

}  // namespace
}  // namespace TeskLib::Testing
