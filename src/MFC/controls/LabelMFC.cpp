#include "MFC/controls/LabelMFC.h"

#include "MFC/controls/GifAnimation.h"
#include "MFC/controls/LabelImplMFC.h"
#include "MFC/core/OwnerDialog.h"
#include "core/Dpi.h"
#include "core/Numbers.h"

#include <TeskLib/TeskLibUtils.h>

#include <utility>

namespace TeskLib {

namespace {

constexpr UINT_PTR kGifTimer = 1;

CSize ScaledGifSize(CSize image, ScalePicture mode, CSize room)
{
    const auto inProportion = [](long long side, int to, int from) { return SaturatingCast<int>(side * to / from); };
    switch (mode) {
    case ScalePicture::FitWidth:
        return {room.cx, inProportion(image.cy, room.cx, image.cx)};
    case ScalePicture::FitHeight:
        return {inProportion(image.cx, room.cy, image.cy), room.cy};
    case ScalePicture::Stretch:
        return room;
    case ScalePicture::Auto:
        return {Scaled(image.cx), Scaled(image.cy)};
    default:
        return image;
    }
}

}  // namespace

LabelMFC::LabelMFC(BaseImplMFC& impl) : WidgetWindow(impl) {}

LabelMFC::~LabelMFC() = default;

std::optional<CSize> LabelMFC::GetPictureSize() const
{
    if (picture_ || gif_)
        return pictureSize_;
    return std::nullopt;
}

void LabelMFC::ShowPicture(CBitmap picture, ScalePicture mode, CSize room)
{
    DropPicture();
    ModifyStyle(SS_TYPEMASK, SS_BITMAP | SS_CENTERIMAGE);
    picture_ = std::move(picture);
    scaleMode_ = mode;
    ShowScaledPicture(room, true);
    Invalidate();
}

void LabelMFC::ShowScaledPicture(CSize room, bool useSourceAlpha)
{
    if (!picture_)
        return;

    CBitmap scaled(TeskLibUtils::ScaleBitmap(picture_, scaleMode_, CRect({}, room), this, useSourceAlpha));
    const BITMAP info = GetBitmapInfo(scaled);
    pictureSize_ = {info.bmWidth, info.bmHeight};
    ShowBitmap(std::move(scaled));
}

void LabelMFC::ShowBitmap(CBitmap bitmap)
{
    SetBitmap(bitmap);
    const HBITMAP shown = GetBitmap();
    shownBitmap_.Reset(shown == bitmap ? bitmap.Detach() : shown);
}

void LabelMFC::DropPicture()
{
    StopGif();
    gif_.reset();
    picture_.Reset();
    if (shownBitmap_)
        ShowBitmap({});
}

void LabelMFC::ShowGif(std::span<const unsigned char> file, ScalePicture mode)
{
    auto gif = std::make_unique<GifAnimation>(file);
    if (!gif->IsValid()) {
        ShowPicture({}, mode, {});
        return;
    }

    DropPicture();
    ModifyStyle(SS_TYPEMASK | SS_CENTERIMAGE, SS_OWNERDRAW);
    gif_ = std::move(gif);
    pictureSize_ = ScaledGifSize(gif_->GetSize(), mode, GetClientRect().Size());
    Invalidate();
}

bool LabelMFC::PlayGif()
{
    if (gif_ && !std::exchange(playing_, true)) {
        gif_->Rewind();
        if (gif_->IsAnimated())
            SetTimer(kGifTimer, gif_->GetFirstDelay());
        Invalidate(false);
    }
    return gif_ != nullptr;
}

bool LabelMFC::StopGif()
{
    if (std::exchange(playing_, false))
        KillTimer(kGifTimer);
    return gif_ != nullptr;
}

void LabelMFC::OnTimer(UINT_PTR id)
{
    if (id == kGifTimer && playing_) {
        gif_->Advance();
        Invalidate(false);
    }
}

bool LabelMFC::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (!gif_)
        return false;

    const CRect client = GetClientRect();
    const CBitmap buffer(item.hDC, client.Size());
    CMemoryDC memory(buffer, item.hDC);
    memory.FillSolidRect(client, Color(Palette::LabelBackground));
    const CPoint origin((client.Width() - pictureSize_.cx) / 2, (client.Height() - pictureSize_.cy) / 2);
    gif_->Draw(memory, CRect(origin, pictureSize_));

    const UnmirroredScope unmirrored(item.hDC, client);
    CDC(item.hDC).BitBlt(unmirrored.Place(), memory);
    return true;
}

void LabelMFC::ShowToolTip(const std::wstring& text)
{
    std::wstring buffer = text;
    TTTOOLINFOW tool{sizeof tool, TTF_IDISHWND | TTF_SUBCLASS, GetParent(), reinterpret_cast<UINT_PTR>(GetSafeHwnd())};
    tool.lpszText = buffer.data();
    const DWORD prefixStyle = (GetStyle() & SS_NOPREFIX) != 0 ? TTS_NOPREFIX : 0;

    if (toolTip_.GetSafeHwnd()) {
        toolTip_.ModifyStyle(TTS_NOPREFIX, prefixStyle);
        toolTip_.Send(TTM_SETTOOLINFOW, 0, &tool);
    } else if (toolTip_.CreateEx(0, TOOLTIPS_CLASSW, {}, WS_POPUP | TTS_BALLOON | TTS_ALWAYSTIP | prefixStyle, {},
                                 GetParent())) {
        toolTip_.Send(TTM_ADDTOOLW, 0, &tool);
    }
}

HBRUSH LabelMFC::CtlColor(CDC& dc, UINT /*kind*/)
{
    dc.SetTextColor(Color(Palette::LabelText));
    dc.SetBkMode(TRANSPARENT);

    const COLORREF color = Color(Palette::LabelBackground);
    if (std::exchange(brushColor_, color) != color)
        backgroundBrush_ = CBrush(color);
    return backgroundBrush_;
}

LRESULT LabelMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // The static control would copy its text to the clipboard.
        return 0;
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_ENABLE:
    case WM_UPDATEUISTATE: {
        // On these the static control draws its text at once, without a WM_PAINT.
        const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
        if (Impl().NeedsOwnPainter() || Impl().ShowsLink())
            Invalidate();
        return result;
    }
    case WM_PRINTCLIENT:
        if (Impl().NeedsOwnPainter()) {
            CDC dc(reinterpret_cast<HDC>(wParam));
            Impl().PaintCaption(dc);
            return 0;
        }
        [[fallthrough]];
    default:
        return WidgetWindow::WindowProc(message, wParam, lParam);
    }
}

void LabelMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    if (Impl().NeedsOwnPainter()) {
        CPaintDC dc(this);
        Impl().PaintCaption(dc);
    } else {
        Default();
    }
    Impl().LayoutText();
}

void LabelMFC::OnSetFocus(HWND /*previous*/)
{
    Default();
    OwnerDialog* dialog = OwnerDialog::Around(GetSafeHwnd());
    if (dialog && Impl().ShowsLink())
        dialog->SetFocusToCtrl(Impl().Link());
}

void LabelMFC::OnDestroy()
{
    DropPicture();
    toolTip_.DestroyWindow();
    Default();
}

}  // namespace TeskLib
