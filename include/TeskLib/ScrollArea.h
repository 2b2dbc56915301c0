#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// Stands for "QScrollArea" in a .ui file, which makes the whole dialog scroll. It never has a window, and the dialog
/// does not keep it: its content takes its place.
///
/// A widget that takes the focus other than by a click (Tab, Shift+Tab, a mnemonic, the host) is scrolled into view by
/// the least distance, on both axes; of one larger than the view, its top and leading edge. Page Up and Page Down
/// scroll by a page from a button or a single-line field (a spin edit's too), and Ctrl+Home and Ctrl+End to either end
/// from a button. When such a key scrolls the focused widget out of the view, the focus goes with the page to the
/// first widget in tab order that shows in the new view; where none does, the dialog scrolls back only as far
/// as the focused widget still shows.
class TESKLIB_API ScrollArea : public BaseGUIObject {
public:
    class impl;

    ScrollArea();
    ~ScrollArea() override;
};

}  // namespace TeskLib
