/*
 * Times filling, inserting into and deleting from lists, and filling trees, each on the library's
 * view and on the common control. A round creates a fresh dialog with an empty view, then runs the
 * work inside WithoutRedraw or leaves the drawing to the library, so that the cost of showing the
 * result is included. The same row texts and the same families of 100 go to both sides. FillList
 * can also take a heap meter in place of the clock, which yields kilobytes from the same rounds.
 */
#include "Measure.h"

#include <TeskLib/ListBox.h>
#include <TeskLib/TreeView.h>

#include <cstring>

namespace Bench {

namespace {

constexpr int kRounds = 5;
constexpr int kRows = 10'000;
constexpr int kColumns = 4;
constexpr int kFamily = 100;  ///< A parent and its children.
constexpr int kPictureSize = 16;
constexpr int kDistinctPictures = 16;

// Selects what Fill puts into the library's list: flat rows, families of a parent and 99
// sub-items, or flat rows with a picture each.
enum class Rows { Plain, Tree, WithPictures };

std::wstring CellText(int row, int column)
{
    return L"Cell " + std::to_wstring(row) + L", " + std::to_wstring(column);
}

/// As a host does that shows the rows at once: what the view leaves for later is timed too, when the queue comes to it.
void WithoutRedraw(HWND window, const std::function<void()>& fill)
{
    SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    fill();
    // Turning redraw on again does not by itself repaint what was added meanwhile, so the whole
    // view is invalidated and then painted at once, from the root window down, before the call
    // returns.
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window, nullptr, TRUE);
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

/// The file of a bitmap in one shade of grey.
std::vector<unsigned char> GreyBitmapFile(int shade)
{
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // Fills everything with the shade and then writes the headers over the first 54 bytes, which
    // gives 54 + 16 * 16 * 3 = 822 bytes. Equal bytes for blue, green and red make a grey. A
    // bitmap's rows must be a multiple of 4 bytes long; 16 * 3 = 48 is one, so no padding is
    // added. Another picture size would have to keep to that.
    std::vector<unsigned char> file(kHeaders + kPictureSize * kPictureSize * 3, static_cast<unsigned char>(shade));
    const BITMAPFILEHEADER fileHeader{MAKEWORD('B', 'M'), static_cast<DWORD>(file.size()), 0, 0, kHeaders};
    const BITMAPINFOHEADER format{sizeof format, kPictureSize, kPictureSize, 1, 24};
    std::memcpy(file.data(), &fileHeader, sizeof fileHeader);
    std::memcpy(file.data() + sizeof fileHeader, &format, sizeof format);
    return file;
}

/// A dialog of the library with its one view, and the place for a plain one like it.
template <typename View>
struct LibraryView {
    explicit LibraryView(const std::wstring& file)
        : dialog(OpenDialog(file)), view(std::dynamic_pointer_cast<View>(dialog->GetElementByName(L"cell_0_0")))
    {
    }

    // Must stay declared before view, whose initializer looks the element up in it. In the
    // destructor view is then released first.
    std::unique_ptr<TeskLib::Dialog> dialog;
    std::shared_ptr<View> view;
};

/// Where a job's view stands: the library's dialog, and the plain dialog's window, view and columns.
struct Geometry {
    const wchar_t* dialog;
    RECT window;
    RECT view;
    int columnWidth;
};

// Four columns of 210 pixels take 840 of the view's 878. Nothing here measures the library's
// dialog, so these numbers have to be kept in step with it by hand. The plain tree uses this place
// as well.
constexpr Geometry kLargeView{L"list", {500, 170, 1410, 900}, {11, 11, 889, 689}, 210};
/// A list of 400 x 600 with columns of 90 pixels, as a host had it that waited longer than the large list showed.
constexpr Geometry kSmallView{L"small_list", {500, 170, 932, 822}, {11, 11, 411, 611}, 90};

struct PlainView {
    PlainView(const wchar_t* className, DWORD style, const Geometry& place = kLargeView)
        : dialog(place.window), view(dialog.Add(className, L"", style | WS_BORDER, 0, place.view))
    {
        // The dialog is created hidden and shown only once its view exists, outside the part that
        // the jobs measure.
        ShowWindow(dialog.Handle(), SW_SHOW);
    }

    PlainDialog dialog;
    HWND view;
};

std::list<std::wstring> RowTexts(int row)
{
    std::list<std::wstring> texts;
    for (int column = 0; column < kColumns; ++column)
        texts.push_back(CellText(row, column));
    return texts;
}

// Expects an empty list: the pictures are attached by row number, which is right only if the first
// row added is row 0.
void Fill(TeskLib::ListBox& list, int rows, Rows kind)
{
    TeskLib::ListBoxTreeItem* parent = nullptr;
    for (int row = 0; row < rows; ++row) {
        const std::list<std::wstring> texts = RowTexts(row);
        if (kind != Rows::Tree)
            list.AddRow(texts);
        else if (row % kFamily == 0)
            parent = list.AddRootItem(texts);
        else
            list.AddSubitem(parent, texts);
        if (kind == Rows::WithPictures) {
            // Sixteen different files take turns, so row 35 gets shade 35 % 16 = 3. The file is
            // built anew for each row, and that is part of the measured work.
            const auto file = GreyBitmapFile(row % kDistinctPictures);
            list.AddPicture(row, file.data(), static_cast<int>(file.size()), TeskLib::ImageTypes::Bmp, kPictureSize,
                            TeskLib::BitmapType::Color32);
        }
    }
}

/// Puts a row with the texts of text at place, indented by indent.
void InsertPlainRow(HWND list, int place, int text, int indent = 0)
{
    for (int column = 0; column < kColumns; ++column) {
        std::wstring cell = CellText(text, column);
        // The indent is a property of the whole row, so it is sent with the first column only, and
        // only if there is one.
        const LVITEMW item{.mask = LVIF_TEXT | (indent > 0 && column == 0 ? LVIF_INDENT : 0u),
                           .iItem = place,
                           .iSubItem = column,
                           .pszText = cell.data(),
                           .iIndent = indent};
        // The first column creates the row, and the others set texts in it. They use the index
        // that the control returned, which is where the row really is.
        if (column == 0)
            place = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        else
            SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void FillPlainList(HWND list, int rows)
{
    for (int row = 0; row < rows; ++row)
        InsertPlainRow(list, row, row);
}

struct LibraryList : LibraryView<TeskLib::ListBox> {
    explicit LibraryList(bool multipleSelection = false, const Geometry& place = kLargeView) : LibraryView(place.dialog)
    {
        // Needed for DeleteEverySecondRow, which selects many rows at once. The plain list allows
        // that unless it is given LVS_SINGLESEL.
        if (multipleSelection)
            view->SetSingleSelection(false);
        view->SetColumnsCount(kColumns);
    }
};

struct PlainList : PlainView {
    explicit PlainList(const Geometry& place = kLargeView)
        : PlainView(WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER, place)
    {
        // In report view a sub-item shows only if its column exists, so the columns come before
        // any row.
        for (int column = 0; column < kColumns; ++column) {
            const LVCOLUMNW description{.mask = LVCF_WIDTH, .cx = place.columnWidth};
            ListView_InsertColumn(view, column, &description);
        }
    }
};

using Meter = double (*)(const std::function<void()>&);

// The plain side adds the same flat rows whatever kind is, so for trees and pictures the ratio of
// a single size would compare unlike work; RunListJobs reports only the growth of those.
Rounds FillList(int rows, Rows kind, Meter meter = Timed)
{
    return Rounds(
        [=] {
            // The empty list exists before the meter starts and is destroyed after it has stopped,
            // so only the filling is measured, in time or in memory.
            const LibraryList list;
            return meter([&] { WithoutRedraw(list.view->GetPlatformHandle(), [&] { Fill(*list.view, rows, kind); }); });
        },
        [=] {
            const PlainList list;
            return meter([&] { WithoutRedraw(list.view, [&] { FillPlainList(list.view, rows); }); });
        });
}

/// Each new row goes first under one parent: a sub-item at index 0, or the control's row after the parent's.
Rounds InsertAtFront(int rows)
{
    return Rounds(
        [=] {
            const LibraryList list(false, kSmallView);
            return Timed([&] {
                WithoutRedraw(list.view->GetPlatformHandle(), [&] {
                    TeskLib::ListBoxTreeItem* parent = list.view->AddRootItem(RowTexts(0));
                    // Each insertion pushes all earlier sub-items down by one. With 4 rows the
                    // order ends as 0, 3, 2, 1.
                    for (int row = 1; row < rows; ++row)
                        list.view->InsertSubitem(parent, 0, RowTexts(row));
                });
            });
        },
        [=] {
            const PlainList list(kSmallView);
            return Timed([&] {
                WithoutRedraw(list.view, [&] {
                    InsertPlainRow(list.view, 0, 0);
                    // Index 1 is just below the parent at 0, and an indent of 1 makes the row look
                    // like its child.
                    for (int row = 1; row < rows; ++row)
                        InsertPlainRow(list.view, 1, row, 1);
                });
            });
        });
}

void SelectEverySecondRow(HWND list, int rows)
{
    // Starts at row 1, so 10,000 rows give 5,000 selected ones: 1, 3, 5 and so on up to 9,999.
    for (int row = 1; row < rows; row += 2)
        ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

/// Deleting the selected rows of a full list, every second row being selected. The list draws itself afterwards
/// without being asked; the host of the plain control asks.
Rounds DeleteEverySecondRow(int rows)
{
    return Rounds(
        [=] {
            const LibraryList list(true, kSmallView);
            // Filling and selecting, with their painting, are done before the clock starts, so
            // only the deletion is timed.
            WithoutRedraw(list.view->GetPlatformHandle(), [&] {
                Fill(*list.view, rows, Rows::Plain);
                SelectEverySecondRow(list.view->GetPlatformHandle(), rows);
            });
            return Timed([&] { list.view->DeleteSelItems(); });
        },
        [=] {
            const PlainList list(kSmallView);
            WithoutRedraw(list.view, [&] {
                FillPlainList(list.view, rows);
                SelectEverySecondRow(list.view, rows);
            });
            return Timed([&] {
                WithoutRedraw(list.view, [&] {
                    std::vector<int> selected;
                    // The search starts after the given row, so -1 includes row 0; the control
                    // returns -1 when no selected row is left.
                    for (int row = -1; (row = ListView_GetNextItem(list.view, row, LVNI_SELECTED)) >= 0;)
                        selected.push_back(row);
                    // Deletes from the bottom up, because a deletion moves the rows below it. With
                    // 1, 3 and 5 selected, deleting 1 first would turn 3 into 2 and make the
                    // collected numbers wrong.
                    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
                        ListView_DeleteItem(list.view, *row);
                });
            });
        });
}

/// insert(text, parent) adds an item and returns it.
template <typename Insert>
double TimeTree(HWND tree, int items, Insert insert)
{
    return Timed([&] {
        WithoutRedraw(tree, [&] {
            HTREEITEM parent = nullptr;
            for (int item = 0; item < items; ++item) {
                // The first item of each hundred becomes a root and the parent of the next 99.
                // Item 0 is one, so no child is inserted without a parent.
                if (item % kFamily == 0)
                    parent = insert(CellText(item, 0), TVI_ROOT);
                else
                    insert(CellText(item, 0), parent);
            }
        });
    });
}

Rounds FillTree(int items)
{
    return Rounds(
        [=] {
            const LibraryView<TeskLib::TreeView> tree(L"tree");
            return TimeTree(tree.view->GetPlatformHandle(), items, [&](const std::wstring& text, HTREEITEM parent) {
                return tree.view->InsertItem(text, parent, TVI_LAST, {});
            });
        },
        [=] {
            const PlainView tree(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
            // Takes the text by value, since pszText needs writable characters; the library's
            // callback can take a reference.
            return TimeTree(tree.view, items, [&](std::wstring text, HTREEITEM parent) {
                TVINSERTSTRUCTW insertion{parent, TVI_LAST};
                insertion.item = {.mask = TVIF_TEXT, .pszText = text.data()};
                return TreeView_InsertItem(tree.view, &insertion);
            });
        });
}

}  // namespace

void RunListJobs()
{
    constexpr double kAllowedBytesPerCell = 200;

    Rounds fill = FillList(kRows, Rows::Plain);
    Report("Fill a list, 10,000 rows of 4 columns", fill.Run(kRounds).Median(), 1.5);
    // The full list is the larger job here, so the second one runs a quarter of the rows, 2,500.
    // The jobs further down go the other way and run 40,000.
    ReportGrowth("Four times the rows", FillList(kRows / 4, Rows::Plain).Run(kRounds), fill);
    ReportGrowth("Four times the tree rows", FillList(kRows / 4, Rows::Tree).Run(kRounds),
                 FillList(kRows, Rows::Tree).Run(kRounds));
    ReportGrowth("Four times the rows with a picture", FillList(kRows / 4, Rows::WithPictures).Run(kRounds),
                 FillList(kRows, Rows::WithPictures).Run(kRounds));

    // One counted round, after the uncounted one. The figures are kilobytes, as KilobytesTaken
    // stands in for the clock.
    const Result memory = FillList(kRows, Rows::Plain, KilobytesTaken).Run(1).Median();
    // Allows twice the plain list's memory and 200 bytes a cell: 200 * 10,000 * 4 / 1024 = 7812.5
    // KB. With 2,500 KB for the plain list the limit is 2 + 3.125 = 5.125.
    Report("Memory of that list", memory, 2 + kAllowedBytesPerCell * kRows * kColumns / 1024 / memory.plain, "KB");
    ReportWidgetMemory();

    Rounds front = InsertAtFront(kRows);
    Report("Insert at the front of a parent, 10,000 rows", front.Run(kRounds).Median(), 1.5);
    // With kPlainGrowth the limit comes to 1 as soon as the plain list grows at all, so the
    // library's time may not grow faster than the control's.
    ReportGrowth("Four times the rows inserted at the front", front, InsertAtFront(4 * kRows).Run(kRounds),
                 kPlainGrowth);

    Rounds deletion = DeleteEverySecondRow(kRows);
    Report("Delete every second row of 10,000", deletion.Run(kRounds).Median(), 1.5);
    ReportGrowth("Four times the rows, every second deleted", deletion, DeleteEverySecondRow(4 * kRows).Run(kRounds),
                 kPlainGrowth);
}

void RunTreeJobs()
{
    Rounds fill = FillTree(kRows);
    Report("Fill a tree, 100 parents of 99 children", fill.Run(kRounds).Median(), 1.25);
    // A quarter of the items is 25 whole families, so both sizes have the same shape and differ
    // only in the number of parents.
    ReportGrowth("Four times the items of a tree", FillTree(kRows / 4).Run(kRounds), fill);
}

}  // namespace Bench
