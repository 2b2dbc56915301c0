#include "MFC/controls/LabelImplMFC.h"

#include "core/Numbers.h"
#include "core/ReadingDirection.h"

#include <utility>

namespace TeskLib {

void Label::impl::SetTextWithLink(const LinkedText& text, const std::wstring& url)
{
    if (!Handle())
        return;

    // A link that is to stay is not hidden meanwhile, so that it keeps the focus.
    if (text.link.empty())
        DropLinkText();
    else if (ShowsLink())
        linkedText_ = text;
    SetWindowCaption(text.Joined(), true);
    SetWordWrap(!ellipsis_);
    if (text.link.empty() || !Owner() || (!link_ && !CreateLink()))
        return;

    linkedText_ = text;
    link_->SetURL(url);
    if (!url.empty())
        link_->SetbDefaultClickProcess(false);
    LayoutText();
    ShowLink(true);
}

bool Label::impl::CreateLink()
{
    auto link = std::make_unique<HyperLinkElement>();
    Of(link.get())->madeByHost = false;
    if (!link->Create(Handle()))
        return false;

    Of(link.get())->SetParentObject(Owner());
    link_ = std::move(link);
    return true;
}

/// The Tab key stops at a label only for the sake of its link.
void Label::impl::ShowLink(bool show)
{
    Window().ModifyStyle(WS_TABSTOP, show ? WS_TABSTOP : 0);
    Window().ModifyStyleEx(WS_EX_CONTROLPARENT, show ? WS_EX_CONTROLPARENT : 0);
    link_->GetPlatformWindow()->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void Label::impl::DropLinkText()
{
    // A hidden link hands its focus to the label, which by then must not pass it back.
    const bool shown = ShowsLink();
    linkedText_ = {};
    if (shown)
        ShowLink(false);
}

void Label::impl::LayoutText()
{
    if (!ShowsLink() || !link_->GetPlatformHandle())
        return;

    const bool likeStatic = LooksLikeStatic();
    CFont font = PainterFont(likeStatic);
    const CClientDC dc(&Window());
    const SelectObjectGuard selected(dc, font);
    // The static control wraps its text whether it is asked to or not.
    const auto place = ellipsis_ ? FindLinkInElidedLine(linkedText_, RoomOn(dc))
                                 : FindLinkInLines(linkedText_, RoomOn(dc), wordWrap_ || likeStatic);
    const int height = dc.GetTextMetricsW().tmHeight;

    // The link's room is measured in the font that the text is drawn in, so it is drawn in that too.
    CWnd& window = *link_->GetPlatformWindow();
    window.SetFont(font, false);
    linkFont_ = std::move(font);
    window.EnableWindow(Window().IsWindowEnabled());
    if (place) {
        if (window.GetText() != place->text)
            window.SetText(place->text);
        const int top = SaturatingCast<short>(static_cast<long long>(place->line) * LineStep(height));
        window.MoveWindow(LinkLeft(*place), top, place->width, height);
    } else {
        window.MoveWindow(0, 0, 0, height);
    }
    // The label paints over its child.
    window.Invalidate();
}

int Label::impl::LinkLeft(const LinkPlace& place) const
{
    const bool mirrored = (Window().GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const bool readsAlongAxis = IsRightToLeft() == mirrored;
    return LineLeft(place.lineWidth) +
           (readsAlongAxis ? place.leadWidth : place.lineWidth - place.leadWidth - place.width);
}

}  // namespace TeskLib
