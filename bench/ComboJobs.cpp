/*
 * Times filling a drop-down list with 10,000 items through the library and through a bare
 * ComboBoxEx control, then how the cost grows at 40,000. The library's round runs first and leaves
 * the rectangle of its box for the plain round, which builds a control of the same size from it.
 */
#include "Measure.h"

#include <TeskLib/ComboBox.h>

#include <memory>

namespace Bench {

namespace {

constexpr int kRounds = 5;
constexpr int kItems = 10'000;
constexpr int kDropHeight = 170;  ///< What a combo box's window takes in beyond its closed box: its list.

std::wstring ItemText(int item)
{
    return L"Item " + std::to_wstring(item);
}

Rounds FillComboBox(int items)
{
    // Both lambdas copy the pointer and so share one RECT. It stays empty until a library round
    // has filled it, so the plain round depends on the order in Rounds::Run.
    const auto place = std::make_shared<RECT>();
    return Rounds(
        [=] {
            const auto dialog = OpenDialog(L"combo");
            const auto box = std::dynamic_pointer_cast<TeskLib::ComboBox>(dialog->GetElementByName(L"cell_0_0"));
            *place = RectInParent(box->GetPlatformHandle());
            place->bottom += kDropHeight;
            return Timed([&] {
                for (int item = 0; item < items; ++item)
                    box->AddItem(ItemText(item));
            });
        },
        [=] {
            PlainDialog dialog({500, 170, 1410, 900});
            const HWND box = dialog.Add(WC_COMBOBOXEXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, *place);
            ShowWindow(dialog.Handle(), SW_SHOW);
            return Timed([&] {
                for (int item = 0; item < items; ++item) {
                    // pszText points to non-const characters, so the text needs a writable local
                    // that lives until the message returns.
                    std::wstring text = ItemText(item);
                    const COMBOBOXEXITEMW description{.mask = CBEIF_TEXT, .iItem = item, .pszText = text.data()};
                    SendMessageW(box, CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&description));
                }
            });
        });
}

}  // namespace

void RunComboJobs()
{
    Rounds fill = FillComboBox(kItems);
    Report("Fill a combo box, 10,000 items", fill.Run(kRounds).Median(), 1.5);
    ReportGrowth("Four times the items of a combo box", fill, FillComboBox(4 * kItems).Run(kRounds));
}

}  // namespace Bench
