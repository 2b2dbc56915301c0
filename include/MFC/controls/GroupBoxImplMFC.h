#pragma once

#include "MFC/controls/GroupBoxMFC.h"

#include <unordered_set>

namespace TeskLib {

/// The widgets in a group box are its children in the widget tree, but their windows are siblings of its own.
class GroupBox::impl : public WidgetImpl<GroupBoxMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    void Show(bool show, bool updateLayout) override;
    Size MinimumIdealSize() override;
    Rect GetContentsRect() override;
    void OnColorChanged() override;
    void OnChildShown(BaseGUIObject& child) override;
    void UpdateColors() override;

    void SetText(const std::wstring& caption);
    void SetColors(COLORREF frame, COLORREF text);

private:
    void MakeRoomForCaption();

    /// The children that the box hid along with itself, and so gives back when it is shown. They are only compared,
    /// never followed, so a child that has gone since does no harm.
    std::unordered_set<const BaseGUIObject*> hiddenWithBox_;
    bool showingChildren_ = false;
};

}  // namespace TeskLib
