#include "support/Wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <utility>

namespace TeskLib::Testing {

namespace {

using Clock = std::chrono::steady_clock;

constexpr UINT WM_NUDGE = WM_USER;
constexpr DWORD kNudgeMilliseconds = 400;
constexpr auto kTimeForLoopToEnd = std::chrono::seconds(5);
constexpr SIZE_T kStackBytes = 4 << 20;

/// Plays the user on a fiber of its own, which runs whenever a message loop, however deeply nested, has nothing else
/// to do: a timer's message comes only then.
class User {
public:
    explicit User(const std::function<void()>& script) : script_(script)
    {
        if (!IsThreadAFiber())
            ConvertThreadToFiber(nullptr);
        fiber_ = CreateFiberEx(0, kStackBytes, 0, Run, this);
        window_ = CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
        SetTimer(window_, 1, USER_TIMER_MINIMUM, nullptr);
        CreateTimerQueueTimer(&nudger_, nullptr, Nudge, window_, kNudgeMilliseconds, kNudgeMilliseconds, 0);
    }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    ~User()
    {
        DeleteTimerQueueTimer(nullptr, nudger_, INVALID_HANDLE_VALUE);
        DestroyWindow(window_);
        DeleteFiber(fiber_);
    }

    /// The user whose script is running at this moment, if any.
    static User* Acting() { return acting_; }

    /// Called by the script: returns when the thread is idle again.
    void WaitUntilIdle() { SwitchToFiber(loopFiber_); }

    /// Runs a host's plain message loop until the script has ended. WM_QUIT is left for the test to see.
    void Finish()
    {
        std::optional<int> quit;
        while (!ended_) {
            MSG message{};
            if (!GetMessageW(&message, nullptr, 0, 0)) {
                quit = static_cast<int>(message.wParam);
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (quit)
            PostQuitMessage(*quit);
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    static void WINAPI Run(void* parameter)
    {
        User& user = *static_cast<User*>(parameter);
        try {
            user.script_();
        } catch (...) {
            user.error_ = std::current_exception();
        }
        user.ended_ = Clock::now();
        SwitchToFiber(user.loopFiber_);
    }

    static void WINAPI Nudge(void* window, BOOLEAN) { SendNotifyMessageW(static_cast<HWND>(window), WM_NUDGE, 0, 0); }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A loop that waits for a drag takes no timer's message, but it cannot refuse one sent by another thread.
        const bool dragging = message == WM_NUDGE && (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0);
        if (message != WM_TIMER && !dragging)
            return DefWindowProcW(window, message, wParam, lParam);
        reinterpret_cast<User*>(GetWindowLongPtrW(window, GWLP_USERDATA))->OnIdle();
        return 0;
    }

    void OnIdle()
    {
        if (ended_) {
            BreakOffEndlessLoop();
        } else if (!loopFiber_) {
            User* const outer = std::exchange(acting_, this);
            loopFiber_ = GetCurrentFiber();
            SwitchToFiber(fiber_);
            loopFiber_ = nullptr;
            acting_ = outer;
        }
    }

    void BreakOffEndlessLoop()
    {
        if (Clock::now() - *ended_ < kTimeForLoopToEnd)
            return;
        ADD_FAILURE() << "A modal loop was left running. Input that starts one belongs in Drive, with the input that "
                         "ends it.";
        ended_ = Clock::now();
        EndMenu();
        PostQuitMessage(0);
    }

    static inline User* acting_ = nullptr;

    const std::function<void()>& script_;
    void* fiber_ = nullptr;
    void* loopFiber_ = nullptr;  // Set while the script runs.
    HWND window_ = nullptr;
    HANDLE nudger_ = nullptr;
    std::optional<Clock::time_point> ended_;
    std::exception_ptr error_;
};

}  // namespace

void Settle()
{
    if (User* const user = User::Acting())
        user->WaitUntilIdle();
    else
        Drive([] {});
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        Settle();
    }
    return true;
}

void Drive(const std::function<void()>& blockingCall, const std::function<void()>& user)
{
    User player(user);
    blockingCall();
    player.Finish();
}

void Drive(const std::function<void()>& user)
{
    if (User::Acting())
        user();
    else
        Drive([] {}, user);
}

}  // namespace TeskLib::Testing
