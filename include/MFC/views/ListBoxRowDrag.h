#pragma once

#include "MFC/Platform.h"
#include "MFC/platform/OleDragDrop.h"

#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

class ListBoxImpl;

/// One drag of a list's selected rows. The list is a drop target only while it lasts, so it takes no other drag.
class ListBoxRowDrag : public COleDropTarget {
public:
    explicit ListBoxRowDrag(ListBoxImpl& list) : list_(list) {}

    /// Returns when the rows have been dropped or the drag is called off.
    void Run();
    /// Shows where the rows would land.
    void DrawMark(CDC& dc);

protected:
    DWORD OnDragOver(CPoint point) override;
    void OnDragLeave() override { Mark(-1, false); }
    void OnDrop(CPoint) override { dropped_ = true; }

private:
    /// Whether the point lies at an edge that the list can scroll beyond.
    bool ScrollAt(CPoint point);
    void Mark(int row, bool asChild);

    ListBoxImpl& list_;
    int markedRow_ = -1;
    bool asChild_ = false;
    bool dropped_ = false;
    ULONGLONG lastScroll_ = 0;
};

}  // namespace TeskLib
