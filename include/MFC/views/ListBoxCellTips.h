#pragma once

#include "MFC/controls/CustomTooltip.h"
#include "MFC/platform/ListCtrl.h"

namespace TeskLib {

/// Shows the text of a cell that is too narrow for it, when the mouse has rested there.
class ListBoxCellTips {
public:
    explicit ListBoxCellTips(CListCtrl& list) : list_(list) {}

    void Enable(bool enable, int maxLength);
    void Hide();

    void OnMouseMove(CPoint point);
    void OnMouseLeave();
    void OnTimer(UINT_PTR id);

private:
    bool Fits(const std::wstring& text, int column, const CRect& label) const;
    void Prepare(const CRect& label);
    void Forget();

    CListCtrl& list_;
    std::shared_ptr<CCustomTooltip> tip_;
    TTTOOLINFOW tool_{};
    int maxLength_ = 0;
    std::wstring hoverText_;
};

}  // namespace TeskLib
