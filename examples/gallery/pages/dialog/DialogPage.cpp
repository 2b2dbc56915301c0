/*
 * Tries a dialog's own features: its skin, its standard buttons and their tool tips. OK and Cancel
 * end the dialog with their result, while the buttons given to Report only show their caption in
 * the answer label.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/ButtonBox.h>
#include <TeskLib/Label.h>

namespace {

using namespace TeskLib;

class DialogPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        // In the dark skin the dialog draws its own caption and border.
        Find<Button>(L"light")->clicked.connect([this] { SetSkinMode(SkinMode::Default); });
        // Leaves CurrentSkin as it is, so pages opened later keep the gallery's choice.
        Find<Button>(L"dark")->clicked.connect([this] { SetSkinMode(SkinMode::Dark); });

        // Standard buttons do nothing by themselves.
        const auto row = Find<ButtonBox>(L"row_box");
        row->GetButton(StandardButton::OK)->clicked.connect([this] { Done(DoneState::OK); });
        row->GetButton(StandardButton::Cancel)->clicked.connect([this] { Done(DoneState::Cancel); });
        Report(row->GetButton(StandardButton::Reset));

        using enum StandardButton;
        for (const StandardButton role : {Retry, Ignore, Abort, Reset})
            Report(Find<ButtonBox>(L"column_box")->GetButton(role));
    }

    void Report(const std::shared_ptr<Button>& button)
    {
        SetToolTip(button, L"StandardButton::" + button->GetName());
        // The caption is copied when the signal is connected, so a later change to it would not
        // show.
        button->clicked.connect([this, text = button->GetText()] { Find<Label>(L"answer")->SetText(text); });
    }
};

const bool kRegistered = Gallery::RegisterPage<DialogPage>(L"dialog");

}  // namespace
