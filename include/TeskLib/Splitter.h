#pragma once

#include <TeskLib/BaseGUIObject.h>

#include <list>
#include <vector>

namespace TeskLib {

/// A row of panes, each filled by a widget, with bars between them that the user drags; "QSplitter" in a .ui file.
/// Its ideal and minimum sizes are those of its widgets side by side, with the bars between them.
///
/// The panes share the width equally until the user drags a bar or the host calls SetSizes. The widths chosen then are
/// kept through every layout pass, and when the splitter is placed at another width, by MoveWindow or by a layout, the
/// change goes to the panes in proportion to them. Neither a layout nor a drag makes a pane narrower than its widget's
/// minimum, as long as the splitter is wide enough for them all, nor wider than its widget's maximum, as long as
/// another pane can take the rest; a widget never grows past its maximum, whatever its pane's width. The pane of a
/// hidden widget takes no room and has no bar: the other panes share its width, and it gets its share back when
/// shown again. Where the host sizes the splitter's window itself, as with SetWindowPos on its handle, the widgets fill
/// their panes again as well.
class TESKLIB_API Splitter : public BaseGUIObject {
public:
    class impl;

    Splitter();
    ~Splitter() override;

    /// Appends a view, which is not owned. Create makes one pane for each, and the view's window in it; a view that is
    /// added later gets none.
    void AddView(BaseGUIObject* view);

    /// In pane order; a view that has been destroyed is null.
    std::vector<BaseGUIObject*> GetViews() const;

    /// Sets the widths of the panes, in logical units; the last pane takes what is left. A pane of fewer than 10
    /// pixels collapses, as far as its widget's minimum lets it. Surplus sizes are ignored, and so are all before the
    /// window exists.
    void SetSizes(const std::list<int>& sizes);

    /// Sets the width of the bars in pixels, and shows the splitter.
    void SetHandleWidth(int width);

    /// Whether the panes follow a bar while it is dragged. By default they change when it is released.
    bool DynamicResizing() const;
    void SetDynamicResizing(bool dynamic);
};

}  // namespace TeskLib
