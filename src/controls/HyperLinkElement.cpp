/*
 * Forwards a link's address, text, colours and state to its MFC implementation. The visited and
 * underline flags are set and read on the window, while the other settings go through the
 * implementation.
 */
#include <TeskLib/HyperLinkElement.h>

#include "MFC/controls/HyperLinkElementImplMFC.h"

namespace TeskLib {

HyperLinkElement::HyperLinkElement() : BaseGUIObject(GuiType::HyperLinkElement, MakeImpl<HyperLinkElementImpl>()) {}

HyperLinkElement::~HyperLinkElement()
{
    ReleaseImpl();
}

void HyperLinkElement::SetURL(const std::wstring& url)
{
    Impl<HyperLinkElementImpl>()->SetURL(url);
}

std::wstring HyperLinkElement::GetURL() const
{
    // The caller gets a copy, which a later SetURL does not change.
    return Impl<HyperLinkElementImpl>()->url;
}

void HyperLinkElement::SetText(const std::wstring& text)
{
    Impl<HyperLinkElementImpl>()->SetText(text);
}

std::wstring HyperLinkElement::GetText() const
{
    return Impl<HyperLinkElementImpl>()->GetText();
}

void HyperLinkElement::SetbDefaultClickProcess(bool emitsClicked)
{
    // Only the flag is stored; nothing is redrawn or created again here.
    Impl<HyperLinkElementImpl>()->emitsClicked = emitsClicked;
}

void HyperLinkElement::SetColors(RGBColor link, RGBColor visited, RGBColor hover)
{
    Impl<HyperLinkElementImpl>()->SetColors(link, visited, hover);
}

RGBColor HyperLinkElement::GetLinkColor() const
{
    // The palette lookup needs no derived type, so the plain Impl() is enough. The cast gives the
    // int from which RGBColor is built implicitly, as in the two getters below.
    return static_cast<int>(Impl()->Color(Palette::LinkText));
}

RGBColor HyperLinkElement::GetVisitedColor() const
{
    return static_cast<int>(Impl()->Color(Palette::LinkVisitedText));
}

RGBColor HyperLinkElement::GetHoverColor() const
{
    return static_cast<int>(Impl()->Color(Palette::LinkHoverText));
}

void HyperLinkElement::SetVisited(bool visited)
{
    Impl<HyperLinkElementImpl>()->Window().SetVisited(visited);
}

bool HyperLinkElement::GetVisited() const
{
    return Impl<HyperLinkElementImpl>()->Window().GetVisited();
}

void HyperLinkElement::SetUnderline(bool underline)
{
    Impl<HyperLinkElementImpl>()->Window().SetUnderline(underline);
}

bool HyperLinkElement::GetUnderline() const
{
    return Impl<HyperLinkElementImpl>()->Window().GetUnderline();
}

}  // namespace TeskLib
