/*
 * Provides the stopwatch, the heap meter, the table rows and the plain dialog that the jobs share.
 * A measurement empties the message queue before it starts and again before it ends, so that
 * painting is charged to the work that caused it. Rounds collects the times of both sides, and
 * Report and ReportGrowth turn them into ratios with a limit.
 */
#include "Measure.h"

#include <TeskLib/Config.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace Bench {

namespace {

// Takes a copy, since sorting would disturb the caller's order. An even count gives the upper of
// the two middle values: index 2 of 4. The list must not be empty.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The library's dialogs may be higher than the screen, and the plain one has to be as large.
INT_PTR CALLBACK AllowAnyHeight(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // The system caps the size of a window with a sizing border near that of the screen. Raising
    // the cap lets MoveWindow give the dialog its full height.
    if (message == WM_GETMINMAXINFO)
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize.y = SHRT_MAX;
    return FALSE;
}

}  // namespace

void Settle()
{
    // WM_PAINT is handed out as long as a window has an invalid region, so the loop ends only when
    // the painting is done.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // GDI may batch drawing calls; the flush brings their cost inside the measured span.
    GdiFlush();
}

double Timed(const std::function<void()>& work)
{
    // Work left over from the preparation is done before the clock starts.
    Settle();
    const auto start = std::chrono::steady_clock::now();
    work();
    Settle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Rounds& Rounds::Run(int count)
{
    // Only a job without counted times gets the uncounted round, so a later Run simply adds to the
    // lists. The library goes first in each pair, which FillComboBox needs.
    if (libraryTimes_.empty()) {
        library_();
        plain_();
    }
    for (int round = 0; round < count; ++round) {
        libraryTimes_.push_back(library_());
        plainTimes_.push_back(plain_());
    }
    return *this;
}

Result Rounds::Median() const
{
    return {Bench::Median(libraryTimes_), Bench::Median(plainTimes_)};
}

Result Rounds::Fastest() const
{
    return {std::ranges::min(libraryTimes_), std::ranges::min(plainTimes_)};
}

Result Compare(int rounds, const Round& library, const Round& plain)
{
    return Rounds(library, plain).Run(rounds).Median();
}

double KilobytesTaken(const std::function<void()>& work)
{
    Settle();
    const double before = HeapInUse();
    work();
    Settle();
    return (HeapInUse() - before) / 1024;
}

void Report(const std::string& job, Result result, double target, const char* unit)
{
    const double ratio = result.library / result.plain;
    std::printf("| %-46s | %8.1f %-2s | %8.1f %-2s | %5.2f | ", job.c_str(), result.library, unit, result.plain, unit,
                ratio);
    // Only a ratio above the target is marked as missed; one equal to it passes.
    if (target > 0)
        std::printf("%5.2f%s |\n", target, ratio > target ? " missed" : "");
    else
        std::printf("      |\n");
    std::fflush(stdout);
}

// Both jobs must have run at least once, as Fastest needs a time on each side.
void ReportGrowth(const std::string& row, Rounds& smaller, Rounds& larger, double allowedGrowth)
{
    constexpr int kMoreRuns = 2;

    const auto growth = [&] {
        const Result small = smaller.Fastest();
        const Result large = larger.Fastest();
        return Result{large.library / small.library, large.plain / small.plain};
    };
    // Turns the allowed growth into a limit on the ratio of the growths. With 5 allowed and a
    // plain growth of 4 it is 1.25; with a plain growth of 6 it is 1, so the library may grow
    // sixfold too.
    const auto limit = [&](Result growth) { return std::max(allowedGrowth / growth.plain, 1.0); };
    for (int run = 0; run < kMoreRuns && growth().library / growth().plain > limit(growth()); ++run) {
        // Doubles the rounds: 5 become 10, then 20. The fastest times can only fall or stay.
        smaller.Run(smaller.Count());
        larger.Run(larger.Count());
    }
    Report(row, growth(), limit(growth()), "x");
}

std::unique_ptr<TeskLib::Dialog> OpenDialog(const std::wstring& name)
{
    using TeskLib::Dialog;
    auto dialog = std::make_unique<Dialog>(TeskLib::GetUiDirPath(L"bench") + name + L".ui.zq", nullptr,
                                           Dialog::GetDefaultDialogStyle() | Dialog::kResizable);
    dialog->DoModeless();
    if (!dialog->GetHandle())
        throw std::runtime_error("A dialog of the benchmark did not open.");
    return dialog;
}

PlainDialog::PlainDialog(const RECT& place)
{
    // A dialog template in memory: the header, aligned to a DWORD, and straight after it three
    // zero words for no menu, the default class and an empty title.
    struct alignas(DWORD) {
        DLGTEMPLATE header{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME};
        std::array<WORD, 3> menuClassAndTitle{};
    } const emptyDialog;
    window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &emptyDialog.header, nullptr, AllowAnyHeight, 0);
    // The template has no size, and would count in dialog units; place is in pixels.
    MoveWindow(window_, place.left, place.top, place.right - place.left, place.bottom - place.top, FALSE);

    const HDC screen = GetDC(nullptr);
    // A negative height asks for the character height. 9 points at 96 dpi give -MulDiv(9, 96, 72)
    // = -12.
    const LOGFONTW font{.lfHeight = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), .lfFaceName = L"Tahoma"};
    ReleaseDC(nullptr, screen);
    font_ = CreateFontIndirectW(&font);
}

PlainDialog::~PlainDialog()
{
    // The controls go with their parent window. They use the font without owning it, so it is
    // deleted after them.
    DestroyWindow(window_);
    DeleteObject(font_);
}

HWND PlainDialog::Add(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, const RECT& place)
{
    const HWND control =
        CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, window_, nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void Move(HWND window, const RECT& place)
{
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

RECT RectInParent(HWND window)
{
    RECT rect = ScreenRect(window);
    // Treats the RECT as two points, top left and bottom right. With the parent's client area at
    // (508, 201) on the screen, a corner at (519, 212) becomes (11, 11).
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace Bench
