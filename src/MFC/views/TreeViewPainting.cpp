// The control paints the tree first; then each row is painted over wherever the library's look differs.

#include "MFC/core/TextShaping.h"
#include "MFC/views/TreeViewImplMFC.h"
#include "core/Dpi.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"

#include <vssym32.h>

#include <algorithm>
#include <cmath>

namespace TeskLib {

namespace {

class TreePainter {
public:
    /// With tracksControl, the items that the control shows hot or focused are drawn so.
    TreePainter(TreeViewMFC& tree, CDC& dc, COLORREF background, bool tracksControl)
        : tree_(tree),
          impl_(tree.Impl()),
          dc_(dc),
          background_(background),
          tracksControl_(tracksControl),
          controlsHot_(tracksControl ? ControlsHotItem(tree) : nullptr)
    {
    }

    void PaintItem(HTREEITEM item)
    {
        item_ = item;
        label_ = tree_.GetItemRect(item, true);
        selected_ = tree_.HasItemState(item, TVIS_SELECTED | TVIS_DROPHILITED);
        hot_ = item == tree_.HotItem() || item == controlsHot_;
        PaintLabel();
        if (light_ && !fullRow_)
            return;
        if (tree_.items.HasChildren(item) && (tree_.GetStyle() & TVS_HASBUTTONS) && impl_.IndentOf(item) > 0)
            PaintButton();
        if (impl_.GetCheckMode() == TreeView::CheckMode::CheckBoxes)
            PaintCheckBox();
        if (selected_ && fullRow_)
            PaintPicture();
    }

private:
    static constexpr int kFontOverhang = 6;
    static constexpr int kButtonSide = 9;
    static constexpr int kLargestBareButton = 19;

    /// With TVS_TRACKSELECT, the item whose label or picture the mouse is on.
    static HTREEITEM ControlsHotItem(TreeViewMFC& tree)
    {
        CPoint mouse;
        if (!(tree.GetStyle() & TVS_TRACKSELECT) || !GetCursorPos(&mouse))
            return nullptr;
        mouse = tree.ScreenToClient(mouse);
        const CTreeCtrl::Hit hit = tree.HitTest(mouse);
        return hit.flags & TVHT_ONITEM ? hit.item : nullptr;
    }

    COLORREF Color(Palette entry) const { return Opaque(tree_.Color(entry)); }
    const TreeItemStyle* Style() const { return tree_.items.StyleOf(item_); }

    COLORREF TextColor() const
    {
        if (selected_ && focused_) {
            if (impl_.SelectionTextColor() >= 0)
                return Opaque(impl_.SelectionTextColor());
            if (light_)
                return Color(Palette::TreeSelectedText);
            return Color(Style() ? Palette::TreeText : Palette::TreeAccentText);
        }
        if (hot_)
            return Color(mode_ == SkinMode::XML ? Palette::TreeAccentText : Palette::TreeSelection);
        return Style() && Style()->textColor >= 0 ? Opaque(Style()->textColor) : Color(Palette::TreeText);
    }

    COLORREF LabelBackground() const
    {
        if (!selected_)
            return background_;
        if (!focused_)
            return Color(Palette::TreeInactiveSelection);
        const int back = impl_.SelectionBackColor();
        if (back == TreeView::impl::kNoSelectionBack)
            return Style() ? Color(Palette::TreeBackground) : background_;
        return back <= TreeView::impl::kSkinSelectionBack ? Color(Palette::TreeSelection) : Opaque(back);
    }

    COLORREF RowBackground() const { return fullRow_ ? LabelBackground() : background_; }

    void PaintLabel()
    {
        const CSize extent = impl_.MeasureItemText(item_);
        CRect text = label_;
        text.left += impl_.TextInset(item_);
        text.right = text.left + extent.cx;

        CRect fill = label_;
        if (Style())
            fill.right = std::max(fill.right, text.right + (Style()->fontHeight > 0 ? kFontOverhang : 0));
        const CRect row = tree_.GetItemRect(item_, false);
        dc_.FillSolidRect(selected_ && fullRow_ ? row : fill, LabelBackground());
        // Mirrored, the control draws a label's highlight and text a little beyond its far edge.
        if (dc_.IsMirrored() && !(selected_ && fullRow_))
            dc_.FillSolidRect(CRect(fill.right, label_.top, std::max(fill.right, row.right), label_.bottom),
                              background_);
        if (ShowsFocusMark()) {
            const UnmirroredScope unmirrored(dc_, label_);
            dc_.DrawFocusRect(unmirrored.Place());
        }

        const bool wraps = impl_.IsWordWrap();
        if (wraps && IsOneRow())
            text.top += (label_.Height() - extent.cy) / 2;
        const CFont font = impl_.MakeItemFont(item_, hot_);
        const SelectObjectGuard selected(dc_, font ? static_cast<HFONT>(font) : tree_.GetFont());
        dc_.SetBkMode(TRANSPARENT);
        dc_.SetTextColor(TextColor());
        // Not clipped, since an italic letter leans out of the measured width.
        UINT format = (wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER) | DT_NOCLIP | DT_NOPREFIX;
        format |= IsRightToLeft() ? DT_RTLREADING : 0;
        if (!dc_.IsMirrored() || wraps) {
            dc_.DrawTextW(tree_.GetItemText(item_), text, format);
            return;
        }
        // A mirrored context puts a line elsewhere than it puts the highlight, and the embedding marks take room when
        // drawn though none when measured. Unmirrored and without them (the reading order is given), the line begins
        // where the measured text begins, as it does left to right, and what is drawn beyond the measure lies at its
        // end.
        const std::wstring shown = TeskLibUtils::RemoveBidiControlChars(tree_.GetItemText(item_));
        // Letters drawn joined take less room than measured one by one: the line still ends by the picture.
        const int joined = std::min(ShapingCorrection(dc_, shown), 0);
        const UnmirroredScope unmirrored(dc_, text);
        CRect place = unmirrored.Place();
        place.left -= joined;
        dc_.DrawTextW(shown, place, format);
    }

    /// As the control marks the item that has the keyboard focus, where the label is painted over it.
    bool ShowsFocusMark() const
    {
        return tracksControl_ && focused_ && item_ == tree_.GetCaretItem() &&
               !(tree_.Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS);
    }

    bool IsOneRow() const { return label_.Height() <= tree_.GetItemHeight(); }

    /// The top of something that is centred on the item's first row.
    int CenteredTop(int height) const
    {
        return label_.top + (std::min(label_.Height(), tree_.GetItemHeight()) - height) / 2;
    }

    int PictureRoom() const { return pictureWidth_ > 0 ? pictureWidth_ + TreeView::impl::kPictureGap : 0; }
    int IndentEnd() const { return impl_.IndentOf(item_) - GetScrollPos(tree_.GetSafeHwnd(), SB_HORZ); }

    void PaintPicture()
    {
        const int picture = tree_.items.Data(item_)->picture;
        if (CImageList* pictures = impl_.Pictures(); pictures && picture > ItemImageList::kBlank) {
            // Not every control leaves the gap.
            const int left = std::max<int>(label_.left - PictureRoom(), IndentEnd() + tree_.GetImageWidth(TVSIL_STATE));
            const CPoint at(left, CenteredTop(pictures->GetIconSize().cy));
            pictures->Draw(dc_, picture, at, ILD_TRANSPARENT);
        }
    }

    void PaintCheckBox()
    {
        const UniqueTheme theme(OpenThemeData(tree_.GetSafeHwnd(), L"BUTTON"));
        const int bare = static_cast<int>(std::lround(4 * scale_));
        CSize size(bare, bare);
        if (theme)
            GetThemePartSize(theme, dc_, BP_CHECKBOX, CBS_CHECKEDNORMAL, nullptr, TS_TRUE, &size);
        else if (light_)
            return;

        // The control's own box need not lie exactly under ours.
        const int left = IndentEnd();
        dc_.FillSolidRect(CRect(left, label_.top, left + tree_.GetImageWidth(TVSIL_STATE), label_.bottom),
                          RowBackground());

        const CRect box(CPoint(label_.left - PictureRoom() - size.cx, CenteredTop(size.cy)), size);
        const bool checked = tree_.GetCheck(item_);
        if (!light_) {
            TeskLibUtils::DrawCheckBox(&tree_, &dc_, &tree_.GetSkinManager(), checked, false, selected_, box, 0);
            return;
        }
        const int state = tree_.IsWindowEnabled() ? (checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL)
                                                  : (checked ? CBS_CHECKEDDISABLED : CBS_UNCHECKEDDISABLED);
        const UnmirroredScope unmirrored(dc_, box);
        DrawThemeBackground(theme, dc_, BP_CHECKBOX, state, &unmirrored.Place(), nullptr);
    }

    /// Where the button begins, given where the control's button rectangle ends.
    int ButtonLeft(int controlRight, int side) const
    {
        if (pictureWidth_ == 0)
            return controlRight - std::max(static_cast<int>((2 - scale_) * 4 + 1), 0) - side;
        return static_cast<int>(controlRight - side + std::round(2 * scale_) + 1) - 2 * side / 3 - 4;
    }

    /// For a control that does not tell its button's place: that is the middle of the last indent. Wipes the button.
    int TakePlaceOfOwnButton(int side)
    {
        const int indent = tree_.GetIndent();
        const CPoint middle(IndentEnd() - (indent + 1) / 2, label_.CenterPoint().y);
        const int reach = std::min(indent, label_.Height()) / 4;
        dc_.FillSolidRect(CRect(middle.x - reach, middle.y - reach, middle.x + reach + 1, middle.y + reach + 1),
                          RowBackground());
        return middle.x - side / 2;
    }

    void PaintButton()
    {
        const int side = pictureWidth_ > 0 ? Scaled(kButtonSide) : std::min(Scaled(kButtonSide), kLargestBareButton);
        const auto own = tree_.GetButtonRect(item_);
        const int left = own ? ButtonLeft(own->right, side) : TakePlaceOfOwnButton(side);
        const CRect button(CPoint(left, CenteredTop(side - 1)), CSize(side, side));
        if (fullRow_)
            dc_.FillSolidRect(CRect(0, label_.top, button.right + 2, label_.bottom), RowBackground());

        const bool expanded = tree_.HasItemState(item_, TVIS_EXPANDED);
        const UniqueTheme theme(light_ ? OpenThemeData(tree_.GetSafeHwnd(), L"TREEVIEW") : nullptr);
        if (theme)
            DrawThemeBackground(theme, dc_, TVP_GLYPH, expanded ? GLPS_OPENED : GLPS_CLOSED, &button, nullptr);
        else
            PaintSign(button, expanded);
    }

    void PaintSign(const CRect& button, bool expanded)
    {
        const COLORREF ink = Color(Palette::TreeText);
        CRect inside = button;
        inside.DeflateRect(1, 1);
        dc_.FillSolidRect(button, ink);
        dc_.FillSolidRect(inside, Color(Palette::TreeBackground));

        const int width = Scaled(1);
        const int inset = std::min(2 * width - 1, 3);
        const CPoint bar = inside.CenterPoint() - CSize(width / 2, width / 2);
        dc_.FillSolidRect(CRect(inside.left + inset, bar.y, inside.right - inset, bar.y + width), ink);
        if (!expanded)
            dc_.FillSolidRect(CRect(bar.x, inside.top + inset, bar.x + width, inside.bottom - inset), ink);
    }

    TreeViewMFC& tree_;
    TreeView::impl& impl_;
    CDC& dc_;
    const COLORREF background_;
    const SkinMode mode_ = tree_.GetSkinManager().GetSkinMode();
    const bool light_ = mode_ == SkinMode::Default;
    const bool focused_ = tree_.HasFocus();
    const bool fullRow_ = (tree_.GetStyle() & TVS_FULLROWSELECT) != 0;
    const int pictureWidth_ = tree_.GetImageWidth(TVSIL_NORMAL);
    const double scale_ = TeskLibUtils::GetScaleFactor();

    const bool tracksControl_;
    const HTREEITEM controlsHot_;

    HTREEITEM item_ = nullptr;
    CRect label_;
    bool selected_ = false;
    bool hot_ = false;
};

/// Whether the control draws the tree as the library would, were it not mirrored.
bool LooksLikePlainTreeUnmirrored(TreeViewMFC& tree)
{
    const SkinMode mode = tree.GetSkinManager().GetSkinMode();
    if (mode != SkinMode::Default)
        return mode == SkinMode::HCMDark;
    const TreeView::impl& impl = tree.Impl();
    return !tree.items.HasStyles() && !tree.HotItem() && !tree.IsMultiSelection() && !impl.IsWordWrap() &&
           impl.SelectionTextColor() < 0 && impl.SelectionBackColor() <= TreeView::impl::kSkinSelectionBack &&
           !(tree.GetStyle() & TVS_FULLROWSELECT);
}

bool LooksLikePlainTree(TreeViewMFC& tree)
{
    // Mirrored, the control clips a Latin text to its measured width, which can be a little less than it is drawn.
    if (tree.GetSkinManager().GetSkinMode() == SkinMode::Default && (tree.GetExStyle() & WS_EX_LAYOUTRTL))
        return false;
    return LooksLikePlainTreeUnmirrored(tree);
}

}  // namespace

void TreeViewMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    const COLORREF background = Impl().ApplyBackgroundColor();
    if (IsRedrawOn())
        Impl().OnWidthChanged();

    if (!IsRedrawOn() || LooksLikePlainTree(*this)) {
        Default();
    } else if (const auto given = reinterpret_cast<HDC>(GetCurrentMessage().wParam)) {
        CDC dc(given);
        PaintOver(dc, GetClientRect(), background);
    } else {
        const CPaintDC screen(this);
        CBufferedDC dc(screen, GetClientRect());
        PaintOver(dc, screen.GetPaintRect(), background);
    }
    PaintDropMark();
}

void TreeViewMFC::PaintOver(CDC& dc, const CRect& area, COLORREF background)
{
    dc.FillSolidRect(GetClientRect(), background);
    DefWindowProcW(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    // Where the control would draw it all but for the mirroring, the look of its hot item is kept.
    const bool tracksControl =
        GetSkinManager().GetSkinMode() == SkinMode::Default && LooksLikePlainTreeUnmirrored(*this);
    TreePainter painter(*this, dc, background, tracksControl);
    for (HTREEITEM item = GetFirstVisibleItem(); IsValidItem(item); item = GetNextItem(item, TVGN_NEXTVISIBLE)) {
        const CRect row = GetItemRect(item, false);
        if (row.IsRectEmpty() || row.top >= area.bottom)
            break;
        if (row.bottom > area.top)
            painter.PaintItem(item);
    }
}

}  // namespace TeskLib
