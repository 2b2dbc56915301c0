#include <TeskLib/Event.h>

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

Rect MovingEvent::GetRect() const
{
    return rect ? Rect(*rect) : Rect();
}

void MovingEvent::SetRect(Rect target) const
{
    if (rect)
        *rect = {target.left, target.top, target.right, target.bottom};
}

KeyEvent::KeyEvent(Type type, Key key, Modifier modifier, const std::wstring& text, int platformKey)
    : Event(type), key(key), modifier(modifier), platformKey(platformKey), text(text)
{
    if (text.empty() && !IsSpecialKey())
        this->text = static_cast<wchar_t>(platformKey);
}

bool KeyEvent::IsSpecialKey() const
{
    using enum Key;
    const auto within = [this](Key first, Key last) { return key >= first && key <= last; };
    return key == TAB || within(RETURN, CONTROL) || key == CAPITAL || key == ESCAPE || within(PRIOR, DOWN) ||
           within(SNAPSHOT, DEL) || within(NUMPAD0, F9) || within(F11, SCROLL) || within(LMENU, RMENU);
}

}  // namespace TeskLib
