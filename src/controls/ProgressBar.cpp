/*
 * Hands range and value changes to the MFC implementation, while the getters ask the window for
 * its range and position. No limits are checked here, so SetValue's result is the implementation's
 * answer.
 */
#include <TeskLib/ProgressBar.h>

#include "MFC/controls/ProgressBarImplMFC.h"

namespace TeskLib {

ProgressBar::ProgressBar() : BaseGUIObject(GuiType::ProgressBar, MakeImpl<impl>()) {}

ProgressBar::~ProgressBar()
{
    ReleaseImpl();
}

void ProgressBar::SetRange(int minimum, int maximum)
{
    Impl<impl>()->SetRange(minimum, maximum);
}

int ProgressBar::GetMinimum() const
{
    return Impl<impl>()->Window().GetRange().iLow;
}

int ProgressBar::GetMaximum() const
{
    return Impl<impl>()->Window().GetRange().iHigh;
}

bool ProgressBar::SetValue(int value)
{
    return Impl<impl>()->SetValue(value);
}

int ProgressBar::GetValue() const
{
    return Impl<impl>()->Window().GetPos();
}

}  // namespace TeskLib
