/*
 * Passes a scroll bar's sizes, range, value and colour to its MFC implementation or window. The
 * position is read from the window, not remembered from the last SetValue.
 */
#include <TeskLib/ScrollBar.h>

#include "MFC/controls/ScrollBarImplMFC.h"

namespace TeskLib {

ScrollBar::ScrollBar() : BaseGUIObject(GuiType::ScrollBar, MakeImpl<impl>()) {}

ScrollBar::~ScrollBar()
{
    ReleaseImpl();
}

void ScrollBar::SetPageSize(int size)
{
    Impl<impl>()->SetPageSize(size);
}

void ScrollBar::SetLineSize(int size)
{
    Impl<impl>()->Window().SetLineSize(size);
}

void ScrollBar::SetRange(int minimum, int maximum)
{
    Impl<impl>()->SetRange(minimum, maximum);
}

void ScrollBar::SetValue(int value)
{
    Impl<impl>()->SetValue(value);
}

int ScrollBar::GetValue()
{
    return Impl<impl>()->Window().GetScrollPos();
}

void ScrollBar::SetBackgroundColor(int colour)
{
    // COLORREF is unsigned, so the colour is cast here and cast back in the getter.
    Impl<impl>()->SetBackgroundColor(static_cast<COLORREF>(colour));
}

int ScrollBar::GetBackgroundColor()
{
    return static_cast<int>(Impl<impl>()->Color(Palette::ScrollBarBackground));
}

}  // namespace TeskLib
