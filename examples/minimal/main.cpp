/*
 * Shows one dialog in the dark skin, with a button that greets and one that closes. The exit code
 * is 1 when a widget is not found or DoModal returns -1, and otherwise 0.
 */
#include <TeskLib/TeskLib.h>

#include <memory>

int main()
{
    using namespace TeskLib;

    SetGlobalSkinMode(SkinMode::Dark);
    Dialog dialog(GetUiDirPath(L"hello") + L"hello.ui.zq");

    const auto greeting = std::dynamic_pointer_cast<Label>(dialog.GetElementByName(L"greeting"));
    const auto greet = std::dynamic_pointer_cast<Button>(dialog.GetElementByName(L"greet"));
    const auto close = std::dynamic_pointer_cast<Button>(dialog.GetElementByName(L"close"));
    if (!greeting || !greet || !close)
        return 1;  // The file is missing or damaged.

    greet->clicked.connect([&] { greeting->SetText(L"Hello, world!"); });
    close->clicked.connect([&] { dialog.Done(Dialog::DoneState::OK); });

    return dialog.DoModal() == -1 ? 1 : 0;
}
