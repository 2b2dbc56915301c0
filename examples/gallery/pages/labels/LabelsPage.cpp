/*
 * Shows what labels can do: fonts, colours, a link inside a text, pictures and an animation. Fill
 * styles the plain labels first, then gives two labels the same embedded link, and loads the
 * pictures last. Clicks come back through signals: the embedded links report to the status label,
 * and two separate link elements start and stop the animation.
 */
#include "Page.h"

#include <TeskLib/HyperLinkElement.h>
#include <TeskLib/Label.h>
#include <TeskLib/Translator.h>

namespace {

using namespace TeskLib;

// Readable in the light skin and in the dark one.
const RGBColor kLinkColor(30, 136, 229);
const RGBColor kVisitedColor(171, 96, 208);
const RGBColor kHoverColor(239, 108, 0);

/// A text that is not in the .ui file comes from the module's strings file.
std::wstring Text(const std::wstring& id, const std::wstring& english)
{
    return TrString(L"labels", id, english);
}

class LabelsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        StyleTexts();
        EmbedLink(*Find<Label>(L"linked"));
        EmbedLink(*Find<Label>(L"linkedCenter"));
        LoadPictures();
    }

    void StyleTexts()
    {
        Find<Label>(L"heading")->SetFont({.size = 12, .bold = 1});
        Find<Label>(L"disabled")->Enable(false);
        Find<Label>(L"spaced")->SetLineSpacing(150);
        Find<Label>(L"elided")->TruncateTextToEllipses(true);

        const auto colored = Find<Label>(L"colored");
        colored->SetBackgroundColor(RGB(255, 236, 179));
        colored->SetTextColor(RGB(120, 60, 0));
        colored->SetToolTip(Text(L"tip", L"A tip"));
    }

    // Both labels that pass through here write to the one status label, which the slot looks up at
    // the time of the click.
    void EmbedLink(Label& label)
    {
        // Without a URL, the link leaves the click to us.
        label.SetText(Text(L"before", L"A text can hold "), Text(L"link", L"one link"),
                      Text(L"after", L", which follows the wrapping."), L"");
        label.SetHyperlinkColors(kLinkColor, kVisitedColor, kHoverColor);
        label.clicked.connect([this] { Find<Label>(L"status")->SetText(Text(L"clicked", L"The link was clicked.")); });
    }

    void LoadPictures()
    {
        Find<Label>(L"picture")->LoadPicture(ImagePath(L"disc.png"), ScalePicture::ByScaleFactor);

        // The slots of the two links outlive this method, so they copy a plain pointer to the
        // label and do not own it.
        Label* const animation = Find<Label>(L"animation").get();
        animation->LoadPicture(ImagePath(L"busy.gif"), ScalePicture::Auto);
        Find<HyperLinkElement>(L"play")->clicked.connect([animation] { animation->PlayGif(); });
        Find<HyperLinkElement>(L"stop")->clicked.connect([animation] { animation->StopGif(); });
        // These links stand outside any label text, and get the same three colours as the embedded
        // ones.
        for (const wchar_t* name : {L"play", L"stop"})
            Find<HyperLinkElement>(name)->SetColors(kLinkColor, kVisitedColor, kHoverColor);
    }
};

const bool kRegistered = Gallery::RegisterPage<LabelsPage>(L"labels");

}  // namespace
