/*
 * Keeps a slider, a scroll bar and a label at one value, with tool bar items that change it. The
 * items set only the slider; its signal then carries the value to the scroll bar, the label and
 * the reset item.
 */
#include "Page.h"

#include <TeskLib/Label.h>
#include <TeskLib/ScrollBar.h>
#include <TeskLib/Slider.h>
#include <TeskLib/ToolBar.h>

namespace {

using namespace TeskLib;

class BarsPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        Slider* const slider = Find<Slider>(L"slider").get();
        ScrollBar* const scrollBar = Find<ScrollBar>(L"scrollBar").get();
        Label* const label = Find<Label>(L"value").get();

        // Each sets the other. That ends by itself, because a signal is silent while its own slots run.
        scrollBar->SetPageSize(10);
        scrollBar->valueChanged.connect([slider](int value) { slider->SetValue(value); });
        slider->valueChanged.connect([=](int value) {
            scrollBar->SetValue(value);
            // The slider is read again because the scroll bar's own signal may have set it
            // meanwhile.
            label->SetText(std::to_wstring(slider->GetValue()));
        });

        toolBar_.Create(GetHandle());
        toolBar_.AddItem(ImagePath(L"minus.png"), L"10", [slider] { slider->SetValue(slider->GetValue() - 10); });
        toolBar_.AddItem(ImagePath(L"plus.png"), L"10", [slider] { slider->SetValue(slider->GetValue() + 10); });
        // The index is kept for EnableItem; the tool tips below rely on the first two items being
        // 0 and 1.
        const int reset = toolBar_.AddItem(L"", L"0", [slider] { slider->SetValue(0); });
        toolBar_.SetItemToolTip(0, L"-10");
        toolBar_.SetItemToolTip(1, L"+10");
        slider->valueChanged.connect([=, this](int) { toolBar_.EnableItem(reset, slider->GetValue() != 0); });
    }

    ToolBar toolBar_;
};

const bool kRegistered = Gallery::RegisterPage<BarsPage>(L"bars");

}  // namespace
