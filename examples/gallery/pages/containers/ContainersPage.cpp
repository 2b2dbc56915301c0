/*
 * Lets the user try tabs, a splitter, a stack and a button that can be hidden. The slots hold raw
 * pointers, so they rely on the page to keep its widgets.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/Label.h>
#include <TeskLib/Splitter.h>
#include <TeskLib/StackedDialog.h>
#include <TeskLib/TabView.h>

namespace {

using namespace TeskLib;

class ContainersPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        TabView* const tabs = Find<TabView>(L"tabs").get();
        Label* const current = Find<Label>(L"current").get();
        const auto nameTab = [tabs, current](int index) { current->SetText(tabs->GetTabText(index)); };
        tabs->currentChanged.connect(nameTab);
        // Names the tab that is open from the start, since the slot otherwise runs only on a
        // change.
        nameTab(tabs->GetCurrentIndex());

        Splitter* const splitter = Find<Splitter>(L"splitter").get();
        WhenToggled(L"dynamic", [splitter](bool checked) { splitter->SetDynamicResizing(checked); });

        StackedDialog* const stack = Find<StackedDialog>(L"stack").get();
        // Flips between two pages: 1 - 0 gives 1, and 1 - 1 gives 0.
        Find<Button>(L"turn")->clicked.connect([stack] { stack->SetCurrentIndex(1 - stack->GetCurrentIndex()); });

        Button* const neighbour = Find<Button>(L"neighbour").get();
        WhenToggled(L"hide", [neighbour](bool checked) { neighbour->Show(!checked); });
    }

    void WhenToggled(const std::wstring& name, std::function<void(bool)> slot)
    {
        CheckBox* const box = Find<CheckBox>(name).get();
        // The slot first runs on a click, so the widget's initial state has to fit the box
        // already.
        box->clicked.connect([box, slot = std::move(slot)] { slot(box->GetCheck() == CheckBoxStates::Checked); });
    }
};

const bool kRegistered = Gallery::RegisterPage<ContainersPage>(L"containers");

}  // namespace
