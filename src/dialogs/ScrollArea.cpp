/*
 * Sets up a scroll area that has no platform window: its implementation reports a null window, yet
 * Create returns true, so callers go on as after a success.
 */
#include <TeskLib/ScrollArea.h>

#include "MFC/core/BaseImplMFC.h"

namespace TeskLib {

class ScrollArea::impl : public BaseImplMFC {
public:
    impl() { GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP; }

    CWnd* GetPlatformWindow() override { return nullptr; }
    bool Create(HWND) override { return true; }
};

ScrollArea::ScrollArea() : BaseGUIObject(GuiType::ScrollArea, MakeImpl<impl>()) {}

ScrollArea::~ScrollArea()
{
    ReleaseImpl();
}

}  // namespace TeskLib
