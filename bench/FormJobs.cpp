/*
 * Measures dialogs with five controls to a row: opening, widening, memory, heap growth over many
 * openings, and messages while idle. A Form opens the library's dialog once, at two widths, and
 * records where each control lies; PlainForm rebuilds that layout from bare windows, so that both
 * sides show the same thing. The rounds that a Form hands out refer back to it, so it has to
 * outlive them. The skin mode is global and is changed only around the two dark rows.
 */
#include "Measure.h"

#include <TeskLib/Config.h>
#include <TeskLib/SkinManager.h>

#include <array>
#include <cstdio>
#include <utility>

namespace Bench {

namespace {

constexpr int kWidening = 10;
constexpr int kDropHeight = 120;

struct Column {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    int extraHeight;  ///< The height of a combo box takes in its list.
};

/// The native classes that the library's widgets are made of.
constexpr std::array<Column, 5> kColumns{{
    {WC_STATICW, L"Caption", SS_LEFT, 0, 0},
    {WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 0},
    {WC_BUTTONW, L"Caption", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0},
    {WC_BUTTONW, L"Caption", WS_TABSTOP | BS_PUSHBUTTON, 0, 0},
    {WC_COMBOBOXEXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, kDropHeight},
}};

/// Where the library has put a dialog and its controls. The plain dialog is given the same places.
struct Places {
    RECT dialog;
    std::vector<RECT> controls;
};

// Lists the controls row by row, so that row 2, column 3 stands at index 2 * 5 + 3 = 13. PlainForm
// relies on this order to find the class of each control.
Places PlacesOf(TeskLib::Dialog& dialog, int rows)
{
    Places places{ScreenRect(dialog.GetHandle())};
    for (int row = 0; row < rows; ++row) {
        for (size_t column = 0; column < kColumns.size(); ++column) {
            const auto widget =
                dialog.GetElementByName(L"cell_" + std::to_wstring(row) + L'_' + std::to_wstring(column));
            places.controls.push_back(RectInParent(widget->GetPlatformHandle()));
            places.controls.back().bottom += kColumns[column].extraHeight;
        }
    }
    return places;
}

class PlainForm {
public:
    // Keeps a pointer to places, not a copy, for MoveTo to compare with later; places must outlive
    // the form or its next move.
    explicit PlainForm(const Places& places) : dialog_(places.dialog), places_(&places)
    {
        for (const RECT& place : places.controls) {
            // The number of controls made so far gives the column: at 13 it is 13 % 5 = 3, the
            // push button.
            const Column& column = kColumns[controls_.size() % kColumns.size()];
            controls_.push_back(dialog_.Add(column.className, column.text, column.style, column.exStyle, place));
        }
        ShowWindow(dialog_.Handle(), SW_SHOW);
        // The edit control of the first row takes the focus, so places must hold at least two
        // controls.
        SetFocus(controls_[1]);
    }

    void MoveTo(const Places& places)
    {
        // Remembers the new places and compares with the old ones, so that a control whose
        // rectangle stays the same gets no call. Both lists must have the same length and order.
        const Places& before = *std::exchange(places_, &places);
        Move(dialog_.Handle(), places.dialog);
        for (size_t index = 0; index < controls_.size(); ++index) {
            if (!EqualRect(&before.controls[index], &places.controls[index]))
                Move(controls_[index], places.controls[index]);
        }
    }

private:
    PlainDialog dialog_;
    const Places* places_;
    std::vector<HWND> controls_;
};

/// The jobs on a form of so many rows.
class Form {
public:
    explicit Form(int rows) : file_(L"form" + std::to_wstring(rows))
    {
        const auto dialog = OpenDialog(file_);
        // Handles what the opening has queued before the rectangles are read; the same goes for
        // the widening below.
        Settle();
        narrow_ = PlacesOf(*dialog, rows);
        RECT wider = narrow_.dialog;
        wider.right += kWidening;
        Move(dialog->GetHandle(), wider);
        Settle();
        wide_ = PlacesOf(*dialog, rows);
    }

    Rounds Open() const
    {
        return Rounds(
            [this] {
                // Declared outside the timed work, so that the dialog closes only after the clock
                // has stopped.
                std::unique_ptr<TeskLib::Dialog> dialog;
                return Timed([&] { dialog = OpenDialog(file_); });
            },
            [this] {
                std::unique_ptr<PlainForm> form;
                return Timed([&] { form = std::make_unique<PlainForm>(narrow_); });
            });
    }

    Rounds Widen() const
    {
        return Rounds(
            [this] {
                // The opening is preparation and stays out of the time; only the move to the wide
                // rectangle counts.
                const auto dialog = OpenDialog(file_);
                return Timed([&] { Move(dialog->GetHandle(), wide_.dialog); });
            },
            [this] {
                PlainForm form(narrow_);
                return Timed([&] { form.MoveTo(wide_); });
            });
    }

    /// What one control takes, with its window.
    Result Memory() const
    {
        // The dialog belongs to the caller's scope and is still open when the heaps are read
        // again. With 20 rows the growth is divided by 100 controls.
        const auto perControl = [&](const std::function<void()>& open) {
            return KilobytesTaken(open) / static_cast<double>(narrow_.controls.size());
        };
        return Compare(
            1,
            [&] {
                std::unique_ptr<TeskLib::Dialog> dialog;
                return perControl([&] { dialog = OpenDialog(file_); });
            },
            [&] {
                std::unique_ptr<PlainForm> form;
                return perControl([&] { form = std::make_unique<PlainForm>(narrow_); });
            });
    }

    /// The bytes that the heaps keep of each opening and closing, once the dialog has been opened before.
    Result KeptPerOpening(int openings) const
    {
        constexpr int kFirstOpenings = 20;
        const auto perOpening = [&](const std::function<void()>& openAndClose) {
            // What the first openings allocate once and then keep is left out of the growth per
            // opening.
            for (int round = 0; round < kFirstOpenings; ++round)
                openAndClose();
            // Turns kilobytes for all openings into bytes for one: 10 KB over 1000 openings give
            // 10 * 1024 / 1000 = 10.24.
            return KilobytesTaken([&] {
                       for (int round = 0; round < openings; ++round)
                           openAndClose();
                   }) *
                   1024 / openings;
        };
        return {perOpening([&] {
                    const auto dialog = OpenDialog(file_);
                    Settle();
                }),
                perOpening([&] {
                    const PlainForm form(narrow_);
                    Settle();
                })};
    }

    /// How often an open dialog that nobody touches wakes its thread in a second.
    int CountIdleMessages() const
    {
        const auto dialog = OpenDialog(file_);
        Settle();
        int count = 0;
        for (const ULONGLONG end = GetTickCount64() + 1000; GetTickCount64() < end;) {
            // The wait ends after 100 ms even if no message comes, so the loop gets back to the
            // clock and can finish.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message))
                count += message.message != kCaretTimerMessage;
        }
        return count;
    }

private:
    static constexpr UINT kCaretTimerMessage = 0x118;  ///< The system blinks the caret with it.

    std::wstring file_;
    Places narrow_;
    Places wide_;
};

void ReportMemoryKeptByOpenings()
{
    constexpr int kOpenings = 1000;
    constexpr double kAllowedBytesPerOpening = 16;

    const Result kept = Form(1).KeptPerOpening(kOpenings);
    // The limit expresses a fixed surplus as a ratio: library / plain <= 1 + 16 / plain means
    // library <= plain + 16. If the plain dialog keeps 8 bytes, the limit is 3, which is 24 bytes.
    Report("Memory kept of an opening of a dialog of 5", kept, 1 + kAllowedBytesPerOpening / kept.plain, "B");
}

}  // namespace

void ReportWidgetMemory()
{
    constexpr double kAllowedKilobytesPerControl = 12;

    const Result memory = Form(20).Memory();
    // Again a surplus turned into a ratio: with 4 KB for a plain control the limit is 1 + 12 / 4 =
    // 4, which is 16 KB.
    Report("Memory of a control of the dialog of 100", memory, 1 + kAllowedKilobytesPerControl / memory.plain, "KB");
}

void RunFormJobs()
{
    constexpr int kRounds = 15;
    constexpr int kLargeRounds = 5;

    const Form form(20);
    Rounds open = form.Open();
    Rounds widen = form.Widen();
    Report("Open a dialog of 100 controls", open.Run(kRounds).Median(), 1.5);
    Report("Widen it by 10 pixels", widen.Run(kRounds).Median(), 1.2);

    const Form large(80);
    // The smaller job already has its 15 rounds from the rows above and is not run again unless
    // the limit is missed.
    ReportGrowth("Four times the controls, opening", open, large.Open().Run(kLargeRounds));
    ReportGrowth("Four times the controls, widening", widen, large.Widen().Run(kLargeRounds));
    std::printf("| Messages to the idle dialog in a second | %d | | | |\n", form.CountIdleMessages());

    TeskLib::SetGlobalSkinMode(TeskLib::SkinMode::Dark);
    // Set before the Form is made, so that its places are measured in the dark skin too.
    const Form dark(20);
    Report("Open it in the dark skin", dark.Open().Run(kRounds).Median(), 0);
    Report("Widen it in the dark skin", dark.Widen().Run(kRounds).Median(), 0);
    TeskLib::SetGlobalSkinMode(TeskLib::SkinMode::Default);
    ReportMemoryKeptByOpenings();
}

}  // namespace Bench
