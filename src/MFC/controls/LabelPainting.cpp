#include "MFC/controls/LabelImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "core/Numbers.h"
#include "core/ReadingDirection.h"

namespace TeskLib {

COLORREF BackgroundBehindText(BaseImplMFC& widget, BaseImplMFC* label, Palette ownEntry)
{
    if (label && label->GetSkinManager()[Palette::LabelBackground].IsChanged())
        return label->Color(Palette::LabelBackground);
    if (OwnerDialog* dialog = OwnerDialog::Of(widget.Owner()))
        return dialog->DialogImpl().Color(Palette::DialogBackground);
    return widget.Color(ownEntry);
}

bool Label::impl::NeedsOwnPainter() const
{
    return Window().ShowsText() && (lineSpacing_ || ellipsis_ || !Window().IsWindowEnabled() ||
                                    (textAlign_ == TextAlign::Right && IsRightToLeft()));
}

void Label::impl::DrawLabelText(const std::wstring& text)
{
    if (!Handle())
        return;
    CClientDC dc(&Window());
    DrawLabelText(dc, text);
}

void Label::impl::DrawLabelText(CDC& dc, const std::wstring& text)
{
    const CFont font = PainterFont();
    const SaveDCGuard saved(dc);
    const SelectObjectGuard selected(dc, font);
    const CRect client = Window().GetClientRect();
    // A static control borrows its parent's context, which reaches beyond it.
    dc.IntersectClipRect(client);
    dc.FillSolidRect(client, BackgroundBehindText(*this, this, Palette::LabelBackground));
    dc.SetTextColor(Color(Window().IsWindowEnabled() ? Palette::LabelText : Palette::LabelDisabledText));
    dc.SetBkMode(TRANSPARENT);

    const UINT format = PainterFormat(dc);
    if (ellipsis_ && ShowsLink()) {
        // The link has to know where the text is cut, which the system does not tell.
        dc.DrawTextW(ElideToWidth(Window().GetText(), RoomOn(dc)), client, format);
    } else if (ellipsis_) {
        dc.DrawTextW(WithoutLineBreaks(Window().GetText()), client, format | DT_PATH_ELLIPSIS | DT_END_ELLIPSIS);
    } else {
        const int step = LineStep(dc.GetTextMetricsW().tmHeight);
        CRect rect = client;
        for (const std::wstring_view line : SplitIntoLines(text, RoomOn(dc), wordWrap_)) {
            dc.DrawTextW(line, rect, format);
            rect.top = SaturatingCast<int>(static_cast<long long>(rect.top) + step);
        }
    }
}

/// The label's face and size, without its other attributes.
CFont Label::impl::PainterFont() const
{
    const LOGFONTW current = GetLogFont(CurrentFont());
    LOGFONTW description{.lfHeight = current.lfHeight, .lfCharSet = current.lfCharSet};
    SetFaceName(description, current.lfFaceName);
    return CFont(description);
}

UINT Label::impl::PainterFormat(const CDC& dc) const
{
    UINT format = DT_SINGLELINE | PrefixFormat();
    if (StyleAlignment() == TextAlign::Center)
        format |= DT_CENTER;
    else if (StyleAlignment() == TextAlign::Right)
        format |= DT_RIGHT;

    // A mirrored context reads from right to left already.
    if (IsRightToLeft() && !dc.IsMirrored())
        format |= DT_RTLREADING;
    if ((Window().Send(WM_QUERYUISTATE) & UISF_HIDEACCEL) != 0)
        format |= DT_HIDEPREFIX;
    return format;
}

TextRoom Label::impl::RoomOn(const CDC& dc) const
{
    return {Window().GetClientRect().Width(), [&dc, format = DT_SINGLELINE | PrefixFormat()](std::wstring_view text) {
                return dc.CalcTextRect(text, {}, format).Width();
            }};
}

int Label::impl::LineStep(int lineHeight) const
{
    return lineSpacing_ ? SaturatingCast<int>(static_cast<long long>(lineHeight) * *lineSpacing_ / 100) : lineHeight;
}

}  // namespace TeskLib
