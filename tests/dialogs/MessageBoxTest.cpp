/*
 * Shows message boxes through MessageBoxW and MessageBoxExW and answers them as a user would, with
 * keys and clicks. Both helpers of the fixture hand Drive two callables: one makes the call that
 * shows the box, the other waits in AwaitSystemDialog for the window and passes it to the test's
 * own steps. These steps have to close the box, since the result is read once Drive has returned.
 * The tests cover default buttons, the check box, cancelling and the reading direction.
 */
#include "dialogs/SystemDialog.h"

#include <TeskLib/Config.h>
#include <TeskLib/MessageBox.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Testing {
namespace {

using Buttons = MessageBoxButtonTypes;
using Result = MessageBoxReturnVal;
using User = std::function<void(HWND box)>;

class MessageBoxTest : public WindowTest {
protected:
    Result RunBox(Buttons buttons, StandardButton defaultButton, const User& user)
    {
        Result result{};
        Drive(
            [&] {
                result =
                    TeskLib::MessageBoxW(host_, L"Text", L"Caption", MessageBoxTypes::Question, buttons, defaultButton);
            },
            [&] { user(AwaitSystemDialog()); });
        return result;
    }

    // Takes the config by value because owner, text and caption are overwritten here; a test can
    // pass the same config twice and set just what it is about.
    Result RunTaskDialog(MessageBoxConfig config, bool* checked, const User& user)
    {
        config.owner = Platform::CWnd::FromHandle(host_);
        config.text = L"Text";
        config.caption = L"Caption";
        Result result{};
        Drive([&] { result = TeskLib::MessageBoxExW(config, checked); }, [&] { user(AwaitSystemDialog()); });
        return result;
    }

    HostWindow host_;
};

TEST_F(MessageBoxTest, EnterChoosesTheDefaultButtonOfBothKinds)
{
    // A default button that the set lacks gives way to the first one: YesNo with Cancel answers
    // Yes, AbortRetryIgnore with OK answers Abort. The unknown set 0x4000 answers Ok though Yes is
    // asked for.
    const std::tuple<Buttons, StandardButton, Result> cases[] = {
        {Buttons::OK, StandardButton::Cancel, Result::Ok},
        {Buttons::OKCancel, StandardButton::Cancel, Result::Cancel},
        {Buttons::YesNo, StandardButton::No, Result::No},
        {Buttons::YesNo, StandardButton::Cancel, Result::Yes},
        {Buttons::YesNoCancel, StandardButton::No, Result::No},
        {Buttons::YesNoCancel, StandardButton::Cancel, Result::Cancel},
        {Buttons::AbortRetryIgnore, StandardButton::OK, Result::Abort},
        {Buttons::AbortRetryIgnore, StandardButton::Ignore, Result::Ignore},
        {Buttons::RetryCancel, StandardButton::Retry, Result::Retry},
        {Buttons::RetryCancel, StandardButton::Cancel, Result::Cancel},
        {static_cast<Buttons>(0x4000), StandardButton::Yes, Result::Ok},
    };
    const User pressEnter = [&](HWND box) {
        EXPECT_EQ(TextOf(box), L"Caption");
        EXPECT_EQ(GetWindow(box, GW_OWNER), host_);
        Press(VK_RETURN);
    };
    for (const auto& [buttons, defaultButton, expected] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(buttons) << ' '
                                        << static_cast<int>(defaultButton));
        EXPECT_EQ(RunBox(buttons, defaultButton, pressEnter), expected);
        EXPECT_EQ(RunTaskDialog({.buttons = buttons, .defaultButton = defaultButton}, nullptr, pressEnter), expected);
    }
}

TEST_F(MessageBoxTest, ClickReturnsItsButton)
{
    EXPECT_EQ(RunBox(Buttons::YesNoCancel, StandardButton::Cancel, [](HWND box) { Click(GetDlgItem(box, IDNO)); }),
              Result::No);
}

TEST_F(MessageBoxTest, TaskDialogReportsItsCheckBox)
{
    MessageBoxConfig config{.buttons = Buttons::AbortRetryIgnore, .verificationText = L"Always"};
    const User toggleAndRetry = [](HWND box) {
        Click(ControlLabelled(box, L"Always"));
        Click(ControlLabelled(box, L"Retry"));
    };
    bool checked = false;
    EXPECT_EQ(RunTaskDialog(config, &checked, toggleAndRetry), Result::Retry);
    EXPECT_TRUE(checked);

    // Now the box starts checked, so the same click clears it. `checked` is still true from the
    // first run, so the false below shows that the call wrote it.
    config.verificationChecked = true;
    EXPECT_EQ(RunTaskDialog(config, &checked, toggleAndRetry), Result::Retry);
    EXPECT_FALSE(checked);
}

TEST_F(MessageBoxTest, TaskDialogCanBeCancelled)
{
    // Escape answers Cancel even for the two sets without a Cancel button.
    for (const Buttons buttons : {Buttons::YesNoCancel, Buttons::AbortRetryIgnore, Buttons::OK})
        EXPECT_EQ(RunTaskDialog({.buttons = buttons}, nullptr, [](HWND) { Press(VK_ESCAPE); }), Result::Cancel);
    const User close = [](HWND box) {
        EXPECT_TRUE(HasStyle(box, WS_SYSMENU));
        Press({VK_MENU, VK_F4});
    };
    EXPECT_EQ(RunTaskDialog({.buttons = Buttons::AbortRetryIgnore}, nullptr, close), Result::Cancel);
}

TEST_F(MessageBoxTest, TaskDialogFollowsTheReadingDirection)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    // The result is of no interest; Enter is there to close the box so that the run ends.
    RunTaskDialog({}, nullptr, [](HWND box) {
        EXPECT_TRUE(HasExStyle(box, WS_EX_LAYOUTRTL));
        Press(VK_RETURN);
    });
}

}  // namespace
}  // namespace TeskLib::Testing
