#pragma once

#include <span>
#include <vector>

namespace TeskLib {

/// The widths of panes that lie side by side in room pixels, the bars between them aside, in the proportion of
/// chosen (what the panes had when their widths were last chosen; equal shares where these are all 0). No pane gets
/// less than its least width, nor more than its greatest: the panes that would, get exactly that, and the others share
/// what remains in the same proportion. Where the room does not hold all the least widths, the panes get them in order
/// and the last ones go short. The widths add up to room, or to 0 where room is negative, or to less where every pane
/// is held at its greatest width.
std::vector<int> SharePanes(std::span<const int> chosen, std::span<const int> least, std::span<const int> greatest,
                            int room);

}  // namespace TeskLib
