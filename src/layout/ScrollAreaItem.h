#pragma once

#include "layout/LayoutItem.h"

#include <memory>

namespace TeskLib {

/// Stands in a layout for what a scroll area holds, which takes the area's place while the dialog scrolls instead. It
/// measures as its content does, except while OutsideScrollAreas is in force: then it asks for the area's own least
/// size, which is the one that the document gives the area or else a small one, and has no height for width.
class ScrollAreaItem final : public LayoutItem {
public:
    /// A length of least that is 0 is not given.
    ScrollAreaItem(std::unique_ptr<LayoutItem> content, Size least);

    Size SizeHint() override { return content_->SizeHint(); }
    Size MinimumSize() override;
    Size MaximumSize() override;
    Orientation ExpandingDirections() override { return content_->ExpandingDirections(); }
    void SetGeometry(const Rect& rect) override { content_->SetGeometry(rect); }
    Rect GetGeometry() const override { return content_->GetGeometry(); }
    bool IsEmpty() const override { return content_->IsEmpty(); }
    void Invalidate(bool update) override { content_->Invalidate(update); }
    BaseGUIObject* GetWidget() const override { return content_->GetWidget(); }
    Layout* GetLayout() override { return content_->GetLayout(); }
    SpacerItem* GetSpacerItem() override { return content_->GetSpacerItem(); }
    bool HasHeightForWidth() override;
    int HeightForWidth(int width) override;

private:
    std::unique_ptr<LayoutItem> content_;
    Size least_;
};

}  // namespace TeskLib
