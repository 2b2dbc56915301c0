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

enum class Rows { Plain, Tree, WithPictures };

std::wstring CellText(int row, int column)
{
    return L"Cell " + std::to_wstring(row) + L", " + std::to_wstring(column);
}

void WithoutRedraw(HWND window, const std::function<void()>& fill)
{
    SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    fill();
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window, nullptr, TRUE);
}

/// The file of a bitmap in one shade of grey.
std::vector<unsigned char> GreyBitmapFile(int shade)
{
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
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

    std::unique_ptr<TeskLib::Dialog> dialog;
    std::shared_ptr<View> view;
};

struct PlainView {
    PlainView(const wchar_t* className, DWORD style)
        : dialog({500, 170, 1410, 900}), view(dialog.Add(className, L"", style | WS_BORDER, 0, {11, 11, 889, 689}))
    {
        ShowWindow(dialog.Handle(), SW_SHOW);
    }

    PlainDialog dialog;
    HWND view;
};

void Fill(TeskLib::ListBox& list, int rows, Rows kind)
{
    TeskLib::ListBoxTreeItem* parent = nullptr;
    for (int row = 0; row < rows; ++row) {
        std::list<std::wstring> texts;
        for (int column = 0; column < kColumns; ++column)
            texts.push_back(CellText(row, column));
        if (kind != Rows::Tree)
            list.AddRow(texts);
        else if (row % kFamily == 0)
            parent = list.AddRootItem(texts);
        else
            list.AddSubitem(parent, texts);
        if (kind == Rows::WithPictures) {
            const auto file = GreyBitmapFile(row % kDistinctPictures);
            list.AddPicture(row, file.data(), static_cast<int>(file.size()), TeskLib::ImageTypes::Bmp, kPictureSize,
                            TeskLib::BitmapType::Color32);
        }
    }
}

void FillPlainList(HWND list, int rows)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            std::wstring text = CellText(row, column);
            const LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .iSubItem = column, .pszText = text.data()};
            SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
}

using Meter = double (*)(const std::function<void()>&);

Result FillList(int rows, Rows kind, Meter meter = Timed)
{
    return Compare(
        meter == Timed ? kRounds : 1,
        [&] {
            const LibraryView<TeskLib::ListBox> list(L"list");
            list.view->SetColumnsCount(kColumns);
            return meter([&] { WithoutRedraw(list.view->GetPlatformHandle(), [&] { Fill(*list.view, rows, kind); }); });
        },
        [&] {
            const PlainView list(WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER);
            for (int column = 0; column < kColumns; ++column) {
                const LVCOLUMNW description{.mask = LVCF_WIDTH, .cx = 210};
                ListView_InsertColumn(list.view, column, &description);
            }
            return meter([&] { WithoutRedraw(list.view, [&] { FillPlainList(list.view, rows); }); });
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
                if (item % kFamily == 0)
                    parent = insert(CellText(item, 0), TVI_ROOT);
                else
                    insert(CellText(item, 0), parent);
            }
        });
    });
}

Result FillTree(int items)
{
    return Compare(
        kRounds,
        [&] {
            const LibraryView<TeskLib::TreeView> tree(L"tree");
            return TimeTree(tree.view->GetPlatformHandle(), items, [&](const std::wstring& text, HTREEITEM parent) {
                return tree.view->InsertItem(text, parent, TVI_LAST, {});
            });
        },
        [&] {
            const PlainView tree(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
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

    const Result fill = FillList(kRows, Rows::Plain);
    Report("Fill a list, 10,000 rows of 4 columns", fill, 1.5);
    ReportGrowth("rows", FillList(kRows / 4, Rows::Plain), fill);
    ReportGrowth("tree rows", FillList(kRows / 4, Rows::Tree), FillList(kRows, Rows::Tree));
    ReportGrowth("rows with a picture", FillList(kRows / 4, Rows::WithPictures), FillList(kRows, Rows::WithPictures));

    const Result memory = FillList(kRows, Rows::Plain, KilobytesTaken);
    Report("Memory of that list", memory, 2 + kAllowedBytesPerCell * kRows * kColumns / 1024 / memory.plain, "KB");
    ReportWidgetMemory();
}

void RunTreeJobs()
{
    const Result fill = FillTree(kRows);
    Report("Fill a tree, 100 parents of 99 children", fill, 1.25);
    ReportGrowth("items", FillTree(kRows / 4), fill);
}

}  // namespace Bench
