/*
 * Sets up push buttons, check boxes and radio buttons in many styles and states. The styled push
 * buttons and three of the radio buttons report their names in the status label. The menu's items
 * check the radio buttons small and large, whose signals are connected later in Fill, so a choice
 * in the menu can reach the label as well.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/Label.h>
#include <TeskLib/RadioButton.h>

#include <utility>

namespace {

using namespace TeskLib;
using Style = Button::ButtonStyle;

class ButtonsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        StylePushButtons();
        ColourPushButtons();
        AttachMenu();
        FillCheckBoxes();
        FillRadioButtons();
    }

    void StylePushButtons()
    {
        const std::pair<const wchar_t*, Style> styles[] = {
            {L"plain", Style::Default},
            {L"rounded", Style::Rounded},
            {L"add", Style::Add},
            {L"textOnly", Style::TextOnly},
            {L"link", Style::Link},
            {L"pictureLeft", Style::PictureLeft},
            {L"pictureAbove", Style::PictureAbove},
            {L"pictureOnly", Style::PictureOnly},
            {L"roundedPicture", Style::RoundedPictureLeft},
            {L"roundedAbove", Style::RoundedPictureAbove},
            {L"greyed", Style::PictureLeft},
        };
        // Only the buttons in this table report their clicks; the name shown is the widget's, not
        // its caption.
        for (const auto& [name, style] : styles) {
            Button* const button = Find<Button>(name).get();
            button->SetStyle(style);
            button->clicked.connect([this, button] { Report(button->GetName()); });
        }

        // Scales a 16 pixel icon to the screen, and multiplies before it divides to limit
        // rounding: at 144 dpi, 16 * 144 / 96 gives 24, where 144 / 96 first would round down to
        // 1.
        const int iconSize = 16 * GetLogicalPixelsX() / USER_DEFAULT_SCREEN_DPI;
        for (const wchar_t* name :
             {L"pictureLeft", L"pictureAbove", L"pictureOnly", L"roundedPicture", L"roundedAbove", L"greyed"})
            Find<Button>(name)->LoadPicture(ImagePath(L"play.png"), ScalePicture::ByScaleFactor, iconSize);

        Find<Button>(L"roundedAbove")->SetRoundedButtonCornerRadius(6);
        Find<Button>(L"raised")->Use3dStyle();
        Find<Button>(L"toggle")->SetChecked(true);
        Find<Button>(L"disabled")->Enable(false);
        // The picture is loaded above, before its disabled form is generated.
        Find<Button>(L"greyed")->GeneratePictureDisabled();
        Find<Button>(L"greyed")->Enable(false);
    }

    void ColourPushButtons()
    {
        const RGBColor blue(0, 103, 192);
        const RGBColor lighter(25, 128, 217);
        const RGBColor grey(160, 160, 160);
        for (const wchar_t* name : {L"coloured", L"rounded"}) {
            const auto button = Find<Button>(name);
            button->SetBackgroundColor(blue, lighter, grey);
            button->SetBorderColor(blue, lighter, grey);
            button->SetTextColor(RGB(255, 255, 255));
        }
    }

    void AttachMenu()
    {
        const auto menu = std::make_shared<ContextMenu>();
        menu->Create(GetHandle());
        for (const wchar_t* name : {L"small", L"large"}) {
            RadioButton* const choice = Find<RadioButton>(name).get();
            // The item takes its caption from the radio button, so both show the same text in
            // whatever language is set, and it checks that button instead of reporting itself.
            menu->AddItem(choice->GetText(), [choice] { choice->SetCheck(true); });
        }
        Find<Button>(L"menu")->InsertMenuBar(menu);
    }

    void FillCheckBoxes()
    {
        for (const wchar_t* name : {L"twoStates", L"ownColours", L"disabledBox"})
            Find<CheckBox>(name)->SetCheck(CheckBoxStates::Checked);
        Find<CheckBox>(L"disabledBox")->Enable(false);

        const auto threeStates = Find<CheckBox>(L"threeStates");
        threeStates->SetTristate(true);
        // The third state is enabled before it is set.
        threeStates->SetCheck(CheckBoxStates::Indeterminate);

        const auto ownColours = Find<CheckBox>(L"ownColours");
        ownColours->SetBtnBackgroundColor(RGBColor(46, 160, 67), RGBColor(160, 160, 160));
        ownColours->SetBorderRadius(4);
    }

    void FillRadioButtons()
    {
        // Checked before the signals are connected, so this first choice is not reported.
        Find<RadioButton>(L"small")->SetCheck(true);
        Find<RadioButton>(L"disabledChoice")->Enable(false);
        for (const wchar_t* name : {L"small", L"large", L"pictured"})
            Find<RadioButton>(name)->checkedChanged.connect([this, name] { Report(name); });

        // A radio button keeps the height that it has when it is given its picture.
        const auto pictured = Find<RadioButton>(L"pictured");
        pictured->MoveWindowUnscaled(0, 0, 40, 18);
        pictured->LoadPicture(ImagePath(L"play.png"));
    }

    void Report(const std::wstring& name) { Find<Label>(L"status")->SetText(name); }
};

// RegisterPage runs while this constant is initialised, so no other code has to mention the class.
// Were the name taken already, the first page would stay and the constant would be false.
const bool kRegistered = Gallery::RegisterPage<ButtonsPage>(L"buttons");

}  // namespace
