/*
 * Forwards a label's text, font, colours and picture to its MFC implementation. A label may hold
 * an embedded link, which is a HyperLinkElement of its own, and the link settings are passed on to
 * that element. They reach only a link that exists at the time of the call, so the text with its
 * link has to be set first.
 */
#include <TeskLib/Label.h>

#include "MFC/controls/LabelImplMFC.h"
#include "MFC/core/ImageFile.h"

#include <algorithm>

namespace TeskLib {

Label::Label() : BaseGUIObject(GuiType::Label, MakeImpl<impl>()) {}

Label::~Label()
{
    ReleaseImpl();
}

void Label::SetText(const std::wstring& text, bool mnemonics)
{
    Impl<impl>()->SetText(text, mnemonics);
}

void Label::SetText(const std::wstring& before, const std::wstring& link, const std::wstring& after,
                    const std::wstring& url)
{
    // The pieces go in reading order. All three are strings, so a swap would still compile and put
    // the link in the wrong place.
    Impl<impl>()->SetTextWithLink({before, link, after}, url);
}

std::wstring Label::GetText() const
{
    return Impl<impl>()->Window().GetText();
}

bool Label::HasHyperlink() const
{
    return Impl<impl>()->Link() != nullptr;
}

void Label::SetHyperlinkColors(RGBColor link, RGBColor visited, RGBColor hover)
{
    // Without a link the colours are dropped, not kept for a link that is set later.
    if (HyperLinkElement* element = Impl<impl>()->Link())
        element->SetColors(link, visited, hover);
}

void Label::SetbDefaultClickProcess(bool emitsClicked)
{
    if (HyperLinkElement* element = Impl<impl>()->Link())
        element->SetbDefaultClickProcess(emitsClicked);
}

void Label::SetToolTip(const std::wstring& text)
{
    Impl<impl>()->SetToolTip(text);
}

std::wstring Label::GetToolTip() const
{
    return Impl<impl>()->GetToolTip();
}

void Label::SetFont(const FontData& font)
{
    Impl<impl>()->SetFont(font);
}

FontData Label::GetFont() const
{
    return Impl<impl>()->GetFont();
}

void Label::SetTextAlign(TextAlign align)
{
    Impl<impl>()->SetTextAlign(align);
}

TextAlign Label::GetTextAlign() const
{
    return Impl<impl>()->GetTextAlign();
}

void Label::SetVCenter(bool center)
{
    // Only the field changes; no layout or repaint is started here.
    Impl<impl>()->vCenter = center;
}

bool Label::GetVCenter() const
{
    return Impl<impl>()->vCenter;
}

void Label::SetBackgroundColor(int color)
{
    Impl<impl>()->SetColor(Palette::LabelBackground, color);
}

int Label::GetBackgroundColor() const
{
    return static_cast<int>(Impl()->Color(Palette::LabelBackground));
}

void Label::SetTextColor(int color)
{
    Impl<impl>()->SetColor(Palette::LabelText, color);
}

int Label::GetTextColor() const
{
    return static_cast<int>(Impl()->Color(Palette::LabelText));
}

void Label::LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture mode, int iconSize)
{
    // A negative size would turn into a huge std::size_t, so it is raised to 0 before the cast,
    // and null data counts as empty whatever its size. With size -1 the implementation is still
    // called, with length 0.
    const auto length = static_cast<std::size_t>(data ? std::max(size, 0) : 0);
    Impl<impl>()->LoadPicture({data, length}, type, mode, iconSize);
}

void Label::LoadPicture(const std::wstring& path, ScalePicture mode, int iconSize)
{
    // A file that cannot be read leaves the label as it was. The bytes belong to file, which lives
    // until the call returns.
    if (const auto file = ImageFile::Read(path))
        LoadPicture(file->Data(), file->Size(), file->type, mode, iconSize);
}

bool Label::PlayGif()
{
    return Impl<impl>()->Window().PlayGif();
}

bool Label::StopGif()
{
    return Impl<impl>()->Window().StopGif();
}

void Label::DrawTxt(const std::wstring& text)
{
    Impl<impl>()->DrawLabelText(text);
}

void Label::SetBorder()
{
    Impl<impl>()->SetBorder();
}

void Label::SetWordWrap(bool wrap)
{
    Impl<impl>()->SetWordWrap(wrap);
}

void Label::TruncateTextToEllipses(bool truncate)
{
    Impl<impl>()->TruncateTextToEllipses(truncate);
}

void Label::SetLineSpacing(int percent)
{
    Impl<impl>()->SetLineSpacing(percent);
}

Platform::CWnd* Label::GetWndPtr() const
{
    return GetPlatformWindow();
}

}  // namespace TeskLib
