// Running and ending a dialog.

#include "support/DialogTest.h"
#include "support/Log.h"

#include <TeskLib/Button.h>
#include <TeskLib/Exception.h>
#include <TeskLib/platform/Wnd.h>

#include <atomic>

namespace TeskLib::Testing {
namespace {

using DialogLifeTest = DialogTest;

const std::string kBar = Ui::VBox({Ui::Widget("QProgressBar", "bar")});

/// A dialog whose virtual functions a test can fill in.
struct HookedDialog : TestDialog {
    using TestDialog::TestDialog;

    int FilterDone(int state) override { return filter ? filter(state) : state; }
    bool InitializeControls() override
    {
        if (initialize)
            initialize();
        return true;
    }

    std::function<int(int)> filter;
    std::function<void()> initialize;
};

std::atomic<int> threadsStarted;

void NTAPI CountThread(void*, DWORD reason, void*)
{
    threadsStarted += reason == DLL_THREAD_ATTACH;
}

/// The loader calls the functions of this section in every new thread of the process.
[[gnu::section(".CRT$XLY"), gnu::used]] const PIMAGE_TLS_CALLBACK kThreadCounter = CountThread;

/// Refuses to make any window whose text is "Refused", as a hook of another program may do.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const wchar_t* text = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->lpszName;
        if (text && !IS_INTRESOURCE(text) && std::wstring_view(text) == L"Refused")
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void SendDone(const Dialog& dialog)
{
    PostMessageW(dialog.GetHandle(), WM_DIALOG_DONE, 0, 0);
    Settle();
}

TEST_F(DialogLifeTest, ModalDialogEndsWithTheRequestedStateAndRunsAgain)
{
    const HostWindow host;
    TestDialog& dialog = Load(kBar, 0, host);
    const auto bar = dialog.Find(L"bar");

    const auto escape = [&] {
        EXPECT_FALSE(IsWindowEnabled(host));
        EXPECT_EQ(RectOf(bar).left, 11);
        Press(VK_RETURN);
        EXPECT_TRUE(IsWindowVisible(dialog.GetHandle()));
        Press(VK_ESCAPE);
    };
    EXPECT_EQ(dialog.RunModal(escape), 0);
    EXPECT_EQ(dialog.RunModal([&] { SendDone(dialog); }), 1);
    EXPECT_EQ(dialog.RunModal([&] { dialog.Done(Dialog::DoneState{7}); }), 7);
    EXPECT_EQ(dialog.RunModal(escape), 0);

    EXPECT_TRUE(dialog.IsModalMode());
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
    EXPECT_EQ(bar->GetPlatformHandle(), nullptr);
}

TEST_F(DialogLifeTest, FilterDoneOnlyDecidesWhetherTheDialogEnds)
{
    HookedDialog dialog(kBar);
    const int result = dialog.RunModal([&] {
        dialog.filter = [](int) { return -1; };
        Press(VK_ESCAPE);
        SendDone(dialog);
        SendMessageW(dialog.GetHandle(), WM_CLOSE, 0, 0);
        Settle();
        ASSERT_TRUE(IsWindowVisible(dialog.GetHandle()));

        dialog.filter = [](int) { return 5; };
        SendDone(dialog);
    });
    EXPECT_EQ(result, 1);
}

TEST_F(DialogLifeTest, FilterDoneThatThrowsLetsTheDialogEndAndIsLogged)
{
    TeskLibLogger::GetInstance().Clear();
    HookedDialog dialog(kBar);
    dialog.filter = [](int) -> int { throw std::runtime_error("from FilterDone"); };
    EXPECT_EQ(dialog.RunModal([] { Press(VK_ESCAPE); }), 0);
    EXPECT_EQ(dialog.RunModal([&] { SendDone(dialog); }), 1);
    EXPECT_EQ(dialog.RunModal([&] { SendMessageW(dialog.GetHandle(), WM_CLOSE, 0, 0); }), 0);
    EXPECT_EQ(dialog.RunModal([&] { dialog.Done(Dialog::DoneState{7}); }), 7);
    EXPECT_EQ(LogLines(), std::vector<std::wstring>(4, L"Exception: from FilterDone"));

    dialog.Open();
    Press(VK_ESCAPE);
    EXPECT_EQ(dialog.GetHandle(), nullptr);
}

TEST_F(DialogLifeTest, AWidgetWhoseWindowIsRefusedIsLoggedAndTheDialogOpensWithoutIt)
{
    TeskLibLogger::GetInstance().Clear();
    const std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)> hook(
        SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId()), UnhookWindowsHookEx);
    TestDialog& dialog = Open(Ui::VBox({Ui::Widget("QPushButton", "refused", Ui::Text("Refused")),
                                        Ui::Widget("QPushButton", "made", Ui::Text("Made"))}));
    EXPECT_EQ(dialog.Find(L"refused")->GetPlatformHandle(), nullptr);
    EXPECT_NE(dialog.Find(L"made")->GetPlatformHandle(), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Error: The window of the widget \"refused\" could not be made; "
                                                    L"the dialog opens without it."});
}

TEST_F(DialogLifeTest, WithoutSystemMenuOnlyDoneEndsTheDialog)
{
    TestDialog& dialog = Open(kBar, WS_VISIBLE | WS_CAPTION);
    Press(VK_ESCAPE);
    SendMessageW(dialog.GetHandle(), WM_CLOSE, 0, 0);
    Settle();
    ASSERT_NE(dialog.GetHandle(), nullptr);

    SendDone(dialog);
    EXPECT_EQ(dialog.GetHandle(), nullptr);
    EXPECT_FALSE(dialog.IsModalMode());
    EXPECT_THROW(dialog.Done(Dialog::DoneState::OK), OrlaneUIException);
}

TEST_F(DialogLifeTest, BadFileGivesADialogThatDoesNotRun)
{
    std::string damaged = Protect(Ui::Document(kBar));
    damaged[10] ^= 1;
    const HostWindow host;
    for (const std::wstring& path : {
             TempDir() + L"missing.ui",
             WriteTempFile(L"plain.ui", Ui::Document(kBar)),
             WriteTempFile(L"damaged.ui", damaged),
             WriteTempFile(L"widget.ui", Protect("<ui version=\"4.0\">" + Ui::Widget("QWidget", "root") + "</ui>")),
         }) {
        Dialog dialog(path);
        EXPECT_EQ(dialog.DoModal(), -1);
        dialog.DoModeless();
        dialog.CreateTabWindow(Platform::CWnd::FromHandle(host), true);
        EXPECT_EQ(dialog.GetHandle(), nullptr);
    }
}

TEST_F(DialogLifeTest, DialogWithoutAFileIsHarmless)
{
    Dialog dialog;
    dialog.DoModeless();
    dialog.SetBackgroundColor(kRed);
    dialog.SetCursorType(CursorTypes::Hand);
    dialog.SetDefaultButton(nullptr);
    dialog.SetIcon(L"icon.png", true);
    dialog.SetWindowTitle(L"title");
    dialog.Update();
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetBackgroundColor(), 0);
    EXPECT_EQ(dialog.GetElementByName(L"bar"), nullptr);
}

TEST_F(DialogLifeTest, InitializeControlsMayEndTheDialogOrThrow)
{
    HookedDialog dialog(kBar);
    EventRecorder shows(dialog, {Event::Type::Show});
    dialog.initialize = [&] { dialog.Done(Dialog::DoneState{3}); };
    EXPECT_EQ(dialog.DoModal(), 3);
    dialog.DoModeless();
    EXPECT_EQ(dialog.GetHandle(), nullptr);
    EXPECT_EQ(shows.Count(), 0);

    TeskLibLogger::GetInstance().Clear();
    dialog.initialize = [] { throw std::runtime_error("from the host"); };
    dialog.Open();
    EXPECT_FALSE(HasStyle(dialog, WS_THICKFRAME));
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Exception: from the host"});
}

TEST_F(DialogLifeTest, DialogMayBeDestroyedFromItsOwnCallbacks)
{
    for (const bool modal : {false, true}) {
        auto dialog = std::make_unique<TestDialog>(kBar);
        dialog->SetPreTranslateMessage([&](void* message) {
            if (static_cast<MSG*>(message)->message == WM_KEYDOWN)
                dialog.reset();
            return -1;
        });
        if (modal) {
            EXPECT_EQ(dialog->RunModal([] { Press(VK_ESCAPE); }), -1);
        } else {
            dialog->Open();
            Press(VK_ESCAPE);
        }
        EXPECT_EQ(dialog, nullptr);
        EXPECT_TRUE(TopLevelWindows().empty());
    }
}

TEST_F(DialogLifeTest, WidgetsFallSilentOnceASlotHasDestroyedTheirDialog)
{
    auto dialog = std::make_unique<TestDialog>(Ui::VBox({Ui::Widget("QPushButton", "button")}));
    const auto button = dialog->Open().Find<Button>(L"button");
    button->clicked.connect([&] {
        dialog.reset();
        EXPECT_EQ(button->GetPlatformHandle(), nullptr);
    });
    Click(*button);
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(DialogLifeTest, PreTranslateFunctionHasTheLastWordWithZeroOrOne)
{
    TestDialog& dialog = Open(kBar);
    int answer = 0;
    int presses = 0;
    dialog.SetPreTranslateMessage([&](void* message) {
        if (static_cast<MSG*>(message)->message != WM_KEYDOWN)
            return -1;
        ++presses;
        return answer;
    });
    for (answer = 0; answer <= 2; ++answer) {
        Press(VK_ESCAPE);
        EXPECT_EQ(dialog.GetHandle() == nullptr, answer == 2) << answer;
    }
    EXPECT_EQ(presses, 3);
}

TEST_F(DialogLifeTest, OpeningPlacesAndPaintsAWidgetOnce)
{
    for (const unsigned long style : {0UL, Resizable()}) {
        TestDialog& dialog = Load(kBar, style);
        EventRecorder events(*dialog.Find(L"bar"), {Event::Type::Resize, Event::Type::Paint});
        dialog.Open();
        EXPECT_EQ(events.Count(Event::Type::Resize), 1);
        EXPECT_EQ(events.Count(Event::Type::Paint), 1);
        Press(VK_ESCAPE);
    }
}

TEST_F(DialogLifeTest, EachWidgetGetsOneFirstShowEventAfterInitializeControls)
{
    HookedDialog dialog(kBar);
    EventRecorder shows(*dialog.Find(L"bar"), {Event::Type::Show});
    dialog.initialize = [&] { EXPECT_EQ(shows.Count(), 0); };
    dialog.Open();
    EXPECT_EQ(shows.Count(), 1);
}

TEST_F(DialogLifeTest, FirstShowEventsStopWhenOneDestroysTheDialog)
{
    auto dialog =
        std::make_unique<TestDialog>(Ui::VBox({Ui::Widget("QProgressBar", "a"), Ui::Widget("QProgressBar", "b")}));
    dialog->Find(L"a")->SetEventProcedure([&](BaseGUIObject*, Event* event) {
        if (event->GetType() == Event::Type::Show)
            dialog.reset();
        return false;
    });
    const EventRecorder shows(*dialog->Find(L"b"), {Event::Type::Show});
    EXPECT_EQ(dialog->DoModal(), -1);
    EXPECT_EQ(shows.Count(), 0);
}

TEST_F(DialogLifeTest, WarmUpStartsTenThreadsBeforeAndAfterInitializeControls)
{
    Open(kBar);
    for (const bool warmUp : {false, true}) {
        HookedDialog dialog(kBar);
        dialog.SupportPerformanceTest(warmUp);
        int before = 0;
        dialog.initialize = [&] { before = threadsStarted.exchange(0); };
        threadsStarted = 0;
        dialog.DoModeless();
        EXPECT_EQ(before >= 10, warmUp) << before;
        EXPECT_EQ(threadsStarted >= 10, warmUp) << threadsStarted;
    }
}

}  // namespace
}  // namespace TeskLib::Testing
