#include "MFC/controls/GroupBoxImplMFC.h"

#include "MFC/core/DialogFont.h"
#include "MFC/platform/FontMetrics.h"
#include "MFC/platform/MapRect.h"

#include <TeskLib/TeskLibUtils.h>

#include <utility>

namespace TeskLib {

namespace {

/// The window has no font yet when it is created, so the configured one is measured.
int CaptionHeight()
{
    return TextExtentIn(nullptr, MakeDialogFont(), L"Test").cy;
}

}  // namespace

GroupBox::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
}

bool GroupBox::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    const bool success = Window().CreateChild(WC_BUTTONW, info.text, info.style, info.rect, parent, info.id);
    hiddenWithBox_.clear();
    MakeRoomForCaption();
    return success;
}

void GroupBox::impl::Show(bool show, bool updateLayout)
{
    BaseImplMFC::Show(show, updateLayout);
    // A child that the host hid itself stays hidden when the box comes back.
    const bool wasShowingChildren = std::exchange(showingChildren_, true);
    for (BaseGUIObject* child : GetChildObjects()) {
        if (!child || !child->GetPlatformHandle())
            continue;
        if (!show && child->IsVisible()) {
            hiddenWithBox_.insert(child);
            child->Show(false, true);
        } else if (show && hiddenWithBox_.contains(child) && !child->IsVisible()) {
            child->Show(true, true);
        }
    }
    showingChildren_ = wasShowingChildren;
    if (show)
        hiddenWithBox_.clear();
}

void GroupBox::impl::OnChildShown(BaseGUIObject& child)
{
    // What the host asks of a child while the box is hidden is what the child has when the box comes back.
    if (!showingChildren_)
        hiddenWithBox_.erase(&child);
}

Size GroupBox::impl::MinimumIdealSize()
{
    const Size contents = BaseImplMFC::MinimumIdealSize();
    if (!Handle())
        return contents;
    const CSize frame = Window().LeastSize();
    return contents.GetInflated(Size(frame.cx, frame.cy));
}

Rect GroupBox::impl::GetContentsRect()
{
    return MapRect(BaseImplMFC::GetContentsRect().PlatformRect(), Handle(), Window().GetParent());
}

void GroupBox::impl::OnColorChanged()
{
    for (BaseGUIObject* child : GetChildObjects()) {
        if (child)
            PassOnColorChange(*child);
    }
}

void GroupBox::impl::UpdateColors()
{
    Window().Invalidate();
}

void GroupBox::impl::SetText(const std::wstring& caption)
{
    Window().SetText(caption);
    MakeRoomForCaption();
    Window().RedrawParent();
}

void GroupBox::impl::SetColors(COLORREF frame, COLORREF text)
{
    GetSkinManager()[Palette::GroupBoxFrame] = frame;
    GetSkinManager()[Palette::GroupBoxText] = text;
    UpdateColors();
}

void GroupBox::impl::MakeRoomForCaption()
{
    if (Window().GetText().empty())
        return;
    const int frame = static_cast<int>(TeskLibUtils::GetScaleFactor());
    SetContentsMargins(frame, CaptionHeight() + frame, frame, frame);
}

}  // namespace TeskLib
