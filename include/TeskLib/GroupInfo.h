#pragma once

namespace TeskLib {

/// What the radio buttons of one group share. Their control ids run from first to last, with no other control between.
struct GroupInfo {
    int first = 0;      ///< The control id of the first button.
    int last = 0;       ///< The control id of the last button.
    int checkedId = 0;  ///< The control id of the button that was checked last; 0 before that.
};

}  // namespace TeskLib
