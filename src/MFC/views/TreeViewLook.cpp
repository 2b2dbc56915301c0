// A tree's fonts, colours and pictures.

#include "MFC/core/ImageFile.h"
#include "MFC/core/OwnerDialog.h"
#include "MFC/platform/FontMetrics.h"
#include "MFC/views/CustomScrollWnd.h"
#include "MFC/views/TreeViewImplMFC.h"
#include "core/Numbers.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"

namespace TeskLib {

namespace {

// Even, so adding it in UpdateItemHeight to the even text height keeps the row height even.
constexpr int kTreeRowPadding = 4;

// Lays the set fields of change over font. A name counts as set when not empty, a size when above
// 0 and a flag when 0 or more, so a flag of 0 switches a trait off while a negative one leaves it.
// Size 9 and bold 1, changed by size 0 and bold 0, give size 9 and bold 0.
FontData WithChanges(FontData font, const FontData& change)
{
    if (!change.faceName.empty())
        font.faceName = change.faceName;
    if (change.size > 0)
        font.size = change.size;
    for (const auto flag : {&FontData::bold, &FontData::italic, &FontData::underline}) {
        if (change.*flag >= 0)
            font.*flag = change.*flag;
    }
    return font;
}

}  // namespace

void TreeView::impl::SetStyle(StyleFlag remove, StyleFlag add)
{
    // The control selects no full row while it has lines.
    if (static_cast<DWORD>(add) & TVS_FULLROWSELECT) {
        remove = remove | StyleFlag::HasLines;
        add = StyleFlag::FullRowSelect;
    }
    Window().ModifyStyle(static_cast<DWORD>(remove), static_cast<DWORD>(add));
    UpdateAllItemLines();
    Window().Invalidate();
}

FontData TreeView::impl::GetFont()
{
    const HFONT handle = Window().GetFont();
    if (!handle)
        return {};
    const LOGFONTW font = GetLogFont(handle);
    // A negative lfHeight is a character height in pixels, hence the minus: -12 at 96 DPI is 9
    // points. The flags come out as 0 or 1, so a font read here has none unset.
    return {.faceName = font.lfFaceName,
            .size = static_cast<double>(PixelsToPoints(-font.lfHeight)),
            .bold = font.lfWeight == FW_BOLD,
            .italic = font.lfItalic != 0,
            .underline = font.lfUnderline != 0};
}

void TreeView::impl::SetFont(const FontData& font, bool applyToItems)
{
    // The call has no effect without a window: the font is not kept for later.
    if (!Handle())
        return;
    const FontData wanted = WithChanges(GetFont(), font);
    // CreatePointFontIndirect expects tenths of a point, so 9.5 points become 95.
    LOGFONTW description{.lfHeight = SaturatingCast<int>(wanted.size * 10),
                         .lfWeight = wanted.bold > 0 ? FW_BOLD : FW_DONTCARE,
                         .lfItalic = wanted.italic > 0,
                         .lfUnderline = wanted.underline > 0,
                         .lfCharSet = DEFAULT_CHARSET};
    SetFaceName(description, wanted.faceName);
    // The control uses the handle without owning it, so treeFont_ has to keep the font alive. If
    // the font cannot be made, the old one stays in use.
    if (CFont made; made.CreatePointFontIndirect(description)) {
        Window().SetFont(made);
        treeFont_ = std::move(made);
    }

    // A style takes from the tree's font what it does not set, so each is measured again.
    for (const HTREEITEM item : Window().items.All()) {
        // Items without a style use the tree's font directly. For the others an empty change keeps
        // the stored font and refreshes only its measured height.
        if (Window().items.StyleOf(item))
            StoreItemFont(item, applyToItems ? font : FontData());
    }
    UpdateItemHeight();
    UpdateAllItemLines();
}

FontData TreeView::impl::GetItemFont(HTREEITEM item)
{
    // Returned as stored: fields that it leaves unset are filled in only by StyledFont.
    if (const TreeItemStyle* style = Window().items.StyleOf(item))
        return style->font;
    return Window().IsValidItem(item) ? GetFont() : FontData();
}

void TreeView::impl::SetItemFont(HTREEITEM item, const FontData& font)
{
    if (!Window().IsValidItem(item))
        return;
    StoreItemFont(item, font);
    // All rows share one height. When this font changes it, the line count of every item has to be
    // worked out again, otherwise only this item's.
    if (UpdateItemHeight())
        UpdateAllItemLines();
    else
        UpdateItemLines(item);
    Window().Invalidate();
}

// An item without a style starts from the tree's whole font, so its first style holds a full copy
// with the change laid over it. The text colour is carried over, with -1 for none of its own.
void TreeView::impl::StoreItemFont(HTREEITEM item, const FontData& change)
{
    const TreeItemStyle* old = Window().items.StyleOf(item);
    const FontData font = WithChanges(GetItemFont(item), change);
    Window().items.SetStyle(item, {old ? old->textColor : -1, font, HeightOfFont(StyledFont(font))});
}

// Bold is a state of the control here, apart from the item's style. MakeItemFont joins the two, so
// either is enough to make the label bold.
void TreeView::impl::SetItemBold(HTREEITEM item, bool bold)
{
    Window().SetItemState(item, TVIS_BOLD, bold);
    UpdateItemLines(item);
}

// Starts from the tree's current font, so an empty FontData returns just that.
LOGFONTW TreeView::impl::StyledFont(const FontData& font)
{
    LOGFONTW description = GetLogFont(Window().GetFont());
    if (!font.faceName.empty())
        SetFaceName(description, font.faceName);
    // Negative, to ask for a character height: 10 points at 96 DPI are 13.33 pixels, which MulDiv
    // rounds to 13, giving -13.
    if (font.size > 0)
        description.lfHeight = -MulDiv(SaturatingCast<int>(font.size), GetLogicalPixelsY(), kPointsPerInch);
    if (font.bold == 1)
        description.lfWeight = FW_BOLD;
    if (font.italic == 1)
        description.lfItalic = TRUE;
    if (font.underline == 1)
        description.lfUnderline = TRUE;
    return description;
}

CFont TreeView::impl::MakeItemFont(HTREEITEM item)
{
    return MakeItemFont(item, item == Window().HotItem());
}

// The painter passes hot itself, since it also counts an item that only the control shows as hot.
CFont TreeView::impl::MakeItemFont(HTREEITEM item, bool hot)
{
    TreeViewMFC& tree = Window();
    const TreeItemStyle* style = tree.items.StyleOf(item);
    const bool bold = tree.HasItemState(item, TVIS_BOLD);
    // An empty font tells the caller to draw with the tree's own.
    if (!style && !bold && !hot)
        return {};
    // Not set, rather than 0, so that WithChanges leaves a bold or underline from the item's style
    // alone.
    const FontData marks{.bold = bold ? 1 : FontData::kNotSet, .underline = hot ? 1 : FontData::kNotSet};
    return CFont(StyledFont(style ? WithChanges(style->font, marks) : marks));
}

// A fixed sample is measured, so the height depends on the font and not on an item's text.
int TreeView::impl::HeightOfFont(const LOGFONTW& font)
{
    return TextExtentIn(&Window(), CFont(font), L"QWERTY").cy;
}

/// True when the height has changed.
bool TreeView::impl::UpdateItemHeight()
{
    // The tallest font decides for all rows. A text height of 17 is cut to 16 below and gives rows
    // of 20 with the padding.
    const int text = std::max(HeightOfFont(StyledFont({})), Window().items.TallestFont());
    // Even, so that the dotted lines of the rows join.
    const int height = kTreeRowPadding + text / 2 * 2;
    if (height == Window().GetItemHeight())
        return false;
    Window().SetItemHeight(height);
    return true;
}

// Lasts until UpdateItemHeight next works the height out from the fonts, as SetFont and
// SetItemFont have it do.
void TreeView::impl::SetItemHeight(int pixels)
{
    Window().SetItemHeight(pixels);
    UpdateAllItemLines();
}

void TreeView::impl::UpdateColors()
{
    TreeViewMFC& tree = Window();
    const COLORREF text = Opaque(Color(Palette::TreeText));
    ApplyBackgroundColor();
    tree.SetTextColor(text);
    tree.SetLineColor(text);
    UpdateHeaderColors();
    ApplyScrollBars();
    tree.Invalidate();
}

void TreeView::impl::ApplyScrollBars()
{
    // Skinned bars in the skins that the list box gives them, which paint the rest of the view themselves.
    const SkinMode mode = GetSkinManager().GetSkinMode();
    // The exchange comes last, so the flag is raised only when the work goes ahead. A call that
    // arrives during attaching or detaching finds it raised and returns.
    if (!Handle() || !Owner() || std::exchange(applyingScrollBars_, true))
        return;
    if (mode == SkinMode::Default || mode == SkinMode::HCMDark)
        CCustomScrollWnd::Detach(Owner());
    else
        CCustomScrollWnd::Attach(Owner());
    applyingScrollBars_ = false;
}

COLORREF TreeView::impl::ApplyBackgroundColor()
{
    OwnerDialog* dialog = OwnerDialog::Of(Owner());
    // Without a palette colour of its own the tree blends into its dialog.
    const bool own = !dialog || GetSkinManager()[Palette::TreeBackground].IsChanged();
    const COLORREF color =
        Opaque(own ? Color(Palette::TreeBackground) : dialog->DialogImpl().Color(Palette::DialogBackground));
    // Setting it has the control paint again, and this runs at every paint.
    if (color != Window().GetBkColor()) {
        // The blank picture is made in the background colour, so it has to change along with it.
        Window().SetBkColor(color);
        if (pictureList_)
            pictureList_->RecolourBlank(color);
    }
    return color;
}

void TreeView::impl::SetBackgroundColor(const RGBColor& color)
{
    // The colour lives in the skin's palette, where ApplyBackgroundColor reads it back.
    GetSkinManager()[Palette::TreeBackground] = color.GetPlatformColor();
    UpdateColors();
}

void TreeView::impl::SetTextColor(int color, bool applyToItems)
{
    // Kept as given for GetTextColor, while painting takes the opaque palette entry.
    textColor_ = color;
    GetSkinManager()[Palette::TreeText] = Opaque(color);
    UpdateColors();
    if (!applyToItems)
        return;
    for (const HTREEITEM item : Window().items.All()) {
        // Items without a style already follow the tree's colour.
        if (Window().items.StyleOf(item))
            SetItemTextColor(item, color);
    }
}

int TreeView::impl::GetTextColor()
{
    return textColor_ >= 0 ? textColor_ : static_cast<int>(Window().GetTextColor());
}

void TreeView::impl::SetItemTextColor(HTREEITEM item, int color)
{
    const TreeItemStyle* old = Window().items.StyleOf(item);
    // Works on a copy, so an existing style keeps its font and measured height.
    TreeItemStyle style = old ? *old : TreeItemStyle();
    // Every negative value becomes -1, which stands for no colour of its own: -5 is stored as -1.
    style.textColor = std::max(color, -1);
    Window().items.SetStyle(item, std::move(style));
    Window().Invalidate();
}

int TreeView::impl::GetItemTextColor(HTREEITEM item)
{
    if (!Window().IsValidItem(item))
        return -1;
    const TreeItemStyle* style = Window().items.StyleOf(item);
    return style && style->textColor >= 0 ? style->textColor : GetTextColor();
}

void TreeView::impl::SetSelectionColors(int text, int back)
{
    // Negative values are kept too. TreePainter reads a text colour below 0 as the skin's, and
    // tells kNoSelectionBack and kSkinSelectionBack from real background colours.
    selectionTextColor_ = text;
    selectionBackColor_ = back;
    Window().Invalidate();
}

int TreeView::impl::AddPictureFromFile(HTREEITEM item, const std::wstring& path, int pictureSize, BitmapType depth)
{
    const auto file = ImageFile::Read(path);
    return file ? AddPictureFromBytes(item, file->Data(), file->Size(), file->type, pictureSize, depth, path) : -1;
}

// Returns the picture's index, or -1 on failure. The depth matters only to the call that creates
// the list; later pictures join the existing one.
int TreeView::impl::AddPictureFromBytes(HTREEITEM item, const unsigned char* bytes, int size, ImageTypes type,
                                        int pictureSize, BitmapType depth, const std::wstring& path)
{
    TreeViewMFC& tree = Window();
    // A null item passes, and SetPicture's result is not checked, so the index is returned even if
    // no item shows the picture.
    if (item && !tree.IsValidItem(item))
        return -1;

    // An image list indents every label, so the control gets none for the sake of a picture that fails.
    auto first = pictureList_ ? nullptr : std::make_unique<ItemImageList>(pictureSize, depth, ApplyBackgroundColor());
    ItemImageList& list = first ? *first : *pictureList_;
    const int index = list.AddPicture(bytes, size, type, pictureSize, &tree, path, IsRightToLeft());
    // A new list is still held by first alone, so it is dropped here before the control has seen
    // it.
    if (index <= ItemImageList::kBlank)
        return -1;
    if (first) {
        // The control does not own its image list, so pictureList_ takes it over to outlive this
        // call.
        pictureList_ = std::move(first);
        tree.SetImageList(TVSIL_NORMAL, *Pictures());
        UpdateAllItemLines();
    }
    SetPicture(item, index);
    return index;
}

bool TreeView::impl::SetPicture(HTREEITEM item, int index)
{
    TreeViewMFC& tree = Window();
    // The order matters: the control is asked only once the index and the list are known to be
    // usable.
    if (index < 0 || !pictureList_ || !tree.SetItemImage(item, index))
        return false;
    // Recorded for the painter and GetItemPicturePath, which look the picture up here and not in
    // the control.
    tree.items.Data(item)->picture = index;
    if (tree.IsRedrawOn()) {
        const CRect row = tree.GetItemRect(item, false);
        tree.RedrawWindow(&row);
    }
    return true;
}

std::wstring TreeView::impl::GetItemPicturePath(HTREEITEM item)
{
    const TreeItemData* record = Window().items.Data(item);
    // Empty for an unknown item and while the tree has no pictures.
    return record && pictureList_ ? pictureList_->NameOf(record->picture) : std::wstring();
}

}  // namespace TeskLib
