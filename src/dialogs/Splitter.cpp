/*
 * Forwards the views, sizes and handle settings of a splitter to its implementation. The resizing
 * flag lives directly on the platform window object, where both accessors reach it.
 */
#include <TeskLib/Splitter.h>

#include "MFC/dialogs/SplitterImplMFC.h"

namespace TeskLib {

Splitter::Splitter() : BaseGUIObject(GuiType::Splitter, MakeImpl<impl>()) {}

Splitter::~Splitter()
{
    ReleaseImpl();
}

void Splitter::AddView(BaseGUIObject* view)
{
    Impl<impl>()->AddPage(view);
}

std::vector<BaseGUIObject*> Splitter::GetViews() const
{
    const auto views = Impl()->Pages();
    // The list is a copy, so pages added later do not appear in it, but its pointers are the
    // splitter's own.
    return {views.begin(), views.end()};
}

void Splitter::SetSizes(const std::list<int>& sizes)
{
    Impl<impl>()->SetSizes(sizes);
}

void Splitter::SetHandleWidth(int width)
{
    Impl<impl>()->SetHandleWidth(width);
}

bool Splitter::DynamicResizing() const
{
    return Impl<impl>()->Window().dynamicResizing;
}

void Splitter::SetDynamicResizing(bool dynamic)
{
    Impl<impl>()->Window().dynamicResizing = dynamic;
}

}  // namespace TeskLib
