#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// Stands for "QScrollArea" in a .ui file, which makes the whole dialog scroll. It never has a window, and the dialog
/// does not keep it: its content takes its place.
///
/// A widget that takes the focus other than by a click (Tab, Shift+Tab, a mnemonic, the host) is scrolled into view by
/// the least distance, on both axes; of one larger than the view, its top and leading edge. Page Up and Page Down
/// scroll by a page from a button or a single-line field, and Ctrl+Home and Ctrl+End to either end from a button.
class TESKLIB_API ScrollArea : public BaseGUIObject {
public:
    class impl;

    ScrollArea();
    ~ScrollArea() override;
};

}  // namespace TeskLib
