#pragma once

#include "MFC/controls/ToolBarMFC.h"

#include <TeskLib/ToolBar.h>
#include <TeskLib/platform/ImageList.h>

#include <memory>
#include <vector>

namespace TeskLib {

class ToolBar::impl : public WidgetImpl<ToolBarMFC> {
public:
    /// An item's command id is always this plus its position.
    static constexpr int kFirstCommandId = 1025;

    bool Create(HWND parent) override;
    Size IdealSize() override { return Window().CalcFixedLayout(); }
    void UpdateColors() override;

    int AddItem(const unsigned char* data, int size, ImageTypes type, const std::wstring& text,
                const std::function<void()>& callback, ScaleFlag scale, int iconSize);
    void SetIcon(int index, const unsigned char* data, int size, ImageTypes type, ScaleFlag scale, int iconSize);
    bool RemoveItem(int index);

    /// Runs the item's callback; false when there is no such item or it is disabled.
    bool RunItem(int index);

    void SetToolTip(int index, const std::wstring& text);
    std::wstring GetToolTip(int index) const { return HasItem(index) ? items_[index].toolTip : std::wstring(); }

    void SetBackgroundColor(COLORREF color);
    COLORREF GetBackgroundColor() const { return background_; }

    /// The pictures that the present skin shows on an enabled, or a disabled, item.
    const CImageList& Images(bool enabled);

private:
    struct Item {
        std::shared_ptr<std::function<void()>> callback;  ///< Shared with a call in progress.
        std::wstring toolTip;
    };

    bool HasItem(int index) const { return index >= 0 && index < std::ssize(items_); }
    void JoinDialog(HWND parent);
    CBitmap FitPicture(HBITMAP picture, ScaleFlag scale);
    int StoreImage(HBITMAP picture, std::optional<int> replaced = std::nullopt);
    void RemoveImage(int image);
    void LendImageLists();

    std::vector<Item> items_;
    CImageList normalImages_;
    CImageList disabledImages_;
    CImageList contrastImages_;
    COLORREF background_ = Color(Palette::ToolBarBackground);
};

}  // namespace TeskLib
