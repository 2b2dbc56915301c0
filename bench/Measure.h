#pragma once

#include "support/Heap.h"

#include <TeskLib/Dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

/// One round of a job. It prepares what it needs and returns what Timed gives for the part that counts.
using Round = std::function<double()>;

/// The medians of a job, in milliseconds.
struct Result {
    double library = 0;
    double plain = 0;
};

/// Handles messages until everything is painted and the queue is empty.
void Settle();

/// The milliseconds that work takes, with all that it leaves to be painted.
double Timed(const std::function<void()>& work);

/// The rounds of a job on both sides so far.
class Rounds {
public:
    Rounds(Round library, Round plain) : library_(std::move(library)), plain_(std::move(plain)) {}

    /// Runs the two in turn so many times. The first call begins with one round of each that does not count.
    Rounds& Run(int count);
    int Count() const { return static_cast<int>(libraryTimes_.size()); }
    Result Median() const;
    /// The quickest round of each side: a round that the machine's load slowed down does not count.
    Result Fastest() const;

private:
    Round library_;
    Round plain_;
    std::vector<double> libraryTimes_;
    std::vector<double> plainTimes_;
};

/// The medians of so many rounds, run in turn after one round of each that does not count.
Result Compare(int rounds, const Round& library, const Round& plain);

using TeskLib::Testing::HeapInUse;

/// By how many kilobytes the heaps grow while work runs, with all that it leaves to be painted.
double KilobytesTaken(const std::function<void()>& work);

/// Prints a row of the table. target is the ratio that should not be exceeded; 0 for none.
void Report(const std::string& job, Result result, double target, const char* unit = "ms");

/// The growth that ReportGrowth allows four times the work by default: five times, or the plain controls' own where
/// that is more.
constexpr double kAllowedGrowth = 5;
/// No more than the plain controls' own.
constexpr double kPlainGrowth = 1;

/// Reports how much more the larger work costs than the smaller, from the quickest round of each. Where that misses its
/// limit, both jobs run again, as often as they have run, up to twice: a miss that stands is a cost, and not a round
/// that the machine's load slowed down.
void ReportGrowth(const std::string& row, Rounds& smaller, Rounds& larger, double allowedGrowth = kAllowedGrowth);

/// An open, resizable dialog from one of the benchmark's files.
std::unique_ptr<TeskLib::Dialog> OpenDialog(const std::wstring& name);

/// A dialog window made by hand, hidden at first, with the library's default font for its controls.
class PlainDialog {
public:
    explicit PlainDialog(const RECT& place);
    PlainDialog(const PlainDialog&) = delete;
    PlainDialog& operator=(const PlainDialog&) = delete;
    ~PlainDialog();

    HWND Add(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, const RECT& place);
    HWND Handle() const { return window_; }

private:
    HWND window_;
    HFONT font_;
};

RECT ScreenRect(HWND window);
/// Moves the window to place, in its parent's coordinates, and has it repainted.
void Move(HWND window, const RECT& place);
RECT RectInParent(HWND window);

void RunFormJobs();
/// Reports what a widget of the form takes, with its window; the list jobs show what a cell takes.
void ReportWidgetMemory();
void RunListJobs();
void RunTreeJobs();
void RunComboJobs();
void RunLayoutJobs();

}  // namespace Bench
