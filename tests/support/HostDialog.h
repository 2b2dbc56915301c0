#pragma once

#include "support/Input.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace TeskLib::Testing {

/// Runs a modal dialog of the host's own, with a procedure of its own and the system's dialog loop, as DialogBox
/// does, while the user acts as in Drive; returns the id that ended it.
///
/// The dialog holds an OK button, which is its default one, and a Cancel button; each ends it with its id (IDOK,
/// IDCANCEL), as do Enter and Escape. setUp runs when the dialog initialises, and whatever it makes there follows the
/// two buttons in the tab order.
///
///     RunHostDialog([&](HWND dialog) { list.Create(dialog); }, [&] { Press(VK_ESCAPE); });
int RunHostDialog(const std::function<void(HWND dialog)>& setUp, const std::function<void()>& user);

/// Makes the window of a widget of the host's own in parent, width x height pixels at (10, 10).
template <typename Widget>
void CreateOwnWidget(Widget& widget, HWND parent, int width, int height)
{
    ASSERT_TRUE(widget.Create(parent));
    widget.MoveWindow(10, 10, width, height);
}

/// Runs a host's dialog once for Enter and once for Escape, each time with a new widget made in it by CreateOwnWidget,
/// and checks that the key, pressed after the user has acted, ends the dialog with IDOK or IDCANCEL.
template <typename Widget>
void EndHostDialogByEnterAndEscape(int width, int height, const std::function<void(Widget& widget)>& user)
{
    for (const auto& [key, id] : {std::pair(VK_RETURN, IDOK), std::pair(VK_ESCAPE, IDCANCEL)}) {
        Widget widget;
        const auto setUp = [&](HWND dialog) { CreateOwnWidget(widget, dialog, width, height); };
        const auto act = [&] {
            user(widget);
            Press(key);
        };
        EXPECT_EQ(RunHostDialog(setUp, act), id) << "ended by key " << key;
    }
}

}  // namespace TeskLib::Testing
