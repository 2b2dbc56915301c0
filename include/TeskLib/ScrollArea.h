#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// Stands for "QScrollArea" in a .ui file, which makes the whole dialog scroll. It never has a window, and the dialog
/// does not keep it: its content takes its place.
class TESKLIB_API ScrollArea : public BaseGUIObject {
public:
    class impl;

    ScrollArea();
    ~ScrollArea() override;
};

}  // namespace TeskLib
