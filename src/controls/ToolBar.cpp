/*
 * Manages a tool bar's items by index, passing calls to the MFC implementation or straight to its
 * window. Icons, tool tips and item removal go through the implementation, while text, width and
 * enabled state are set on the window. The overloads that take a path read the file and then use
 * the ones that take bytes.
 */
#include <TeskLib/ToolBar.h>

#include "MFC/controls/ToolBarImplMFC.h"
#include "MFC/core/ImageFile.h"
#include "core/Dpi.h"

namespace TeskLib {

ToolBar::ToolBar() : BaseGUIObject(GuiType::ToolBar, MakeImpl<impl>()) {}

ToolBar::~ToolBar()
{
    ReleaseImpl();
}

int ToolBar::AddItem(const unsigned char* data, int size, ImageTypes type, const std::wstring& text,
                     const std::function<void()>& callback, ScaleFlag scale, int iconSize)
{
    return Impl<impl>()->AddItem(data, size, type, text, callback, scale, iconSize);
}

int ToolBar::AddItem(const std::wstring& iconPath, const std::wstring& text, const std::function<void()>& callback,
                     ScaleFlag scale, int iconSize)
{
    if (const auto file = ImageFile::Read(iconPath))
        return AddItem(file->Data(), file->Size(), file->type, text, callback, scale, iconSize);
    // An icon that cannot be read does not cost the item: it is still added with its text and
    // callback, but without image data.
    return AddItem(nullptr, 0, ImageTypes::Unknown, text, callback, scale, iconSize);
}

void ToolBar::SetIcon(int index, const unsigned char* data, int size, ImageTypes type, ScaleFlag scale, int iconSize)
{
    Impl<impl>()->SetIcon(index, data, size, type, scale, iconSize);
}

void ToolBar::SetIcon(int index, const std::wstring& path, ScaleFlag scale, int iconSize)
{
    // Here an unreadable file changes nothing, so the item keeps its present icon.
    if (const auto file = ImageFile::Read(path))
        SetIcon(index, file->Data(), file->Size(), file->type, scale, iconSize);
}

bool ToolBar::RemoveItem(int index)
{
    return Impl<impl>()->RemoveItem(index);
}

bool ToolBar::EnableItem(int index, bool enable)
{
    return Impl<impl>()->Window().EnableButton(index, enable);
}

bool ToolBar::IsEnabledItem(int index)
{
    return Impl<impl>()->Window().IsButtonEnabled(index);
}

int ToolBar::Count()
{
    return Impl<impl>()->Window().GetButtonCount();
}

void ToolBar::SetItemWidth(int index, int width)
{
    // Callers give the width unscaled, whereas GetItemRect passes on the window's rectangle
    // without converting it back here.
    Impl<impl>()->Window().SetButtonWidth(index, Scaled(width));
}

void ToolBar::SetItemText(int index, const std::wstring& text)
{
    Impl<impl>()->Window().SetButtonText(index, text);
}

std::wstring ToolBar::GetItemText(int index)
{
    return Impl<impl>()->Window().GetButtonText(index);
}

Rect ToolBar::GetItemRect(int index)
{
    return Impl<impl>()->Window().GetItemRect(index);
}

void ToolBar::SetItemToolTip(int index, const std::wstring& text)
{
    Impl<impl>()->SetToolTip(index, text);
}

std::wstring ToolBar::GetItemToolTip(int index)
{
    return Impl<impl>()->GetToolTip(index);
}

void ToolBar::SetBackgroundColor(RGBColor colour)
{
    Impl<impl>()->SetBackgroundColor(colour.GetPlatformColor());
}

RGBColor ToolBar::GetBackgroundColor()
{
    return static_cast<int>(Impl<impl>()->GetBackgroundColor());
}

void ToolBar::SetStyle(StyleFlag remove, StyleFlag add)
{
    CToolBar& bar = Impl<impl>()->Window();
    // Bits are removed before others are added, so a flag named in both ends up set. Style 0x6
    // with remove 0x2 and add 0x1 becomes 0x4 and then 0x5.
    bar.SetBarStyle((bar.GetBarStyle() & ~static_cast<DWORD>(remove)) | static_cast<DWORD>(add));
}

}  // namespace TeskLib
