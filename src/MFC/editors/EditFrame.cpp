#include "MFC/editors/EditMFC.h"

#include "MFC/core/ImageFile.h"
#include "MFC/core/RoundRect.h"
#include "MFC/editors/EditImplMFC.h"
#include "MFC/editors/LineField.h"
#include "MFC/platform/InputState.h"
#include "core/Dpi.h"
#include "core/ReadingDirection.h"

namespace TeskLib {

namespace {

constexpr UINT_PTR kButtonHoverTimer = 1005;
constexpr UINT kButtonHoverInterval = 100;
constexpr int kButtonPictureSize = 16;
constexpr int kButtonGap = 4;
constexpr int kRightToLeftButtonMargin = 5;

/// A point of the screen in the coordinates of a single-line window, which is never mirrored.
CPoint ToWindowCoordinates(const CWnd& window, CPoint screenPoint)
{
    const CRect rect = window.GetWindowRect();
    return {screenPoint.x - rect.left, screenPoint.y - rect.top};
}

}  // namespace

void EditMFC::SetRadius(int radius)
{
    radius_ = radius;
    RecalculateFrame();
}

void EditMFC::LoadButtonPictures(const std::wstring& normalPath, const std::wstring& hotPath)
{
    const auto load = [this](const std::wstring& path, bool hot) {
        const ImageFile file = ImageFile::Read(path).value_or(ImageFile());
        SetButtonPicture(file.Data(), file.Size(), file.type, hot);
    };
    load(normalPath, false);
    load(hotPath, true);
}

void EditMFC::SetButtonPicture(const unsigned char* data, int size, ImageTypes type, bool hot)
{
    if (!button_)
        button_ = ExtendedButton();
    const CBitmap bitmap(TeskLibUtils::GetBitmap(data, size, type, kButtonPictureSize));
    if (UniqueIcon icon{bitmap ? TeskLibUtils::HBitmatToHIcon(bitmap) : nullptr}) {
        const BITMAP info = GetBitmapInfo(bitmap);
        (hot ? button_->hotPicture : button_->normalPicture) = {std::move(icon), CSize(info.bmWidth, info.bmHeight)};
    }
    RecalculateFrame();
}

void EditMFC::OnSetFont()
{
    Default();
    textHeight_ = 0;
    if (!IsMultiLine() && !GetWindowRect().IsRectEmpty())
        RecalculateFrame();
}

/// Smaller corners are drawn over the client area and need no room.
bool EditMFC::IsRounded() const
{
    return radius_ > 0 && radius_ >= static_cast<int>(6.0 - TeskLibUtils::GetScaleFactor());
}

int EditMFC::CornerInset(int height) const
{
    return IsRounded() ? std::min(radius_, height / 2) : 0;
}

/// In the coordinates of the whole window.
CRect EditMFC::GetButtonRect(CSize window) const
{
    const int gap = Scaled(kButtonGap);
    const int inset = CornerInset(window.cy);
    const int top = gap / 2;
    const int bottom = top + window.cy - gap;
    if (IsRightToLeft())
        return {inset + kRightToLeftButtonMargin, top, inset + kRightToLeftButtonMargin + window.cy, bottom};
    const int right = window.cx - (IsRounded() ? 0 : radius_);
    return {right - window.cy, top, right - gap, bottom};
}

void EditMFC::OnNcCalcSize(RECT& area)
{
    const CSize window = CRect(area).Size();
    if (window.cx <= 0 || window.cy <= 0)
        return;
    if (textHeight_ == 0) {
        const TEXTMETRICW metrics = GetFontMetrics();
        textHeight_ = metrics.tmHeight + metrics.tmExternalLeading;
    }

    const int inset = CornerInset(window.cy);
    int left = inset;
    int right = inset;
    if (button_ && IsRightToLeft())
        left = GetButtonRect(window).right;
    else if (button_)
        right += window.cx - GetButtonRect(window).left;
    if (sidesSwapped_)
        std::swap(left, right);

    area.top += CentredTextTop(window.cy, textHeight_);
    area.right = std::max(area.right - right, area.left);
    area.left = std::min(area.left + left, area.right);
}

/// Under a mirrored parent, systems differ in which way round they mean the rectangle of WM_NCCALCSIZE. Only the
/// result tells.
void EditMFC::OnWindowPosChanged(const WINDOWPOS&)
{
    Default();
    if (!button_ || sidesSwapped_ || GetClientRect().Width() <= 0)
        return;
    const int left = ToWindowCoordinates(*this, ClientToScreen({})).x;
    const int right = GetWindowRect().Width() - GetClientRect().Width() - left;
    sidesSwapped_ = IsRightToLeft() ? left < right : left > right;
    if (sidesSwapped_)
        RecalculateFrame();
}

bool EditMFC::IsOverButton(CPoint screenPoint) const
{
    return button_ && GetButtonRect(GetWindowRect().Size()).PtInRect(ToWindowCoordinates(*this, screenPoint));
}

/// The button lies in no area that the system knows, so the hit test is all that it ever hears of the mouse.
void EditMFC::OnNcHitTest(CPoint screenPoint)
{
    const bool overButton = IsOverButton(screenPoint);
    SetButtonHot(overButton);
    if (overButton && IsKeyDown(VK_LBUTTON))
        Impl().Emit(&Edit::extendedButtonClicked);
}

void EditMFC::OnTimer(UINT_PTR id)
{
    if (id == kButtonHoverTimer)
        SetButtonHot(IsOverButton(CursorPosition()));
    Default();
}

void EditMFC::SetButtonHot(bool hot)
{
    if (!button_ || button_->hot == hot)
        return;
    button_->hot = hot;
    if (hot)
        SetTimer(kButtonHoverTimer, kButtonHoverInterval);
    else
        KillTimer(kButtonHoverTimer);
    DrawButton();
}

void EditMFC::OnNcPaint()
{
    GetSkinManager().UpdateCustomColors();
    if (IsMultiLine())
        Default();
    else
        DrawMargins();
    DrawFrame();
    DrawButton();
}

void EditMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    Default();
    // Smoothed corners grow darker each time that they are drawn over themselves.
    if (IsRounded()) {
        DrawMargins();
        DrawButton();
    }
    DrawFrame();
    DrawPlaceholder();
}

/// Gives the non-client area the colour of the field, and that of the dialog outside round corners.
void EditMFC::DrawMargins()
{
    const CRect whole({}, GetWindowRect().Size());
    CWindowDC dc(this);
    dc.ExcludeClipRect(CRect(ToWindowCoordinates(*this, ClientToScreen({})), GetClientRect().Size()));
    if (!IsRounded() || !HasFrame()) {
        dc.FillSolidRect(whole, Color(Palette::EditBackground));
        return;
    }

    dc.FillSolidRect(whole, Color(Palette::DialogBackground));
    const CBrush fill(Color(Palette::EditBackground));
    const SelectObjectGuard brush(dc, fill);
    const SelectObjectGuard pen(dc, GetStockObject(NULL_PEN));
    const int diameter = 2 * CornerInset(whole.Height());
    dc.RoundRect(CRect(1, 1, whole.right, whole.bottom), {diameter, diameter});
}

Palette EditMFC::BorderEntry() const
{
    if (!IsWindowEnabled())
        return Palette::EditDisabledBorder;
    if (HasFocus())
        return Palette::EditFocusBorder;
    return IsHovered() ? Palette::EditHoverBorder : Palette::EditBorder;
}

void EditMFC::DrawFrame()
{
    if (!HasFrame())
        return;
    CWindowDC dc(this);
    const UnmirroredScope unmirrored(dc, CRect({}, GetWindowRect().Size()));
    Gdiplus::Rect frame = ToGdiplusRect(unmirrored.Place());
    DrawRoundRectBorder(frame, ToArgb(Color(BorderEntry())), ToArgb(Color(Palette::DialogBackground)), radius_, dc);
}

void EditMFC::DrawButton()
{
    if (!button_ || !GetSafeHwnd())
        return;
    const CRect rect = GetButtonRect(GetWindowRect().Size());
    const Picture& picture = button_->hot && button_->hotPicture.icon ? button_->hotPicture : button_->normalPicture;
    CWindowDC dc(this);
    // Within round corners, the button's own would cover the frame.
    CRect fill = rect;
    fill.DeflateRect(IsRounded() ? std::max((rect.Width() - picture.size.cx) / 2, 0L) : 0, 0);
    dc.FillSolidRect(fill, Color(Palette::EditBackground));
    const CSize spare(rect.Width() - picture.size.cx, rect.Height() - picture.size.cy);
    dc.DrawIcon(CRect({rect.left + spare.cx / 2, rect.top + spare.cy / 2}, picture.size), picture.icon);
}

void EditMFC::DrawPlaceholder()
{
    const std::wstring& placeholder = Impl().Placeholder();
    if (placeholder.empty() || !GetSafeHwnd() || GetTextLength() > 0)
        return;

    // The caret is drawn by inverting, and would leave its negative in what is drawn under it.
    const bool caretHidden = HideCaret(GetSafeHwnd());
    CClientDC dc(this);
    const SelectObjectGuard font(dc, GetFont());
    dc.SetTextColor(Color(Palette::EditPlaceholderText));
    dc.SetBkMode(TRANSPARENT);
    UINT format = DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_BOTTOM;
    if (IsRightToLeft())
        format |= DT_RTLREADING | DT_RIGHT;
    dc.DrawTextW(placeholder, GetRect(), format);
    if (caretHidden)
        ShowCaret(GetSafeHwnd());
}

}  // namespace TeskLib
