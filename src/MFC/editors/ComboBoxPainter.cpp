/*
 * Draws a combo box in skin colours, both the closed box and single rows of its list.
 * PaintClosedBox splits the client area into field and button, fills the frame first and then lays
 * arrow, focus dots and field content over it. The field and the list rows share the same lower
 * steps: PaintPicture draws an item's picture and returns the rectangle left over, in which
 * PaintText then writes. An item without a record counts as an ordinary one in the box's font.
 */
#include "MFC/editors/ComboBoxPainter.h"

#include "MFC/controls/SmoothCanvas.h"
#include "MFC/core/RoundRect.h"
#include "MFC/editors/ComboBoxRules.h"
#include "core/Dpi.h"

namespace TeskLib {

namespace {

constexpr int kComboTextIndent = 3;

// A listed name may stand anywhere in the face, so a longer face name that contains one counts
// too.
bool IsSymbolFace(const std::wstring& face)
{
    return std::ranges::any_of(TeskLibUtils::symbol_fonts,
                               [&face](const std::wstring& name) { return face.find(name) != std::wstring::npos; });
}

/// Fills and outlines rect, with one radius at the two leading corners and one at the two trailing ones.
void FillComboShape(CDC& dc, const CRect& rect, COLORREF fill, COLORREF outline, int leadingRadius, int trailingRadius)
{
    // Most boxes are square and opaque, and GDI is many times faster at those.
    if (leadingRadius == 0 && trailingRadius == 0 && (fill | outline) >> 24 == 0) {
        dc.FillSolidRect(rect, fill);
        dc.FrameRect(rect, CBrush(outline));
        return;
    }
    DrawSmoothly(dc, rect, [&](Gdiplus::Graphics& graphics) {
        FillRoundRect(graphics, Gdiplus::SolidBrush(ToTranslucentArgb(fill)), ToGdiplusRect(rect),
                      ToTranslucentArgb(outline), leadingRadius, trailingRadius, trailingRadius, leadingRadius);
    });
}

}  // namespace

// Returns an empty font where the box's own font is to be used, which PaintText tests for.
// Otherwise it copies the box's font and changes just the attributes that are set.
CFont ComboBoxInternalItemData::MakeFont(HFONT boxFont) const
{
    constexpr int kNotSet = FontData::kNotSet;

    const bool isSeparator = state == State::Separator;
    const bool unset = font.faceName.empty() && font.size == kNotSet && font.bold == kNotSet &&
                       font.italic == kNotSet && font.underline == kNotSet;
    // An ordinary item that names a symbol face loses its whole font, size and style included,
    // since its text would come out as symbols. Separators skip this test.
    if (!isSeparator && (unset || IsSymbolFace(font.faceName)))
        return {};

    LOGFONTW description = GetLogFont(boxFont);
    if (!font.faceName.empty())
        SetFaceName(description, font.faceName);
    if (font.size != kNotSet)
        description.lfHeight = SaturatingCast<int>(font.size);
    // Past the return above, unset can hold only for a separator, so a separator without font
    // settings is bold. A bold of 0 keeps the box's weight, whereas 0 for italic or underline
    // switches that off.
    if (font.bold > 0 || unset)
        description.lfWeight = FW_BOLD;
    if (font.italic != kNotSet)
        description.lfItalic = font.italic > 0;
    if (font.underline != kNotSet)
        description.lfUnderline = font.underline > 0;
    return CFont(description);
}

// Font and focus are read once, here, so a painter kept beyond one paint would draw with old
// values.
ComboBoxPainter::ComboBoxPainter(ComboBox::impl& impl, HDC dc)
    : impl_(impl), box_(impl.Window()), dc_(dc), saved_(dc), font_(box_.GetFont()), focused_(box_.ContainsFocus())
{
}

void ComboBoxPainter::PaintClosedBox()
{
    constexpr int kFrame = 3;

    const CRect whole = box_.GetClientRect();
    CRect field = whole;
    // With a client area of 200 by 24 and a scroll bar width of 17, the field runs from (3, 3) to
    // (180, 21) and the button takes x from 180 to 200 over the full height.
    field.DeflateRect(kFrame, kFrame, kFrame + GetSystemMetrics(SM_CXVSCROLL), kFrame);
    const CRect button(field.right, whole.top, whole.right, whole.bottom);

    PaintFrame(whole, button);
    if (!box_.editListMode)
        PaintArrow(button);
    if (focused_ && !impl_.IsEditable()) {
        // The dots invert what lies under them only in these colours.
        dc_.SetTextColor(RGB(0, 0, 0));
        dc_.SetBkColor(RGB(255, 255, 255));
        dc_.DrawFocusRect(field);
    }
    PaintField(field);
}

Palette ComboBoxPainter::FillColor() const
{
    // This test comes before the enabled one, so such a box keeps the edit background even when
    // disabled.
    if (impl_.IsEditable() && InSkin(SkinMode::Default) && !IsSet(Palette::ComboBackground))
        return Palette::EditBackground;
    return box_.IsWindowEnabled() ? Palette::ComboBackground : Palette::ComboDisabledBackground;
}

Palette ComboBoxPainter::FrameColor() const
{
    // The order sets the precedence: disabled beats focus, and focus beats hover.
    if (!box_.IsWindowEnabled())
        return Palette::ComboDisabledBorder;
    if (focused_)
        return Palette::ComboHighlight;
    return box_.IsHovered() ? Palette::ComboHoverBorder : Palette::ComboBorder;
}

void ComboBoxPainter::PaintFrame(const CRect& whole, const CRect& button)
{
    const int radius = box_.borderRadius;
    // The rounded corners leave parts of the rectangle uncovered, and a translucent fill lets this
    // colour through.
    dc_.FillSolidRect(whole, Solid(Palette::DialogBackground));
    FillComboShape(dc_, whole, impl_.Color(FillColor()), impl_.Color(FrameColor()), radius, radius);

    const COLORREF hot = impl_.Color(Palette::ComboButtonBackground);
    if (box_.IsHovered() && box_.IsWindowEnabled() && impl_.IsEditable() && !box_.editListMode && hot != kUnsetColor) {
        CRect face = button;
        // One pixel less on each side keeps the button's face off the box's outline.
        face.DeflateRect(1, 1);
        FillComboShape(dc_, face, hot, hot, 0, radius);
    }
}

void ComboBoxPainter::PaintArrow(const CRect& button)
{
    auto corners = DropArrowCorners(button);
    if (!InSkin(SkinMode::Default)) {
        dc_.FillPolygon(corners, Solid(box_.IsWindowEnabled() ? Palette::ComboArrow : Palette::ComboDisabledText));
        return;
    }
    // The default skin strokes an open chevron with a pen two pixels wide instead of filling a
    // triangle, and its tip is raised by one pixel.
    --corners[1].y;
    // Declared before the guard, the pen is destroyed after it, when it is no longer selected into
    // the DC.
    const CPen pen(PS_SOLID, 2, Solid(Palette::ComboArrow));
    const SelectObjectGuard selected(dc_, pen);
    dc_.Polyline(corners);
}

void ComboBoxPainter::PaintField(CRect field)
{
    const int index = box_.GetCurSel();
    const auto record = impl_.GetItemRecord(index);
    const State state = record ? record->state : State::Ordinary;
    if (state == State::Separator && !impl_.IsEditable()) {
        PaintSeparator(index, *record, field);
        return;
    }

    const bool enabled = box_.IsWindowEnabled();
    field.left += kComboTextIndent;
    field = PaintPicture(index, field, 0);
    if (impl_.IsEditable()) {
        // The control hides its edit part while the list is open.
        if (!IsWindowVisible(box_.GetEditCtrl()))
            PaintText(nullptr, box_.GetText(), field, enabled ? Palette::ComboText : Palette::ComboDisabledText);
        return;
    }

    Palette color = Palette::ComboText;
    if (!enabled || state == State::Disabled)
        color = Palette::ComboDisabledText;
    else if (focused_ && !box_.GetDroppedState() && !InSkin(SkinMode::HCMDark))
        color = Palette::ComboSelectedText;
    // A null record makes PaintText use the box's font, so in these cases a disabled box ignores
    // the item's own font.
    const bool inBoxFont = !enabled && (InSkin(SkinMode::Default) || IsSet(Palette::ComboText));
    // With no selection the index is negative and there is no list text to fetch, so the pending
    // text stands in.
    PaintText(inBoxFont ? nullptr : record.get(), index < 0 ? impl_.pendingText : box_.GetLBText(index), field, color);
}

void ComboBoxPainter::PaintListItem(int index, const CRect& rect, bool selected)
{
    const auto record = impl_.GetItemRecord(index);
    const State state = record ? record->state : State::Ordinary;
    if (state == State::Separator) {
        PaintSeparator(index, *record, rect);
        return;
    }

    Palette background = Palette::ComboListBackground;
    Palette color = state == State::Disabled ? Palette::ComboDisabledText : Palette::ComboText;
    // A disabled item gets no highlight, even when it is the selected row.
    if (selected && state != State::Disabled) {
        background = Palette::ComboHighlight;
        color = Palette::ComboSelectedText;
    } else if (InSkin(SkinMode::Default) && IsSet(Palette::ComboText)) {
        background = Palette::EditBackground;
    }
    dc_.FillSolidRect(rect, Solid(background));

    constexpr int kPictureIndent = 10;
    CRect content = rect;
    content.left += kComboTextIndent;
    content = PaintPicture(index, content, kPictureIndent * Scaled(1));
    if (record && record->buttonImage >= 0) {
        // The new right edge serves twice: the button's picture starts there, and the item's text
        // ends there.
        content.right -= SubListBox::kButtonMargin + impl_.Images().GetIconSize().cx;
        PaintImage(record->buttonImage, content.right, rect);
    }
    PaintText(record.get(), box_.GetLBText(index), content, color);
}

void ComboBoxPainter::PaintSeparator(int index, const Record& record, CRect rect)
{
    // A separator with text is drawn as a heading, and one without as a thin line.
    const std::wstring text = box_.GetLBText(index);
    if (!text.empty()) {
        rect.InflateRect(2, 0);
        dc_.FillSolidRect(rect, Solid(Palette::ComboSeparatorBackground));
        rect.left += kComboTextIndent;
        rect = PaintPicture(index, rect, 0);
        PaintText(&record, text, rect, InSkin(SkinMode::HCMDark) ? Palette::ComboSelectedText : Palette::ComboText);
        return;
    }

    dc_.FillSolidRect(rect, Solid(Palette::ComboListBackground));
    const SelectObjectGuard font(dc_, font_);
    // The line lies half a text height below the row's top, whatever the row's height: with a top
    // of 40 and a text height of 16 it fills y = 48.
    const int y = rect.top + dc_.GetTextMetricsW().tmHeight / 2;
    if (const CRect line(rect.left + Scaled(2), y, rect.right - Scaled(2), y + 1); !line.IsRectEmpty())
        dc_.FillSolidRect(line, Solid(Palette::ComboSeparatorLine));
}

CRect ComboBoxPainter::PaintPicture(int index, CRect rect, int indent)
{
    constexpr int kGap = 4;

    // Without a picture the indent is dropped as well. With left = 3, indent 10 and an icon 16
    // wide, the picture starts at 13 and the text at 33.
    if (const int image = impl_.Images() ? box_.GetItemImage(index) : -1; image >= 0) {
        PaintImage(image, rect.left + indent, rect);
        rect.left += indent + impl_.Images().GetIconSize().cx + kGap;
    }
    return rect;
}

void ComboBoxPainter::PaintImage(int image, int left, const CRect& row)
{
    const CSize size = impl_.Images().GetIconSize();
    const UnmirroredScope unmirrored(dc_, CRect({left, row.top + (row.Height() - size.cy) / 2}, size));
    impl_.Images().Draw(dc_, image, unmirrored.Place().TopLeft(), ILD_TRANSPARENT);
}

void ComboBoxPainter::PaintText(const Record* record, const std::wstring& text, const CRect& rect, Palette color)
{
    constexpr size_t kLongestText = 4093;

    // Text beyond the limit is left out entirely, not cut short.
    if (text.empty() || text.size() > kLongestText)
        return;
    const CFont own = record ? record->MakeFont(font_) : CFont();
    // The guard must go before the item's font does, which the order of these two declarations
    // ensures.
    const SelectObjectGuard font(dc_, own ? own.Get() : font_);
    dc_.SetBkMode(TRANSPARENT);
    dc_.SetTextColor(Solid(color));
    dc_.DrawTextW(text, rect, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

}  // namespace TeskLib
