#pragma once

#include "support/DialogTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TeskLib::Testing {

/// The window that a layout places for the widget: the frame that a view draws its scroll bars in, or else its own.
inline HWND PlacedWindow(const BaseGUIObject& widget)
{
    const HWND window = HandleOf(widget);
    const HWND clip = GetParent(window);
    const HWND frame = clip ? GetParent(clip) : nullptr;
    return frame && TextOf(frame) == L"CustomScrollBarFrame" ? frame : window;
}

/// Fails where one of the named widgets that can be seen has less room than its MinimumIdealSize, lies over another of
/// them, or lies outside the dialog's client area.
inline void ExpectRoomForEach(const TestDialog& dialog, const std::vector<std::wstring>& names)
{
    CRect client = ClientRectOf(dialog);
    MapWindowPoints(dialog.GetHandle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    std::vector<std::pair<std::wstring, CRect>> placed;
    for (const std::wstring& name : names) {
        const auto widget = dialog.Find(name);
        if (!IsWindowVisible(HandleOf(widget)))
            continue;
        const CRect rect = ScreenRectOf(PlacedWindow(*widget));
        const Size needed = widget->MinimumIdealSize();
        EXPECT_GE(rect.Width(), needed.width) << name;
        EXPECT_GE(rect.Height(), needed.height) << name;
        EXPECT_EQ(rect & client, rect) << name << " lies outside the dialog";
        for (const auto& [other, otherRect] : placed)
            EXPECT_TRUE((rect & otherRect).IsRectEmpty()) << name << " lies over " << other;
        placed.emplace_back(name, rect);
    }
}

/// Runs expectRoom on the dialog as it opened, and again once the user has shrunk it as far as it goes.
inline void AsDrawnAndShrunk(const TestDialog& dialog, const std::function<void()>& expectRoom)
{
    {
        SCOPED_TRACE("as drawn");
        expectRoom();
    }
    const int drawnWidth = ClientRectOf(dialog).Width();
    ShrinkByTheCorner(dialog);
    SCOPED_TRACE("shrunk");
    EXPECT_LT(ClientRectOf(dialog).Width(), drawnWidth);
    expectRoom();
}

}  // namespace TeskLib::Testing
