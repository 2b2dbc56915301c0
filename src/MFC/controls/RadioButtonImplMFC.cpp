#include "MFC/controls/RadioButtonImplMFC.h"

#include "MFC/controls/ButtonPictures.h"

#include <utility>

namespace TeskLib {

RadioButton::impl::impl()
{
    // The loader makes the first button of each group its tab stop.
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    SetSizePolicy({SizePolicy::Policy::Minimum, SizePolicy::Policy::Fixed});
}

bool RadioButton::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.text, info.style, info.rect, parent, info.id))
        return false;
    // A picture is sized for the window that it was given to.
    picture_.Reset();
    return true;
}

Size RadioButton::impl::IdealSize()
{
    return picture_ ? sizeWithPicture_ : Size(Window().GetIdealSize());
}

void RadioButton::impl::SetCheck(bool check)
{
    if (!group_ || !Handle() || (!check && !Checked()))
        return;
    const HWND parent = Window().GetParent();
    CheckRadioButton(parent, group_->first, group_->last, check ? Window().GetDlgCtrlID() : 0);
    // The tab stop goes with the check; without one, Tab would pass the group by.
    if (const HWND first = GetDlgItem(parent, group_->first); !check && first)
        SetWindowLongW(first, GWL_STYLE, GetWindowLongW(first, GWL_STYLE) | WS_TABSTOP);
}

bool RadioButton::impl::ReportChoice()
{
    if (!Emit(&RadioButton::clicked))
        return false;
    if (!group_)
        return true;
    const int checkedId = FindCheckedId();
    return std::exchange(group_->checkedId, checkedId) == checkedId || Emit(&RadioButton::checkedChanged);
}

int RadioButton::impl::FindCheckedId() const
{
    for (int id = group_->last; id >= group_->first && id > 0; --id) {
        if (IsDlgButtonChecked(Window().GetParent(), id))
            return id;
    }
    return 0;
}

void RadioButton::impl::LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture scale,
                                    int iconSize)
{
    // The control may be showing the old picture, which therefore lives until it has been given the new one.
    const CBitmap old = std::exchange(
        picture_, LoadScaledPicture(data, size, type, iconSize, scale, Window().GetClientRect(), Window()));
    Window().ModifyStyle(BS_BITMAP, picture_ ? BS_BITMAP | BS_LEFT : 0);
    Window().SetBitmap(picture_);
    if (!picture_) {
        if (old)
            UpdateGeometry();
        return;
    }

    const CClientDC dc(Handle());
    const int width = Window().BoxSize(dc).cx + dc.GetTextExtent(L"0").cx + GetBitmapInfo(picture_).bmWidth;
    sizeWithPicture_ = {width, Window().GetWindowRect().Height()};
    Window().SetWindowPos(nullptr, 0, 0, width, sizeWithPicture_.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (scale != ScalePicture::None || iconSize != 0)
        UpdateGeometry();
}

}  // namespace TeskLib
