#pragma once

// Real input, as from a mouse and a keyboard. Each function returns when its input has been handled and the thread is
// idle. Input that starts a modal loop, or holds a button down over a control that tracks it in a loop, goes in Drive.

#include "support/Window.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace TeskLib::Testing {

enum class MouseButton { Left, Right, Middle };

void MoveMouse(Spot to);
/// Moves the cursor to the screen's far corner.
void MoveMouseAway();
void MouseDown(Spot at, MouseButton button = MouseButton::Left);
/// Releases the button where the cursor is.
void MouseUp(MouseButton button = MouseButton::Left);

/// However soon one click follows another, the two never make a double click.
void Click(Spot at, MouseButton button = MouseButton::Left);
void RightClick(Spot at);
/// Right-clicks and says whether that opened a menu, which it then closes with Escape.
bool RightClickOpensMenu(Spot at);
/// Gives the input and returns where on the screen the menu lies that it opened, then closes that with Escape; empty
/// when it opened none.
CRect MenuOpenedBy(const std::function<void()>& input);
/// Gives the input and counts the menus that open, one after another, as each is closed with Escape.
int MenusOpenedBy(const std::function<void()>& input);
void DoubleClick(Spot at);
/// Presses, moves in several steps, and releases.
void Drag(Spot from, Spot to, MouseButton button = MouseButton::Left);
/// Drags the lower right corner of a window's frame towards its upper left one, as far as the window lets it. A window
/// whose corner lies beyond the screen is first moved to the screen's upper left corner, and made to fit the screen.
void ShrinkByTheCorner(WindowRef window);
/// Positive notches turn the wheel away from the user, which scrolls up.
void Wheel(Spot at, int notches);

/// Keys are virtual-key codes: VK_TAB, 'A'.
void KeyDown(int key);
void KeyUp(int key);
void Press(int key);
/// Presses the keys in order and releases them in reverse: Press({VK_CONTROL, 'A'}).
void Press(std::initializer_list<int> chord);
/// Types with the keys of the keyboard layout, and as Unicode input what it has no key for.
void Type(std::wstring_view text);

/// Holds a key down while it lives, as for a Ctrl+click.
class HeldKey {
public:
    explicit HeldKey(int key) : key_(key) { KeyDown(key); }
    ~HeldKey() { KeyUp(key_); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    int key_;
};

/// Releases whatever is held, moves the cursor away and empties the clipboard: the next test may share this desktop.
void ResetDesktop();

void SetClipboardText(const std::wstring& text);
std::wstring ClipboardText();

}  // namespace TeskLib::Testing
