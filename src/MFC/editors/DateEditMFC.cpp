#include "MFC/editors/DateEditMFC.h"

#include "MFC/editors/DateEditImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

void DateEditMFC::LoadPicture(const unsigned char* data, int size, ImageTypes type)
{
    const CBitmap picture(data ? TeskLibUtils::GetBitmap(data, size, type, 0) : nullptr);
    pictureIcon_ = UniqueIcon(picture ? TeskLibUtils::HBitmatToHIcon(picture) : nullptr);
}

bool DateEditMFC::OnReflectedNotify(NMHDR& header, LRESULT&)
{
    switch (header.code) {
    case DTN_DATETIMECHANGE:
        Impl().OnUserChange(reinterpret_cast<const NMDATETIMECHANGE&>(header).st);
        return true;
    case NM_KILLFOCUS:
        if (BaseImplMFC* view = BaseImplMFC::Of(Impl().GetParentObject()))
            view->OnEditorLostFocus(*Impl().Owner());
        return true;
    case DTN_DROPDOWN:
    case DTN_CLOSEUP:
        return true;
    default:
        return false;
    }
}

bool DateEditMFC::PaintsNatively() const
{
    const auto entries = {Palette::DateText, Palette::DateDisabledText, Palette::DateFocusBorder,
                          Palette::DateBackground};
    return GetSkinManager().GetSkinMode() == SkinMode::Default && !pictureIcon_ &&
           std::ranges::any_of(entries, [this](Palette entry) { return Color(entry) != kUnsetColor; });
}

void DateEditMFC::OnNcPaint()
{
    if (PaintsNatively())
        Default();
    else
        DrawFrame();
}

/// Some versions of the control have a sunken edge outside the client area; the frame takes its place.
void DateEditMFC::DrawFrame()
{
    constexpr COLORREF kUnfocusedFrame = RGB(102, 102, 102);

    CRect ring({}, GetWindowRect().Size());
    const int edge = (ring.Height() - GetClientRect().Height()) / 2;
    CWindowDC dc(this);
    dc.FrameRect(ring, CBrush(HasFocus() ? Color(Palette::DateFocusBorder) : kUnfocusedFrame));
    for (int depth = 1; depth < edge; ++depth) {
        ring.DeflateRect(1, 1);
        dc.FrameRect(ring, CBrush(Color(Palette::DateBackground)));
    }
}

void DateEditMFC::OnPaint()
{
    constexpr int kPictureSize = 16;
    constexpr int kCentredPictureSize = 12;

    GetSkinManager().UpdateCustomColors();
    if (PaintsNatively()) {
        Default();
        return;
    }

    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, Color(Palette::DateBackground));
    DrawFrame();

    // The picture stands in a square at the end, where the control's button lies.
    const double spare = client.Height() - kCentredPictureSize * TeskLibUtils::GetScaleFactor();
    const int pictureLeft = static_cast<int>(client.right - 1 - client.Height() + (spare + 1) / 2);
    if (pictureIcon_) {
        const int size = Scaled(kPictureSize);
        dc.DrawIcon(CRect({pictureLeft - 2, static_cast<int>(spare / 2) - 1}, CSize(size, size)), pictureIcon_);
    }

    const std::wstring text = GetText();
    const SelectObjectGuard font(dc, GetFont());
    dc.SetTextColor(Color(IsWindowEnabled() ? Palette::DateText : Palette::DateDisabledText));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(text, CRect(client.left + 2, client.top + 1, pictureLeft - 1, client.bottom),
                 DT_SINGLELINE | DT_VCENTER);
    OutputDebugStringW((L"\n paint:" + text).c_str());
}

}  // namespace TeskLib
