#pragma once

#include "MFC/core/BaseImplMFC.h"

#include <vector>

namespace TeskLib {

/// Whether the message is the press of Tab with Ctrl held, which switches tabs.
bool IsCtrlTab(const MSG& message);

/// The base of the containers that place their pages by themselves: stacked dialog, tab view and splitter.
/// A page may be any kind of widget. It is not owned, and it may be null, or turn null at any call to the host.
class PageContainer : public BaseImplMFC {
public:
    void AddPage(BaseGUIObject* page) { pages_.emplace_back(page); }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// Null for an index out of range.
    BaseGUIObject* PageAt(int index) const;
    void EnablePage(int index, bool enable, bool remember);

    std::span<const WeakLink<BaseGUIObject>> Pages() const override { return pages_; }
    void AdoptUiChild(const std::shared_ptr<BaseGUIObject>& child) override { AddPage(child.get()); }
    void OnColorChanged() override;

protected:
    /// Null also for a page without a window.
    BaseImplMFC* CreatedPage(int index) const;

    /// The size that holds the layout of every page, where total picks the hint or the minimum.
    Size LargestPage(Size (Layout::*total)()) const;

    /// Shows the page at index and hides the others, one by one. Throws at a page without a window.
    void ShowOnly(int index, bool updateLayout);

    /// The system leaves the focus in a page that it hides, where the user would type unseen. This moves it to the
    /// first tab stop of the current page, or else to the container.
    void MoveFocusOutOfHiddenPages(int current);

private:
    std::vector<WeakLink<BaseGUIObject>> pages_;
};

}  // namespace TeskLib
