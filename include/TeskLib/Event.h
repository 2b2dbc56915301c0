#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/Geometry.h>

#include <string>
#include <utility>
#include <vector>

namespace TeskLib {

/// What happened to a widget's window. An event procedure reads GetType and then uses static_cast to reach the
/// matching class. The event lives only for the call.
class Event {
public:
    enum class Type {
        Timer = 1,                ///< TimerEvent
        MouseButtonPress = 2,     ///< MouseEvent, for the left and the right button
        MouseButtonRelease = 3,   ///< MouseEvent, for the left and the right button
        MouseButtonDblClick = 4,  ///< MouseEvent, for the left button
        MouseMove = 5,            ///< MouseEvent
        KeyPress = 6,             ///< KeyEvent
        KeyRelease = 7,           ///< KeyEvent
        FocusIn = 8,              ///< FocusEvent
        FocusOut = 9,             ///< FocusEvent
        MouseLeave = 11,
        Paint = 12,
        Resize = 14,
        Show = 17,
        Hide = 18,
        WindowActivate = 24,
        WindowDeactivate = 25,
        MouseWheel = 31,
        ApplicationPaletteChange = 38,
        Drop = 63,
        LayoutsUpdated = 77,
        ContextMenu = 82,
        MouseHover = 127,  ///< MouseEvent, sent only after BaseGUIObject::SetTrackMouseEvent
        DpiChange = 1001,
        Moving = 1002,
        PostPaint = 2000,
    };

    /// A set of modifier keys.
    enum class Modifier : unsigned {
        NoModifier = 0,
        ShiftModifier = 0x2000000,
        ControlModifier = 0x4000000,
        AltModifier = 0x8000000,
    };

    /// The bits of a set of mouse buttons.
    static constexpr unsigned kLeftButton = 1;
    static constexpr unsigned kRightButton = 2;
    static constexpr unsigned kMiddleButton = 4;
    static constexpr unsigned kFirstExtraButton = 8;
    static constexpr unsigned kSecondExtraButton = 16;

    /// Keys, named as the system's virtual keys are. DEL stands for DELETE, which is a macro of windows.h.
    enum class Key {
        // clang-format off
        UNKNOWN = 0,
        BACK = 1, TAB, CLEAR, RETURN, SHIFT, CONTROL, MENU, PAUSE, CAPITAL, KANA,
        JUNJA = 12, FINAL, KANJI,
        ESCAPE = 17, CONVERT, NONCONVERT, ACCEPT, MODECHANGE, SPACE,
        PRIOR = 23, NEXT, END, HOME, LEFT, UP, RIGHT, DOWN, SELECT, PRINT, EXECUTE, SNAPSHOT, INSERT, DEL, HELP,
        DIGIT0 = 38, DIGIT1, DIGIT2, DIGIT3, DIGIT4, DIGIT5, DIGIT6, DIGIT7, DIGIT8, DIGIT9,
        A = 48, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        LWIN = 74, RWIN = LWIN, APPS, SLEEP,
        NUMPAD0 = 77, NUMPAD1, NUMPAD2, NUMPAD3, NUMPAD4, NUMPAD5, NUMPAD6, NUMPAD7, NUMPAD8, NUMPAD9,
        MULTIPLY = 87, ADD, SEPARATOR, SUBTRACT, DECIMAL, DIVIDE,
        F1 = 93, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
        F13 = 105, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24,
        NUMLOCK = 117, SCROLL, OEM_FJ_MASSHOU, OEM_FJ_TOUROKU,
        LSHIFT = 121, RSHIFT, LCONTROL, RCONTROL, LMENU, RMENU,
        BROWSER_BACK = 127, BROWSER_FORWARD, BROWSER_REFRESH, BROWSER_STOP, BROWSER_SEARCH, BROWSER_FAVORITES,
        BROWSER_HOME = 133, VOLUME_MUTE, VOLUME_DOWN, VOLUME_UP,
        MEDIA_NEXT_TRACK = 137, MEDIA_PREV_TRACK, MEDIA_STOP, MEDIA_PLAY_PAUSE,
        LAUNCH_MAIL = 141, LAUNCH_MEDIA_SELECT, LAUNCH_APP1, LAUNCH_APP2,
        OEM_1 = 145, OEM_PLUS, OEM_COMMA, OEM_MINUS, OEM_PERIOD, OEM_2, OEM_3, OEM_4, OEM_5, OEM_6, OEM_7, OEM_8,
        OEM_AX = 157, OEM_102, ICO_HELP, ICO_00, PROCESSKEY, ICO_CLEAR, PACKET,
        // clang-format on
    };

    explicit Event(Type type) : type_(type) {}

    Type GetType() const { return type_; }

private:
    Type type_;
};

constexpr Event::Modifier operator|(Event::Modifier first, Event::Modifier second)
{
    return static_cast<Event::Modifier>(static_cast<unsigned>(first) | static_cast<unsigned>(second));
}

constexpr Event::Modifier operator&(Event::Modifier first, Event::Modifier second)
{
    return static_cast<Event::Modifier>(static_cast<unsigned>(first) & static_cast<unsigned>(second));
}

constexpr Event::Modifier& operator|=(Event::Modifier& modifiers, Event::Modifier more)
{
    return modifiers = modifiers | more;
}

/// The window is about to paint. A procedure that answers true paints, and validates, the window itself.
struct PaintEvent : Event {
    PaintEvent() : Event(Type::Paint) {}
};

/// The window, or one inside it, has been asked to paint.
struct PostPaintEvent : Event {
    PostPaintEvent() : Event(Type::PostPaint) {}
};

/// A pending layout request has been handled.
struct LayoutsUpdatedEvent : Event {
    LayoutsUpdatedEvent() : Event(Type::LayoutsUpdated) {}
};

struct ShowEvent : Event {
    ShowEvent() : Event(Type::Show) {}
};

struct HideEvent : Event {
    HideEvent() : Event(Type::Hide) {}
};

/// Sent only after BaseGUIObject::SetTrackMouseEvent.
struct MouseLeaveEvent : Event {
    MouseLeaveEvent() : Event(Type::MouseLeave) {}
};

struct WindowActivateEvent : Event {
    WindowActivateEvent() : Event(Type::WindowActivate) {}
};

struct WindowDeactivateEvent : Event {
    WindowDeactivateEvent() : Event(Type::WindowDeactivate) {}
};

/// The user asks for a context menu. Answering true keeps the attached menu closed.
struct ContextMenuEvent : Event {
    ContextMenuEvent() : Event(Type::ContextMenu) {}
};

/// For the host's own use; the library never sends it.
struct ApplicationPaletteChangeEvent : Event {
    ApplicationPaletteChangeEvent() : Event(Type::ApplicationPaletteChange) {}
};

struct FocusEvent : Event {
    /// type is FocusIn or FocusOut.
    explicit FocusEvent(Type type) : Event(type) {}

    bool GotFocus() const { return GetType() == Type::FocusIn; }
    bool LostFocus() const { return GetType() == Type::FocusOut; }
};

struct TimerEvent : Event {
    explicit TimerEvent(int id) : Event(Type::Timer), id(id) {}

    /// The id that was given to BaseGUIObject::SetTimer.
    int TimerId() const { return id; }

    int id;
};

struct DpiChangeEvent : Event {
    explicit DpiChangeEvent(int dpi) : Event(Type::DpiChange), dpi(dpi) {}

    /// The window's new vertical resolution, in dots per inch.
    int GetCurDpi() const { return dpi; }

    int dpi;
};

/// The client area changed its size, in device pixels.
struct ResizeEvent : Event {
    ResizeEvent(const Size& oldSize, const Size& newSize) : Event(Type::Resize), oldSize(oldSize), newSize(newSize) {}

    const Size& OldSize() const { return oldSize; }
    const Size& NewSize() const { return newSize; }

    Size oldSize;
    Size newSize;
};

/// The user is dragging the window.
struct MovingEvent : Event {
    explicit MovingEvent(tagRECT* rect) : Event(Type::Moving), rect(rect) {}

    /// Where the window is about to go, in screen pixels.
    TESKLIB_API Rect GetRect() const;
    /// Sends the window somewhere else.
    TESKLIB_API void SetRect(Rect target) const;

    tagRECT* rect;  ///< The rectangle of the window message itself.
};

struct MouseEvent : Event {
    MouseEvent(Type type, const Point& pos, unsigned buttons, unsigned modifiers)
        : Event(type), pos(pos), buttons(buttons), modifiers(modifiers)
    {
    }

    /// The cursor's position in the client area.
    int GetX() const { return pos.x; }
    int GetY() const { return pos.y; }
    /// The buttons that are down after the event: kLeftButton and its kind.
    unsigned GetButtons() const { return buttons; }
    /// The bits of ShiftModifier and ControlModifier.
    unsigned GetModifiers() const { return modifiers; }

    Point pos;
    unsigned buttons;
    unsigned modifiers;
};

struct MouseWheelEvent : Event {
    MouseWheelEvent(short delta, Point pos, unsigned buttons, unsigned modifiers)
        : Event(Type::MouseWheel), delta(delta), pos(pos), buttons(buttons), modifiers(modifiers)
    {
    }

    /// 120 for each notch away from the user.
    short GetDelta() const { return delta; }
    /// The cursor's position on the screen.
    Point GetPos() const { return pos; }
    /// As in MouseEvent.
    unsigned GetButtons() const { return buttons; }
    unsigned GetModifiers() const { return modifiers; }

    short delta;
    Point pos;
    unsigned buttons;
    unsigned modifiers;
};

struct KeyEvent : Event {
    /// An empty text is replaced by the one character platformKey, unless the key is special.
    TESKLIB_API KeyEvent(Type type, Key key, Modifier modifier, const std::wstring& text, int platformKey);

    Key GetKey() const { return key; }
    Modifier GetModifier() const { return modifier; }
    /// The virtual-key code, or the character's code when the event reports a typed character.
    int GetKeyOrigPlatform() const { return platformKey; }
    /// The typed character. For a key that types none it is platformKey as a character: see CorrectedText.
    const std::wstring& GetText() const { return text; }

    /// Whether this is a navigation, editing, lock, numeric-pad or function key (but not F10), or Shift or Control.
    TESKLIB_API bool IsSpecialKey() const;
    /// candidate, or nothing for a special key. Meant to be called as CorrectedText(GetText()).
    std::wstring CorrectedText(const std::wstring& candidate) const { return IsSpecialKey() ? L"" : candidate; }

    Key key;
    Modifier modifier;
    int platformKey;
    std::wstring text;
};

/// Files were dropped on a widget that accepts drops.
struct DropEvent : Event {
    DropEvent(Point pos, std::vector<std::wstring> paths, Type type = Type::Drop)
        : Event(type), pos(pos), paths(std::move(paths))
    {
    }

    /// Where they were dropped, in the client area.
    Point GetPosition() const { return pos; }
    std::vector<std::wstring> GetFilePaths() const { return paths; }

    Point pos;
    std::vector<std::wstring> paths;
};

}  // namespace TeskLib
