#pragma once

#include "MFC/platform/HeaderCtrl.h"
#include "MFC/platform/ToolTipCtrl.h"
#include "MFC/views/ItemImageList.h"

#include <TeskLib/ListBox.h>
#include <TeskLib/Palette.h>

#include <set>

namespace TeskLib {

class BaseImplMFC;
class ListBoxImpl;

/// The header of a list box, in the list's colours, with a picture and a tooltip for each column.
class ListBoxHeaderMFC : public CMFCHeaderCtrl {
public:
    explicit ListBoxHeaderMFC(BaseImplMFC& list) : list_(list) {}

    void SetPicture(int column, const unsigned char* bytes, int length, ImageTypes type, int size);
    void SetPictureAlign(int column, ListBox::HeaderStyle style);
    ListBox::HeaderStyle GetPictureAlign(int column) const;
    void SetTooltip(int column, const std::wstring& text);
    /// Puts the tooltips where their columns are now.
    void MoveTooltips();
    /// The columns have been replaced by new ones.
    void ForgetColumns();

    bool PreTranslateMessage(MSG& message) override;

protected:
    std::shared_ptr<const void> Retain() override;
    void OnDestroy() override;
    void OnPaint() override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    void DrawItems(CDC& dc) override;
    void OnDrawItem(CDC& dc, int item, const CRect& rect, bool highlighted) override;

private:
    ListBoxImpl& List() const;
    COLORREF Color(Palette entry) const;
    TTTOOLINFOW ToolOf(int column) const;
    /// Each takes its room off rect.
    void DrawSortArrow(CDC& dc, CRect& rect, bool ascending, bool highlighted) const;
    static void DrawBitmap(CDC& dc, CRect& rect, const HDITEMW& info);
    void DrawContent(CDC& dc, int item, CRect rect);

    BaseImplMFC& list_;
    std::optional<ItemImageList> headerImages_;
    std::map<int, int> columnImages_;
    std::map<int, ListBox::HeaderStyle> pictureAlign_;
    CToolTipCtrl tooltip_;
    std::set<int> columnsWithTooltip_;
};

}  // namespace TeskLib
