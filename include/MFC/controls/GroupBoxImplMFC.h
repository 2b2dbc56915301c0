#pragma once

#include "MFC/controls/GroupBoxMFC.h"

namespace TeskLib {

/// The widgets in a group box are its children in the widget tree, but their windows are siblings of its own.
class GroupBox::impl : public WidgetImpl<GroupBoxMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    void Show(bool show, bool updateLayout) override;
    Rect GetContentsRect() override;
    void OnColorChanged() override;
    void UpdateColors() override;

    void SetText(const std::wstring& caption);
    void SetColors(COLORREF frame, COLORREF text);

private:
    void MakeRoomForCaption();
};

}  // namespace TeskLib
