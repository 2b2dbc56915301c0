/*
 * Puts a list box into a dialog and turns rows and columns into spots that the mouse helpers can
 * click or drag between. OpenList, or a test that sets the list pointer itself, has to come first,
 * because the other instance methods work through that pointer. Positions are asked of the control
 * by window message at each call, so a spot taken before a scroll may no longer match its row.
 */
#pragma once

#include "support/DialogTest.h"

#include <TeskLib/ListBox.h>

namespace TeskLib::Testing {

using Strings = std::vector<std::wstring>;
using Rows = std::list<int>;

class ListBoxFixture : public DialogTest {
protected:
    /// A list of 300 x 200, above an edit that can take the focus from it.
    void OpenList(int columns = 1, bool multiple = false)
    {
        const std::string mode = multiple ? Ui::Enum("selectionMode", "QAbstractItemView::ExtendedSelection") : "";
        list = Open(Ui::Widget("QLineEdit", "other", Ui::Geometry(10, 230, 100, 22)) +
                    Ui::Widget("QTableWidget", "list", Ui::Geometry(10, 10, 300, 200) + mode))
                   .Find<ListBox>(L"list")
                   .get();
        list->SetColumnsCount(columns);
    }

    /// Rows "0", "1", ..., each with its number as data.
    void AddNumbers(int count)
    {
        // Counting starts at 0 on each call while rows are appended, so number and row index agree
        // only if the list was empty.
        for (int number = 0; number < count; ++number)
            list->AddItem(std::to_wstring(number), number);
        Settle();
    }

    Strings Column(int column = 0) const
    {
        Strings texts;
        for (int row = 0; row < list->Count(); ++row)
            texts.push_back(list->GetItem(row, column));
        return texts;
    }

    /// The first texts of all rows, run together.
    std::wstring Joined() const
    {
        // The joined text is unambiguous only for one-character rows: "1" and "0" would read the
        // same as a single "10".
        std::wstring joined;
        for (const std::wstring& text : Column())
            joined += text;
        return joined;
    }

    int DataOf(int row) const { return any_cast<int>(list->GetItemData(row)); }

    LRESULT Send(UINT message, WPARAM wParam = 0, const void* lParam = nullptr) const
    {
        return SendMessageW(HandleOf(list), message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    CRect CellRect(int row, int column = 0, int area = LVIR_LABEL) const
    {
        // The message reads its question from the rectangle that it then fills: left holds the
        // wanted part, top the column.
        CRect rect(area, column, 0, 0);
        Send(LVM_GETSUBITEMRECT, row, &rect);
        return rect;
    }
    Spot Cell(int row, int column = 0) const { return {list, CellRect(row, column).CenterPoint()}; }
    /// Of a list without pictures and check boxes.
    Spot ExpandButton(int row) const { return {list, CellRect(row, 0, LVIR_ICON).CenterPoint()}; }
    Spot CheckBoxOf(int row) const
    {
        // Aims 7 pixels left of the picture area, so with that area starting at 20, x is 13.
        return {list, CellRect(row, 0, LVIR_ICON).left - 7, CellRect(row).CenterPoint().y};
    }
    int RowHeight() const { return CellRect(0).Height(); }
    int Width(int column) const { return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)); }

    HWND Header() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
    /// So many pixels after the start of the column.
    Spot HeaderSpot(int column, int x = 20) const
    {
        CRect rect;
        SendMessageW(Header(), HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect));
        // The rectangle is in the header's own client coordinates, so the spot names the header
        // window and not the list.
        return {Header(), rect.left + x, rect.CenterPoint().y};
    }

    void AddPicture(int row, int column, COLORREF color)
    {
        const Bytes png = Picture(16, 16, color).Png();
        list->AddPictureEx(row, column, png.data(), static_cast<int>(png.size()), ImageTypes::Png, 16,
                           BitmapType::Color32);
    }

    void AddRowButton(COLORREF color)
    {
        const Bytes png = Picture(16, 16, color).Png();
        list->AddRowButton(png.data(), static_cast<int>(png.size()), ImageTypes::Png);
    }

    static void DragRows(Spot from, Spot to)
    {
        Drive([&] { Drag(from, to); });
    }

    ListBox* list = nullptr;
};

}  // namespace TeskLib::Testing
