#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/Label.h>
#include <TeskLib/ProgressBar.h>

namespace {

using namespace TeskLib;

class ProgressPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        // The dialog owns its widgets, so slots hold plain pointers: shared ones would keep each other alive.
        ProgressBar* const bar = Find<ProgressBar>(L"bar").get();
        Label* const percent = Find<Label>(L"percent").get();

        bar->valueChanged.connect([percent](int value) { percent->SetText(std::to_wstring(value) + L'%'); });
        Find<Button>(L"advance")->clicked.connect([bar] { bar->SetValue(bar->GetValue() + 10); });
        Find<Button>(L"restart")->clicked.connect([bar] { bar->SetValue(0); });
        bar->SetValue(40);
    }
};

const bool kRegistered = Gallery::RegisterPage<ProgressPage>(L"progress");

}  // namespace
