/*
 * Runs a different dialog from each button and shows its outcome as text in one label. Fill pairs
 * each button with a function that returns a string, and OnClick does the rest, so a new dialog
 * needs just such a function. The two colour dialogs share color_, so each starts from what the
 * other left. NameOf, Listed and ColorText turn the results into text.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/ColorDlg.h>
#include <TeskLib/CustomColorDlg.h>
#include <TeskLib/FileDialogExCustom.h>
#include <TeskLib/Label.h>
#include <TeskLib/MessageBox.h>
#include <TeskLib/Translator.h>
#include <TeskLib/platform/ComPtr.h>

namespace {

using namespace TeskLib;

class StandardDialogsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    using Paths = std::vector<zqkit::base_path<wchar_t>>;

    // Names and patterns alternate between the bars, and semicolons part the patterns of one
    // entry. OpenWithOwnButton relies on the text files being the first entry.
    static constexpr const wchar_t* kFilter = L"Text|*.txt;*.log|All files|*.*";

    void Fill() override
    {
        OnClick(L"messageBox", [this] { return AskWithMessageBox(); });
        OnClick(L"taskDialog", [this] { return AskWithTaskDialog(); });
        OnClick(L"color", [this] { return AskForColor(); });
        OnClick(L"palette", [this] { return AskWithPalette(); });
        OnClick(L"openFiles", [this] {
            return Listed(
                FileDialogEx(GetWndPtr(), FileDialogType::Open, {}, {}, kFilter, FileDialogFlags::MultiSelect));
        });
        OnClick(L"saveFile",
                [this] { return FileDialog(GetWndPtr(), FileDialogType::Save, {}, L"notes.txt", kFilter).path; });
        OnClick(L"folder", [this] { return FileDialog(GetWndPtr(), FileDialogType::Folder).path; });
        OnClick(L"customFile", [this] { return OpenWithOwnButton(); });
    }

    /// Lets a button run a dialog, and shows what that answers.
    void OnClick(const std::wstring& button, std::function<std::wstring()> ask)
    {
        // The function is copied into the slot, as it has to outlive this call. The label changes
        // only after the dialog has closed and its answer has come back.
        Find<Button>(button)->clicked.connect([this, ask] { Find<Label>(L"answer")->SetText(ask()); });
    }

    static std::wstring NameOf(MessageBoxReturnVal answer)
    {
        constexpr const wchar_t* kNames[] = {L"None", L"Ok", L"Cancel", L"Abort", L"Retry", L"Ignore", L"Yes", L"No"};
        // The enumerator's value is the index, so the names must keep the order of the enumeration
        // and the value must lie in 0 to 7. A value of 6 gives "Yes".
        return kNames[static_cast<int>(answer)];
    }

    // Each path ends in a line break, the last one included. An empty list gives an empty text.
    static std::wstring Listed(const Paths& paths)
    {
        std::wstring text;
        for (const auto& chosen : paths)
            text += chosen.path + L'\n';
        return text;
    }

    std::wstring AskWithMessageBox()
    {
        return NameOf(TeskLib::MessageBoxW(GetHandle(), L"Save the changes?", GetName(), MessageBoxTypes::Question,
                                           MessageBoxButtonTypes::YesNoCancel, StandardButton::Cancel));
    }

    std::wstring AskWithTaskDialog()
    {
        const MessageBoxConfig config{.owner = GetWndPtr(),
                                      .text = L"The file could not be copied.",
                                      .caption = GetName(),
                                      .type = MessageBoxTypes::Error,
                                      .buttons = MessageBoxButtonTypes::AbortRetryIgnore,
                                      .defaultButton = StandardButton::Retry,
                                      .verificationText = L"Do this for all files"};
        // The call fills this in through the pointer, so the answer has to be fetched before the
        // flag is read. Retry with the box ticked gives "Retry, for all files".
        bool forAll = false;
        const std::wstring answer = NameOf(TeskLib::MessageBoxExW(config, &forAll));
        return forAll ? answer + L", for all files" : answer;
    }

    std::wstring AskForColor()
    {
        // The dialog opens with the present colour. Unless it ends with OK, that colour stays and
        // is shown again as the answer.
        ColorDlg dialog(color_, GetWndPtr());
        if (dialog.DoModal() == ColorDlgReturnVal::OK)
            color_ = dialog.GetColor();
        return ColorText();
    }

    std::wstring AskWithPalette()
    {
        // Kept in a variable because the label for no colour serves again as the answer below.
        const CustomColorDlg::Parameters strips{.noColorText = TrString(L"standard_dialogs", L"NoColor", L"No colour"),
                                                .moreColorsText =
                                                    TrString(L"standard_dialogs", L"MoreColors", L"More colours..."),
                                                .showNoColor = true};
        // The button's rectangle is passed along to tell the popup where it belongs.
        CustomColorDlg popup(GetWndPtr(), static_cast<int>(color_), Find<Button>(L"palette")->GetWindowRect(), strips);
        if (popup.DoModal() == ColorDlgReturnVal::OK)
            color_ = popup.GetRGBColor().GetPlatformColor();
        // A transparent choice has no red, green and blue parts to show, so its label is the
        // answer instead.
        return popup.TransparentColorPicked() ? strips.noColorText : ColorText();
    }

    // The start value, for example, reads "RGB 0, 120, 215".
    std::wstring ColorText() const
    {
        return L"RGB " + std::to_wstring(GetRValue(color_)) + L", " + std::to_wstring(GetGValue(color_)) + L", " +
               std::to_wstring(GetBValue(color_));
    }

    std::wstring OpenWithOwnButton()
    {
        // This dialog, unlike the other two, leaves COM to the host.
        const Platform::ComScope com;
        // Declared after the COM scope, so that it is destroyed first, while COM is still
        // available.
        FileDialogExCustom dialog(GetWndPtr());
        // Index 0 is the text entry of kFilter. Any other file type disables the button, whose
        // message is about text files.
        dialog.fileTypeChanged.connect([&dialog](int index, std::wstring) { dialog.EnableCustomButton(index == 0); });
        // The file dialog is the active window when its button is clicked, so the message is owned
        // by it and not by the page behind.
        dialog.customButtonClicked.connect(
            [this] { TeskLib::MessageBoxW(GetActiveWindow(), L"Text files are read as UTF-8.", GetName()); });
        return Listed(dialog.Show({.filter = kFilter, .customButtonText = L"Encoding..."}));
    }

    // Holds the last colour accepted in either colour dialog.
    COLORREF color_ = RGB(0, 120, 215);
};

const bool kRegistered = Gallery::RegisterPage<StandardDialogsPage>(L"standard_dialogs");

}  // namespace
