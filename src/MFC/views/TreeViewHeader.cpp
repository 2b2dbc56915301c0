// The windows that accompany a tree: its header label and its tooltips.

#include "MFC/core/OwnerDialog.h"
#include "MFC/views/CustomScrollWnd.h"
#include "MFC/views/TreeViewImplMFC.h"
#include "MFC/views/ViewSupport.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>

namespace TeskLib {

namespace {

/// Room around the text besides the header label's frame, which its ideal size holds.
constexpr int kTreeHeaderPadding = 2;
constexpr int kNarrowestTreeTip = 51;
constexpr int kWidestTreeTip = 32766;

/// A tooltip takes a single ampersand for a mnemonic.
std::wstring WithDoubledAmpersands(std::wstring_view text)
{
    std::wstring doubled;
    for (const wchar_t unit : text)
        doubled.append(unit == L'&' ? 2 : 1, unit);
    return doubled;
}

}  // namespace

bool TreeView::impl::EnsureHeaderLabel()
{
    if (header_ || !Handle())
        return header_ != nullptr;

    auto header = std::make_shared<Header>();
    Label& label = header->label;
    Of(&label)->GetCreateInfo().style &= ~WS_VISIBLE;
    Of(&label)->madeByHost = false;
    if (!label.Create(OuterWindow()->GetParent()))
        return false;
    // It takes its colours from the tree.
    if (OwnerDialog* dialog = OwnerDialog::Of(&label))
        dialog->RemoveExtraObject(label);

    header->font = CFont(GetLogFont(Window().GetFont()));
    label.GetPlatformWindow()->SetFont(header->font);
    label.GetPlatformWindow()->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    label.SetText(L" ");
    header_ = std::move(header);
    UpdateHeaderColors();
    return true;
}

void TreeView::impl::UpdateHeaderColors()
{
    if (!header_)
        return;
    Label& label = header_->label;
    FollowSkin(Of(&label)->GetSkinManager(), GetSkinManager());
    if (GetSkinManager().GetSkinMode() != SkinMode::Default) {
        label.SetBackgroundColor(static_cast<int>(Color(Palette::TreeBackground)));
        label.SetTextColor(static_cast<int>(Color(Palette::TreeText)));
    }
    label.GetPlatformWindow()->Invalidate();
}

void TreeView::impl::SetHeaderLabel(const std::wstring& text)
{
    if (!EnsureHeaderLabel() || text.empty())
        return;
    header_->label.SetText(TeskLibUtils::WrapRtl(text));
    header_->hasText = true;
    UpdateHeaderRoom();
}

void TreeView::impl::ShowHeader(bool show)
{
    headerVisible_ = show;
    UpdateHeaderRoom();
}

void TreeView::impl::UpdateHeaderRoom()
{
    // A designer's tree always asks for its header, which would be an empty bar until the host gives it a text.
    const bool show = headerVisible_ && header_ && header_->hasText;
    if (!header_ || show == (header_->height > 0))
        return;

    // The widget's rectangle holds the header and the tree; the tree gives the header its room, and takes it back.
    const auto header = header_;
    CRect whole = OuterWindow()->GetRectInParent();
    whole.top -= header->height;
    header->height = show ? header->label.IdealSize().height + kTreeHeaderPadding : 0;
    header->label.GetPlatformWindow()->ShowWindow(show && IsVisible() ? SW_SHOWNA : SW_HIDE);
    PlaceHeader(whole);
    UpdateGeometry();

    // A container that places the tree by itself, as a splitter does, has it take the header's room from its place.
    const auto isThisTree = [this](const BaseGUIObject* page) { return page && page == Owner(); };
    if (BaseImplMFC* container = Of(GetParentObject());
        container && std::ranges::any_of(container->Pages(), isThisTree))
        container->ArrangeContents();
}

void TreeView::impl::PlaceHeader(const CRect& whole)
{
    const auto move = [](CWnd& window, const CRect& place) {
        if (window.GetRectInParent() != place) {
            window.SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
    };
    const auto header = header_;
    CWnd& label = *header->label.GetPlatformWindow();
    // A splitter moves the tree into a pane after it has been created.
    if (const HWND parent = OuterWindow()->GetParent(); label.GetParent() != parent)
        label.SetParent(parent);

    // One pixel down, so that the two borders fall on one line.
    const int treeTop = whole.top + header->height;
    move(label, {whole.left, whole.top + 1, whole.right, treeTop + 1});
    move(*OuterWindow(), {whole.left, treeTop, whole.right, std::max<int>(treeTop, whole.bottom)});
}

void TreeView::impl::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (!header_ || header_->height == 0) {
        BaseImplMFC::MoveWindow(x, y, width, height, repaint);
        return;
    }
    const Size size = Size(width, height).GetDeflated(MaximumSize()).GetInflated(MinimumSize());
    PlaceHeader({x, y, AddLengths(x, size.width), AddLengths(y, size.height)});
}

void TreeView::impl::ArrangeContents()
{
    if (header_ && header_->height > 0)
        PlaceHeader(OuterWindow()->GetRectInParent());
}

void TreeView::impl::Show(bool show, bool updateLayout)
{
    BaseImplMFC::Show(show, updateLayout);
    if (header_)
        header_->label.GetPlatformWindow()->ShowWindow(header_->height > 0 && IsVisible() ? SW_SHOWNA : SW_HIDE);
}

void TreeView::impl::SetItemTooltip(HTREEITEM item, const std::wstring& text)
{
    TreeItemData* record = Window().items.Data(item);
    if (!record)
        return;
    record->tooltip = text;
    if (!toolTip_->GetSafeHwnd() && toolTip_->Create(Handle(), TTS_ALWAYSTIP)) {
        toolTip_->SetMaxTipWidth(toolTipMaxWidth_);
        toolTip_->Activate(true);
        toolTip_->AddTool(Handle());
    }
}

std::wstring TreeView::impl::GetItemToolTip(HTREEITEM item)
{
    const TreeItemData* record = Window().items.Data(item);
    return record ? record->tooltip : std::wstring();
}

void TreeView::impl::SetItemToolTipMaxWidth(int width)
{
    if (width < kNarrowestTreeTip || width > kWidestTreeTip)
        return;
    toolTipMaxWidth_ = width;
    toolTip_->SetMaxTipWidth(width);
}

void TreeView::impl::HideToolTips()
{
    toolTip_->Pop();
    labelTip_.Pop();
}

void TreeView::impl::TrackToolTips(CPoint point, const MSG& mouse)
{
    TTTOOLINFOW tool{sizeof tool};
    const bool onLabel = Window().OnToolHitTest(point, tool) != -1;
    TrackItemTip(onLabel ? reinterpret_cast<HTREEITEM>(tool.uId) : nullptr, mouse);
    TrackLabelTip(tool, mouse);
}

void TreeView::impl::TrackLabelTip(const TTTOOLINFOW& tool, const MSG& mouse)
{
    if (tool.uId != labelTool_.uId || !EqualRect(&tool.rect, &labelTool_.rect)) {
        labelTip_.Pop();
        labelTip_.DelTool(std::exchange(labelTool_, tool));
        if (tool.uId && Handle() && (labelTip_.GetSafeHwnd() || labelTip_.Create(Handle(), TTS_ALWAYSTIP)))
            labelTip_.AddTool(tool);
    }
    labelTip_.RelayEvent(mouse);
}

void TreeView::impl::TrackItemTip(HTREEITEM item, const MSG& mouse)
{
    const std::wstring text = WithDoubledAmpersands(GetItemToolTip(item));
    if (std::exchange(toolTipText_, text) == text)
        return;
    // All items share one tool, so the tip must be told that it has something new to show.
    toolTip_->Activate(false);
    toolTip_->UpdateTipText(Handle(), text);
    toolTip_->Activate(true);
    if (!text.empty())
        toolTip_->RelayEvent(mouse);
}

}  // namespace TeskLib
