#include "MFC/controls/HyperLinkElementImplMFC.h"

#include <TeskLib/Label.h>

#include <shellapi.h>

namespace TeskLib {

HyperLinkElementImpl::HyperLinkElementImpl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    SetSizePolicy({SizePolicy::Policy::Preferred, SizePolicy::Policy::Preferred});
}

bool HyperLinkElementImpl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    const DWORD style = (info.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    if (!Window().Create(text_.empty() ? info.text : text_, style, info.rect, parent, info.id))
        return false;
    InheritParentSkin(parent);
    return true;
}

Size HyperLinkElementImpl::IdealSize()
{
    return MinimumSize().GetInflated(MeasureText(ShownText()));
}

void HyperLinkElementImpl::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    BaseImplMFC::MoveWindow(x, y, width, height, repaint);

    const CRect room = Window().GetRectInParent();
    const CSize text = MeasureText(ShownText());
    ForgetGeometry();
    Window().MoveWindow(room.left, room.top + (room.Height() - text.cy) / 2, text.cx, text.cy);
}

void HyperLinkElementImpl::UpdateColors()
{
    Window().Invalidate();
}

void HyperLinkElementImpl::SetURL(const std::wstring& address)
{
    url = address;
    Window().SetURL(address);
}

void HyperLinkElementImpl::SetText(const std::wstring& text)
{
    text_ = text;
    // A control without an address of its own takes its former caption for one.
    HyperLinkElementMFC& window = Window();
    const std::wstring caption = window.GetText();
    if (window.GetURL().empty())
        window.SetURL(caption);
    if (caption.empty())
        window.SetText(window.GetURL());
    window.SetText(text);
    if (Handle())
        UpdateGeometry();
}

std::wstring HyperLinkElementImpl::ShownText() const
{
    std::wstring caption = Window().GetText();
    return caption.empty() ? Window().GetURL() : caption;
}

void HyperLinkElementImpl::SetColors(const RGBColor& link, const RGBColor& visited, const RGBColor& hover)
{
    SkinManager& skin = GetSkinManager();
    skin[Palette::LinkText] = link.GetPlatformColor();
    skin[Palette::LinkVisitedText] = visited.GetPlatformColor();
    skin[Palette::LinkHoverText] = hover.GetPlatformColor();
    UpdateColors();
}

BaseImplMFC* HyperLinkElementImpl::ParentLabel() const
{
    return Of(dynamic_cast<Label*>(GetParentObject()));
}

void HyperLinkElementImpl::EmitClicked()
{
    if (!Emit(&HyperLinkElement::clicked))
        return;
    if (BaseImplMFC* label = ParentLabel())
        label->Emit(&Label::clicked);
}

/// Takes a copy, since the shell may run a message loop.
void HyperLinkElementImpl::Open(std::wstring address)
{
    // Given nothing, the shell would open the current folder.
    if (!address.empty())
        ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace TeskLib
