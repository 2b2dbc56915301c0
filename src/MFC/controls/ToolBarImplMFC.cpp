#include "MFC/controls/ToolBarImplMFC.h"

#include "MFC/controls/ButtonPictures.h"
#include "MFC/core/EventSubclass.h"
#include "MFC/core/OwnerDialog.h"
#include "core/HostCalls.h"
#include "core/ReadingDirection.h"
#include "layout/Layout.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Image.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kInitialImages = 10;
constexpr int kImageGrowth = 100;

/// The dialog whose own window this is, or null.
OwnerDialog* DialogOf(HWND window)
{
    OwnerDialog* dialog = OwnerDialog::Around(window);
    return dialog && dialog->DialogImpl().Handle() == window ? dialog : nullptr;
}

Layout* DialogLayoutOf(HWND window)
{
    OwnerDialog* dialog = DialogOf(window);
    return dialog ? dialog->DialogImpl().TopLayout() : nullptr;
}

/// An opaque picture must say so in its alpha, or it is invisible in the place of one that had alpha.
CBitmap WithAlpha(const CBitmap& picture)
{
    constexpr std::uint32_t kOpaque = 0xFF000000;
    Pixels pixels = Pixels::Of(picture);
    if (std::ranges::none_of(pixels.values, [](std::uint32_t pixel) { return (pixel & kOpaque) != 0; })) {
        for (std::uint32_t& pixel : pixels.values)
            pixel |= kOpaque;
    }
    return pixels.ToBitmap();
}

}  // namespace

bool ToolBar::impl::Create(HWND parent)
{
    constexpr DWORD kBarStyle = CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_TOOLTIPS;
    if (!parent || !Window().Create(parent, WS_VISIBLE | TBSTYLE_LIST, kBarStyle))
        return false;
    // The items of an earlier window went with it.
    items_.clear();
    JoinDialog(parent);
    UpdateColors();
    InstallEventSubclass(Handle(), Owner());
    return true;
}

void ToolBar::impl::JoinDialog(HWND parent)
{
    if (OwnerDialog* dialog = DialogOf(parent)) {
        const SkinManager& skin = dialog->DialogImpl().GetSkinManager();
        GetSkinManager().InitSkinManager(&skin, skin.GetSkinMode());
        dialog->AddExtraObject(*Owner());
    }
    if (Layout* layout = DialogLayoutOf(parent))
        layout->SetMenuBar(Owner());
}

void ToolBar::impl::UpdateColors()
{
    background_ = Color(Palette::ToolBarBackground);
    LendImageLists();
    Window().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void ToolBar::impl::SetBackgroundColor(COLORREF color)
{
    // A change of skin that is still pending would take the colour away at the next paint.
    GetSkinManager().UpdateCustomColors();
    background_ = color;
    Window().Invalidate();
}

int ToolBar::impl::AddItem(const unsigned char* data, int size, ImageTypes type, const std::wstring& text,
                           const std::function<void()>& callback, ScaleFlag scale, int iconSize)
{
    if (!callback || !Handle())
        return -1;
    const CBitmap decoded(TeskLibUtils::GetBitmap(data, size, type, iconSize));
    if (!decoded && text.empty())
        return -1;

    const int index = static_cast<int>(items_.size());
    const CBitmap picture = FitPicture(decoded, scale);
    const int image = picture ? StoreImage(picture) : -1;
    if (!Window().AddButton(kFirstCommandId + index, image < 0 ? CToolBar::kNoImage : image, text))
        return -1;
    items_.push_back({std::make_shared<std::function<void()>>(callback)});

    if (const HWND parent = Window().GetParent(); !DialogLayoutOf(parent))
        CToolBar::RepositionBars(parent);
    UpdateGeometry();
    return index;
}

void ToolBar::impl::SetIcon(int index, const unsigned char* data, int size, ImageTypes type, ScaleFlag scale,
                            int iconSize)
{
    const int image = HasItem(index) && Handle() ? Window().GetButtonImage(index) : -1;
    if (image < 0)
        return;
    const CBitmap decoded(TeskLibUtils::GetBitmap(data, size, type, iconSize));
    if (const CBitmap picture = FitPicture(decoded, scale)) {
        StoreImage(picture, image);
        Window().Invalidate();
    }
}

bool ToolBar::impl::RemoveItem(int index)
{
    if (!HasItem(index))
        return false;
    const int removedImage = Window().GetButtonImage(index);
    if (!Window().DeleteButton(index))
        return false;
    // Freeing the callback runs the destructors of what the host has captured, so it waits until all is in order.
    const Item removed = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    RemoveImage(removedImage);

    // Pictures are stored in the order of their items, so those of the later items have moved down too.
    for (int later = index; later < std::ssize(items_); ++later) {
        const int image = Window().GetButtonImage(later);
        Window().SetButtonInfo(later, kFirstCommandId + later, image > 0 && removedImage >= 0 ? image - 1 : image);
    }
    UpdateGeometry();
    return true;
}

bool ToolBar::impl::RunItem(int index)
{
    if (!HasItem(index) || !Window().IsButtonEnabled(index))
        return false;
    // Held here, because the callback may remove its own item.
    const auto callback = items_[index].callback;
    CallHost(*callback);
    return true;
}

void ToolBar::impl::SetToolTip(int index, const std::wstring& text)
{
    if (HasItem(index))
        items_[index].toolTip = text;
}

const CImageList& ToolBar::impl::Images(bool enabled)
{
    if (GetSkinManager().GetSkinMode() != SkinMode::HCMDark)
        return normalImages_;
    return enabled ? contrastImages_ : disabledImages_;
}

/// Null without a picture, and for a scale that is neither of the two.
CBitmap ToolBar::impl::FitPicture(HBITMAP picture, ScaleFlag scale)
{
    if (!picture || (scale != ScaleFlag::Unscaled && scale != ScaleFlag::Scaled))
        return {};
    const ScalePicture mode = scale == ScaleFlag::Scaled ? ScalePicture::ByScaleFactor : ScalePicture::None;
    CBitmap scaled(TeskLibUtils::ScaleBitmap(picture, mode, {}, &Window(), true));
    return IsRightToLeft() ? CBitmap(TeskLibUtils::MirrorBitmap(scaled)) : std::move(scaled);
}

/// Puts the picture and its two silhouettes at the end of the lists, or in place of an image. Returns its index, or -1.
int ToolBar::impl::StoreImage(HBITMAP picture, std::optional<int> replaced)
{
    if (!normalImages_) {
        const BITMAP info = GetBitmapInfo(picture);
        for (CImageList* list : {&normalImages_, &disabledImages_, &contrastImages_})
            list->Create(info.bmWidth, info.bmHeight, ILC_COLOR32, kInitialImages, kImageGrowth);
        LendImageLists();
    }
    // A list cuts a wider bitmap into several images, and refuses a narrower one.
    const CRect cell(CPoint(), normalImages_.GetIconSize());
    const CBitmap fitted =
        WithAlpha(CBitmap(TeskLibUtils::ScaleBitmap(picture, ScalePicture::Stretch, cell, &Window(), true)));

    const auto store = [replaced](CImageList& list, HBITMAP image) {
        return replaced ? (list.Replace(*replaced, image) ? *replaced : -1) : list.Add(image);
    };
    const auto storeSilhouette = [&](CImageList& list, int systemColor) {
        store(list, MakeSilhouette(fitted, GetSysColor(systemColor), Window()));
    };
    storeSilhouette(disabledImages_, COLOR_GRAYTEXT);
    storeSilhouette(contrastImages_, COLOR_WINDOWTEXT);
    return store(normalImages_, fitted);
}

void ToolBar::impl::RemoveImage(int image)
{
    if (image < 0)
        return;
    for (CImageList* list : {&normalImages_, &disabledImages_, &contrastImages_})
        list->Remove(image);
}

void ToolBar::impl::LendImageLists()
{
    if (normalImages_)
        Window().SetImageLists(Images(true), Images(false));
}

}  // namespace TeskLib
