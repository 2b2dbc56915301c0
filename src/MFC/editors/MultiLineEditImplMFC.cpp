#include "MFC/editors/MultiLineEditImplMFC.h"

#include "MFC/core/PopupPlace.h"
#include "MFC/editors/TextAreaRules.h"
#include "core/HostCalls.h"
#include "core/ReadingDirection.h"

#include <TeskLib/ContextMenu.h>

#include <utility>

namespace TeskLib {

MultiLineEdit::impl::impl()
{
    // Without ES_NOHIDESEL, the control shows no selection while it lacks the focus.
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Expanding});
    Window().SetRadius(0);
}

bool MultiLineEdit::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    // The control reads auto-scroll at its creation only, and without it a field as tall as its lines refuses every
    // line after the first: an adaptive field takes it into each new window.
    adaptedHeight_.reset();
    const DWORD style = info.style | (adaptiveHeight_ ? ES_AUTOVSCROLL : 0);
    return Window().Create(style, info.rect, parent, info.id, WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY);
}

Size MultiLineEdit::impl::IdealSize()
{
    return TextArea::IdealSize().GetInflated(MinimumSize());
}

Size MultiLineEdit::impl::MinimumIdealSize()
{
    return TextArea::MinimumIdealSize().GetInflated(MinimumSize());
}

Size MultiLineEdit::impl::MinimumSize()
{
    return LimitInLayout(Edit::impl::MinimumSize());
}

Size MultiLineEdit::impl::MaximumSize()
{
    return LimitInLayout(Edit::impl::MaximumSize());
}

Size MultiLineEdit::impl::LimitInLayout(Size limit) const
{
    if (adaptiveHeight_ && adaptedHeight_ && IsInLayout())
        limit.height = *adaptedHeight_;
    return limit;
}

void MultiLineEdit::impl::PlaceInLayout(const Rect& rect)
{
    const KeepAlive alive(*this);
    const int width = Window().GetWindowRect().Width();
    Edit::impl::PlaceInLayout(rect);
    // Lines that wrap are as many as the new width makes them.
    if (alive && adaptiveHeight_ && Window().GetWindowRect().Width() != width)
        Window().Post(WM_EDIT_REFRESH);
}

void MultiLineEdit::impl::SetStyle(flag removed, flag added)
{
    TextArea::ForEachChange(removed, added,
                            {flag::ReadOnly, flag::Border, flag::Visible, flag::AutoVScroll, flag::AutoHScroll},
                            [this](flag which, bool on) { SetFlag(which, on); });
}

void MultiLineEdit::impl::SetFlag(flag which, bool on)
{
    switch (which) {
    case flag::ReadOnly:
        Window().SetReadOnly(on);
        break;
    case flag::Border:
        Window().ModifyStyleEx(WS_EX_CLIENTEDGE, on ? WS_EX_CLIENTEDGE : 0, SWP_FRAMECHANGED);
        break;
    case flag::Visible:
        Window().ShowWindow(on ? SW_SHOW : SW_HIDE);
        break;
    case flag::AutoVScroll:
        SetAutoScroll(ES_AUTOVSCROLL, on);
        break;
    case flag::AutoHScroll:
        SetAutoScroll(ES_AUTOHSCROLL, on);
        break;
    case flag::None:
        break;
    }
}

/// The control reads these styles at its creation only.
void MultiLineEdit::impl::SetAutoScroll(DWORD style, bool on)
{
    constexpr DWORD kRightToLeftStyles = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;

    const auto limit = static_cast<int>(Window().Send(EM_GETLIMITTEXT));
    RecreateWindow([&](const OldWindow& old) {
        DWORD newStyle = (old.style & ~(WS_VISIBLE | ES_RIGHT | style)) | (on ? style : 0);
        DWORD exStyle = old.exStyle & ~(kRightToLeftStyles | WS_EX_LAYOUTRTL);
        // A control that is created with a horizontal bar never wraps.
        if (!(newStyle & ES_AUTOHSCROLL))
            newStyle &= ~WS_HSCROLL;
        // The mirroring of a parent would turn these styles round again.
        if (IsRightToLeft() && !MirrorsNewChildren(old.parent)) {
            newStyle |= ES_RIGHT;
            exStyle |= kRightToLeftStyles;
        }
        if (!Window().Create(newStyle, old.rect, old.parent, old.id, exStyle))
            return false;
        Window().LimitText(limit);
        return true;
    });
    if (scrollBarPolicy_ == ScrollBarPolicy::AlwaysOn)
        ShowBar(SB_HORZ, true);
    Window().Post(WM_EDIT_REFRESH);
}

void MultiLineEdit::impl::SetScrollBarPolicy(ScrollBarPolicy policy)
{
    scrollBarPolicy_ = policy;
    ShowBar(SB_HORZ, policy == ScrollBarPolicy::AlwaysOn);
    ShowBar(SB_VERT, policy == ScrollBarPolicy::AlwaysOn);
}

void MultiLineEdit::impl::ShowBar(int bar, bool show)
{
    const bool shown = (Window().GetStyle() & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
    if (Handle() && shown != show)
        ShowScrollBar(Handle(), bar, show);
}

void MultiLineEdit::impl::SetSel(Selection selection)
{
    if (TextArea::Resolve(selection, Window().GetTextLength()))
        Window().SetSel(selection.start, selection.end);
}

void MultiLineEdit::impl::SetAdaptiveHeight(bool adaptive)
{
    adaptiveHeight_ = adaptive;
    // Without a window the setting waits for the next one.
    if (!Handle())
        return;
    // The next refresh measures the lines again; until then, a layout gives the field its own height.
    if (std::exchange(adaptedHeight_, std::nullopt) && IsInLayout())
        UpdateGeometry();
    SetFlag(flag::AutoVScroll, adaptive);
}

void MultiLineEdit::impl::OnTextChanged()
{
    if (IsSettingText() || Emit(&MultiLineEdit::textEdited))
        Emit(&MultiLineEdit::textChanged);
}

void MultiLineEdit::impl::OnFocusLost()
{
    Emit(&MultiLineEdit::focusLost);
}

bool MultiLineEdit::impl::ShowOwnContextMenu(CPoint requested)
{
    const std::shared_ptr<ContextMenu> menu = Owner() ? Owner()->GetContextMenu() : nullptr;
    if (!menu)
        return false;
    CallHost([&] { ShowContextMenu(*menu, Window().GetSafeHwnd(), requested); });
    return true;
}

void MultiLineEdit::impl::Refresh()
{
    if ((scrollBarPolicy_ != ScrollBarPolicy::AsNeeded && !adaptiveHeight_) || !Window().GetFont())
        return;

    const DWORD style = Window().GetStyle();
    if (style & ES_AUTOHSCROLL)
        ShowBar(SB_HORZ, IsAnyLineTooWide());
    if (adaptiveHeight_) {
        UpdateAdaptiveHeight();
        return;
    }
    const TEXTMETRICW metrics = Window().GetFontMetrics();
    const int visibleLines =
        Window().GetClientRect().Height() / std::max(metrics.tmHeight + metrics.tmExternalLeading, 1L);
    ShowBar(SB_VERT, (style & ES_AUTOVSCROLL) && visibleLines < Window().GetLineCount());
}

/// For a field that does not wrap, whose lines are those of the text.
bool MultiLineEdit::impl::IsAnyLineTooWide()
{
    const int width = Window().GetClientRect().Width();
    const std::wstring text = Window().GetText();
    CClientDC dc(&Window());
    const SelectObjectGuard font(dc, Window().GetFont());
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(L"\r\n", start), text.size());
        if (dc.GetTextExtent({text.data() + start, end - start}).cx > width)
            return true;
        start = end + 2;
    }
    return false;
}

void MultiLineEdit::impl::UpdateAdaptiveHeight()
{
    const CSize size = Window().GetWindowRect().Size();
    const int aroundText = size.cy - Window().GetRect().Height();
    const int height = Window().GetLineCount() * Window().GetFontMetrics().tmHeight + aroundText;
    // Otherwise the layout would give the field back the height of an expanding widget.
    if (std::exchange(adaptedHeight_, height) != height && IsInLayout())
        UpdateGeometry();
    if (height == size.cy)
        return;
    Resize(size.cx, height);
    // The control has scrolled for a line that did not fit a moment ago.
    Window().Send(EM_LINESCROLL, 0, -Window().GetLineCount());
}

}  // namespace TeskLib
