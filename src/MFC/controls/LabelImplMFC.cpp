#include "MFC/controls/LabelImplMFC.h"

#include "MFC/platform/FontMetrics.h"
#include "core/Numbers.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"
#include "loader/UiSettings.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>
#include <utility>

namespace TeskLib {

namespace {

constexpr int kNoLineSpacing = -1;
constexpr int kUsualLineSpacing = 100;

}  // namespace

Label::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOTIFY;
    SetSizePolicy({SizePolicy::Policy::Preferred, SizePolicy::Policy::Preferred});
}

bool Label::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.text, info.style, info.rect, parent, info.id))
        return false;

    isTextLabel_ = isTextLabel_ || !info.text.empty();
    linkedText_ = {};
    link_.reset();
    Window().SetFont(CurrentFont());
    ApplyAlignment();
    RefreshGeometry();
    return true;
}

void Label::impl::ApplyUiSettings(const UiSettings& settings)
{
    textAlign_ = settings.textAlign.value_or(textAlign_);
    if (settings.alignTop)
        vCenter = false;
    if (settings.wordWrap)
        SetWordWrap(true);
}

void Label::impl::SetBorder()
{
    Window().ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    // The frame takes its lines from the room of the text.
    RefreshGeometry();
}

void Label::impl::UpdateColors()
{
    Window().Invalidate();
}

void Label::impl::SetText(const std::wstring& text, bool mnemonics)
{
    DropLinkText();
    SetWindowCaption(text, mnemonics);
}

void Label::impl::SetWindowCaption(const std::wstring& text, bool mnemonics)
{
    if (!Handle())
        return;

    const bool styleChanged = Window().ModifyStyle(SS_NOPREFIX, mnemonics ? 0 : SS_NOPREFIX);
    const std::wstring oldText = Window().GetText();
    if (text == oldText && !styleChanged)
        return;

    Window().SetText(text);
    if (NeedsOwnPainter())
        Window().UpdateWindow();

    // A label that counts or tells the time should not have its dialog laid out again at every step.
    if (!oldText.empty() && !wordWrap_ && sizeHint_ == SizeForWidth(-1))
        return;
    isTextLabel_ = true;
    RefreshGeometry();
}

void Label::impl::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    ellipsis_ = ellipsis_ && !wrap;
    Window().Invalidate();
    if (Handle())
        RefreshGeometry();
}

void Label::impl::TruncateTextToEllipses(bool truncate)
{
    ellipsis_ = truncate;
    if (truncate)
        SetWordWrap(false);
    Window().RedrawWindow();
}

void Label::impl::SetLineSpacing(int percent)
{
    lineSpacing_ = percent;
    if (percent == kNoLineSpacing || percent == kUsualLineSpacing)
        lineSpacing_.reset();
    if (ellipsis_ || !Handle())
        return;

    Window().RedrawWindow();
    LayoutText();
    if (percent == kNoLineSpacing)
        RefreshGeometry();
}

void Label::impl::SetTextAlign(TextAlign align)
{
    if (std::exchange(textAlign_, align) == align)
        return;
    ApplyAlignment();
    Window().Invalidate();
}

TextAlign Label::impl::StyleAlignment() const
{
    if (IsRightToLeft() && textAlign_ == TextAlign::Left)
        return TextAlign::Right;
    if (IsRightToLeft() && textAlign_ == TextAlign::Right)
        return TextAlign::Left;
    return textAlign_;
}

void Label::impl::ApplyAlignment()
{
    const TextAlign align = StyleAlignment();
    if (IsRightToLeft())
        Window().ModifyStyleEx(WS_EX_LAYOUTRTL, WS_EX_RTLREADING);
    if (!Window().ShowsText())
        return;

    if (align == TextAlign::Left)
        Window().SetStaticType(SS_LEFT);
    else if (align == TextAlign::Center)
        Window().SetStaticType(SS_CENTER);
    else if (align == TextAlign::Right)
        Window().SetStaticType(SS_RIGHT);
}

HFONT Label::impl::CurrentFont() const
{
    const HFONT own = Window().GetFont();
    const HWND parent = Window().GetParent();
    return own || !parent ? own : reinterpret_cast<HFONT>(::SendMessageW(parent, WM_GETFONT, 0, 0));
}

UINT Label::impl::PrefixFormat() const
{
    return (Window().GetStyle() & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
}

void Label::impl::SetFont(const FontData& font)
{
    if (!Handle())
        return;

    const LOGFONTW current = GetLogFont(CurrentFont());
    LOGFONTW description{.lfHeight = current.lfHeight, .lfWeight = current.lfWeight};
    SetFaceName(description, font.faceName.empty() ? std::wstring_view(current.lfFaceName) : font.faceName);
    if (font.bold != FontData::kNotSet)
        description.lfWeight = font.bold != 0 ? FW_BOLD : FW_DONTCARE;

    CFont created;
    if (font.size > 0) {
        description.lfHeight = SaturatingCast<int>(font.size * 10);
        created.CreatePointFontIndirect(description);
    } else {
        created = CFont(description);
    }
    if (!created)
        return;

    Window().SetFont(created);
    font_ = std::move(created);
    LayoutText();
    RefreshGeometry();
}

FontData Label::impl::GetFont() const
{
    const HFONT font = CurrentFont();
    if (!font)
        return {};

    const LOGFONTW description = GetLogFont(font);
    const int points = PixelsToPoints(-description.lfHeight);
    return {description.lfFaceName, static_cast<double>(points), description.lfWeight == FW_BOLD};
}

void Label::impl::SetColor(Palette entry, int color)
{
    GetSkinManager()[entry] = Opaque(color);
    Window().Invalidate();
}

void Label::impl::SetToolTip(const std::wstring& text)
{
    toolTipText_ = text;
    if (!text.empty() && Handle())
        Window().ShowToolTip(text);
}

void Label::impl::LoadPicture(std::span<const unsigned char> file, ImageTypes type, ScalePicture mode, int iconSize)
{
    if (!Handle())
        return;

    DropLinkText();
    const auto oldSize = Window().GetPictureSize();
    if (type == ImageTypes::Gif) {
        Window().ShowGif(file, mode);
    } else {
        const Size room = mode == ScalePicture::Stretch ? IdealSize() : Size(Window().GetClientRect().Size());
        const int wanted = iconSize < 1 ? std::min(room.width, room.height) : iconSize;
        CBitmap picture(TeskLibUtils::GetBitmap(file.data(), static_cast<int>(file.size()), type, wanted));
        Window().ShowPicture(std::move(picture), mode, {room.width, room.height});
    }
    if (Window().GetPictureSize() != oldSize)
        RefreshGeometry();
}

}  // namespace TeskLib
