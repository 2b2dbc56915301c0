#pragma once

#include "MFC/dialogs/PageContainer.h"
#include "MFC/dialogs/TabViewMFC.h"

namespace TeskLib {

/// The pages are siblings of the tab control, placed over its display area.
class TabView::impl : public WidgetImpl<TabViewMFC, PageContainer> {
public:
    impl();

    void ApplyUiSettings(const UiSettings& settings) override;
    bool Create(HWND parent) override;
    void Show(bool show, bool updateLayout) override;
    void UpdateColors() override;
    /// Those of the largest page, with the tabs and the frame.
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void ArrangeContents() override;
    void OnDialogWindowsCreated() override;
    void ShowCurrentPageAgain() override;
    bool SwitchTabFrom(HWND page, bool backwards) override;

    int CurrentIndex() const { return Window().GetCurSel(); }
    void SetCurrentIndex(int index);
    void SetTabText(int index, const std::wstring& text);

    /// Goes to the next or the previous tab, through the widget, whose switch a host may override.
    void Step(bool backwards);

private:
    int TabHeight() const;
    Size AroundPage(Size page);

    int initialIndex_ = 0;
};

}  // namespace TeskLib
