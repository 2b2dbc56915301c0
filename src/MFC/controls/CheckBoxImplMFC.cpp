#include "MFC/controls/CheckBoxImplMFC.h"

#include "MFC/core/CheckMarkSize.h"
#include "core/Dpi.h"

#include <algorithm>
#include <cmath>

namespace TeskLib {

namespace {

constexpr int kCaptionExtraWidth = 5;
constexpr int kCaptionExtraHeight = 4;
constexpr int kUnthemedBoxSize = 4;

}  // namespace

bool CheckBoxMFC::IsSkinned() const
{
    const SkinMode mode = GetSkinManager().GetSkinMode();
    if (mode == SkinMode::HCMDark)
        return false;
    return mode != SkinMode::Default || customColors || cornerRadius > 0 || TeskLibUtils::GetAnimationSettings() ||
           !UniqueTheme(OpenThemeData(GetSafeHwnd(), L"BUTTON"));
}

void CheckBoxMFC::PaintSkinned(CDC& dc)
{
    DrawButtonCheckBox(*this, dc, GetSkinManager(), GetCheck(), IsHovered(), ThemedBoxSize(dc), cornerRadius);
}

std::optional<CSize> CheckBoxMFC::ThemedBoxSize(HDC dc)
{
    const int resolution = GetDeviceCaps(dc, LOGPIXELSY);
    if (!themedBox_ || themedBox_->first != resolution)
        themedBox_.emplace(resolution, TeskLib::ThemedBoxSize(GetSafeHwnd(), dc, BP_CHECKBOX));
    return themedBox_->second;
}

LRESULT CheckBoxMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window made anew may have another theme.
    if (message == WM_THEMECHANGED || message == WM_NCDESTROY)
        themedBox_.reset();
    return ButtonMFC::WindowProc(message, wParam, lParam);
}

void CheckBoxMFC::OnClicked()
{
    if (Impl().Emit(&CheckBox::clicked))
        RedrawParentIfAnimated();
}

CheckBox::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_AUTOCHECKBOX;
    SetSizePolicy({SizePolicy::Policy::Minimum, SizePolicy::Policy::Fixed});
}

bool CheckBox::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return Window().Create(info.text, info.style, info.rect, parent, info.id);
}

Size CheckBox::impl::IdealSize()
{
    if (!Handle())
        return {};
    const CClientDC dc(Handle());
    const SelectObjectGuard font(dc, Window().GetFont());
    const int unthemed = static_cast<int>(std::lround(kUnthemedBoxSize * TeskLibUtils::GetScaleFactor()));
    const CSize box = Window().ThemedBoxSize(dc).value_or(CSize(unthemed, unthemed));

    const std::wstring caption = Window().GetText();
    if (caption.empty())
        return box;
    const CSize text = dc.CalcTextRect(caption, {}, 0).Size();
    const int gap = dc.GetTextExtent(L"0").cx / 2;
    return {box.cx + gap + text.cx + Scaled(kCaptionExtraWidth),
            std::max(box.cy, text.cy + Scaled(kCaptionExtraHeight))};
}

void CheckBox::impl::SetColor(std::initializer_list<Palette> entries, const SkinManagerColor& color)
{
    if (!Handle())
        return;
    for (const Palette entry : entries)
        GetSkinManager()[entry] = color;
    Window().customColors = true;
    UpdateColors();
}

void CheckBox::impl::SetBorderRadius(int radius)
{
    if (radius < 0)
        return;
    Window().cornerRadius = radius;
    Window().Invalidate();
}

}  // namespace TeskLib
