/*
 * Paints a label's text itself where the system's static control is not used for it. DrawLabelText
 * and PaintCaption both lead to Paint, which selects the font, clips, fills the background and
 * sets the colours before it hands over to the elided or the wrapped path. Both paths share RoomOn
 * for measuring and DrawLines for placing, except where the system is left to cut the text.
 * Measuring depends on the font that Paint has selected, so these helpers need a context prepared
 * by it.
 */
#include "MFC/controls/LabelImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/core/TextShaping.h"
#include "core/Numbers.h"
#include "core/ReadingDirection.h"

namespace TeskLib {

namespace {

// The parent may change the text colour and background mode of the context while it answers. Paint
// sets both again afterwards, so this call has to come before them.
HBRUSH AskParentForBrush(const CWnd& control, HDC dc)
{
    return reinterpret_cast<HBRUSH>(::SendMessageW(control.GetParent(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                   reinterpret_cast<LPARAM>(control.GetSafeHwnd())));
}

}  // namespace

// A label colour that was explicitly changed wins, then the dialog's background, and ownEntry
// serves only a widget outside such a dialog. The label may be null, which skips the first choice.
COLORREF BackgroundBehindText(BaseImplMFC& widget, BaseImplMFC* label, Palette ownEntry)
{
    if (label && label->GetSkinManager()[Palette::LabelBackground].IsChanged())
        return label->Color(Palette::LabelBackground);
    if (OwnerDialog* dialog = OwnerDialog::Of(widget.Owner()))
        return dialog->DialogImpl().Color(Palette::DialogBackground);
    return widget.Color(ownEntry);
}

/// Not every implementation of the static control reads from right to left, or aligns joined letters correctly. There
/// the painter stands in for it, with the control's font, background and wrapping.
bool Label::impl::NeedsOwnPainter() const
{
    return Window().ShowsText() && (IsRightToLeft() || !LooksLikeStatic());
}

// The answer also picks the font, the background brush and forced wrapping in Paint, so a new
// feature that a static control lacks belongs in this test.
bool Label::impl::LooksLikeStatic() const
{
    return !lineSpacing_ && !ellipsis_ && Window().IsWindowEnabled() &&
           !(textAlign_ == TextAlign::Right && IsRightToLeft());
}

void Label::impl::DrawLabelText(const std::wstring& text)
{
    if (!Handle())
        return;
    CClientDC dc(&Window());
    Paint(dc, text, false);
}

void Label::impl::PaintCaption(CDC& dc)
{
    Paint(dc, Window().GetText(), LooksLikeStatic());
}

void Label::impl::Paint(CDC& dc, const std::wstring& text, bool likeStatic)
{
    // Declared ahead of the guards, so that the font is deselected before it is destroyed.
    const CFont font = PainterFont(likeStatic);
    const SaveDCGuard saved(dc);
    const SelectObjectGuard selected(dc, font);
    const CRect client = Window().GetClientRect();
    // A static control borrows its parent's context, which reaches beyond it.
    dc.IntersectClipRect(client);
    if (likeStatic)
        dc.FillRect(client, AskParentForBrush(Window(), dc));
    else
        dc.FillSolidRect(client, BackgroundBehindText(*this, this, Palette::LabelBackground));
    dc.SetTextColor(Color(Window().IsWindowEnabled() ? Palette::LabelText : Palette::LabelDisabledText));
    dc.SetBkMode(TRANSPARENT);

    if (ellipsis_)
        DrawElidedCaption(dc);
    else
        DrawLines(dc, SplitIntoLines(text, RoomOn(dc), wordWrap_ || likeStatic));
}

void Label::impl::DrawElidedCaption(CDC& dc) const
{
    const std::wstring caption = WithoutLineBreaks(Window().GetText());
    // A backslash marks the caption as a path. The system then shortens it in the middle and keeps
    // as much as it can of what follows the last backslash.
    const bool isPath = caption.find(L'\\') != std::wstring::npos;
    // A link has to know where the text is cut, which the system does not tell.
    if (ShowsLink() || (IsRightToLeft() && !isPath)) {
        DrawLines(dc, {ElideToWidth(caption, RoomOn(dc))});
        return;
    }

    const TextAlign align = StyleAlignment();
    const UINT alignment = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
    dc.DrawTextW(caption, Window().GetClientRect(),
                 PainterFormat(dc) | alignment | DT_END_ELLIPSIS | (isPath ? DT_PATH_ELLIPSIS : 0));
}

// The views do not own their text, so the strings behind them must live until this returns.
// DT_NOCLIP leaves the clipping to the region that Paint has set.
void Label::impl::DrawLines(CDC& dc, const std::vector<std::wstring_view>& lines) const
{
    const TextRoom room = RoomOn(dc);
    const UINT format = PainterFormat(dc) | DT_NOCLIP;
    const int step = LineStep(dc.GetTextMetricsW().tmHeight);
    CRect rect = Window().GetClientRect();
    for (const std::wstring_view line : lines) {
        rect.left = LineLeft(room.measure(line));
        dc.DrawTextW(line, rect, format);
        // With a step of 20 the tops are 0, 20, 40 and so on; a very long text stops at 32767
        // instead of overflowing.
        rect.top = SaturatingCast<short>(static_cast<long long>(rect.top) + step);
    }
}

/// The label's own style has its face and size, and no other attribute.
CFont Label::impl::PainterFont(bool likeStatic) const
{
    const LOGFONTW current = GetLogFont(CurrentFont());
    LOGFONTW plain{.lfHeight = current.lfHeight, .lfCharSet = current.lfCharSet};
    SetFaceName(plain, current.lfFaceName);
    return CFont(likeStatic ? current : plain);
}

UINT Label::impl::PainterFormat(const CDC& dc) const
{
    UINT format = DT_SINGLELINE | PrefixFormat();
    // A mirrored context reads from right to left already.
    if (IsRightToLeft() && !dc.IsMirrored())
        format |= DT_RTLREADING;
    if ((Window().Send(WM_QUERYUISTATE) & UISF_HIDEACCEL) != 0)
        format |= DT_HIDEPREFIX;
    return format;
}

// The returned function keeps a reference to dc: it must not outlive the context, and it measures
// with whatever font is selected when it is called.
TextRoom Label::impl::RoomOn(const CDC& dc) const
{
    return {Window().GetClientRect().Width(), [&dc, format = DT_SINGLELINE | PrefixFormat()](std::wstring_view text) {
                return dc.CalcTextRect(text, {}, format).Width() + ShapingCorrection(dc, text);
            }};
}

// A line wider than the client area gives a negative slack. With a width of 100 and a line of 120,
// centring starts at -10 and right alignment at -20.
int Label::impl::LineLeft(int lineWidth) const
{
    const int slack = Window().GetClientRect().Width() - lineWidth;
    const TextAlign align = StyleAlignment();
    return align == TextAlign::Center ? slack / 2 : align == TextAlign::Right ? slack : 0;
}

// The spacing is a percentage of the line height: 150 on a height of 16 gives 24. The product is
// formed in 64 bits so that it cannot overflow first.
int Label::impl::LineStep(int lineHeight) const
{
    return lineSpacing_ ? SaturatingCast<int>(static_cast<long long>(lineHeight) * *lineSpacing_ / 100) : lineHeight;
}

}  // namespace TeskLib
