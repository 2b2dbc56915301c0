#include "MFC/core/Keys.h"

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

namespace {

/// Consecutive virtual keys whose codes in the library are consecutive too.
struct KeyRun {
    unsigned first;
    unsigned last;
    Event::Key firstKey;
};

constexpr KeyRun kKeyRuns[] = {
    {VK_BACK, VK_TAB, Event::Key::BACK},
    {VK_CLEAR, VK_RETURN, Event::Key::CLEAR},
    {VK_SHIFT, VK_KANA, Event::Key::SHIFT},
    {VK_JUNJA, VK_KANJI, Event::Key::JUNJA},
    {VK_ESCAPE, '9', Event::Key::ESCAPE},
    {'A', VK_LWIN, Event::Key::A},
    {VK_RWIN, VK_APPS, Event::Key::RWIN},
    {VK_SLEEP, VK_F24, Event::Key::SLEEP},
    {VK_NUMLOCK, VK_SCROLL, Event::Key::NUMLOCK},
    {VK_OEM_FJ_MASSHOU, VK_OEM_FJ_TOUROKU, Event::Key::OEM_FJ_MASSHOU},
    {VK_LSHIFT, VK_LAUNCH_APP2, Event::Key::LSHIFT},
    {VK_OEM_1, VK_OEM_3, Event::Key::OEM_1},
    {VK_OEM_4, VK_OEM_8, Event::Key::OEM_4},
    {VK_OEM_AX, VK_PACKET, Event::Key::OEM_AX},
};

}  // namespace

Event::Key VirtualKeyToEventKey(unsigned virtualKey)
{
    for (const KeyRun& run : kKeyRuns) {
        if (virtualKey >= run.first && virtualKey <= run.last)
            return static_cast<Event::Key>(static_cast<unsigned>(run.firstKey) + virtualKey - run.first);
    }
    return Event::Key::UNKNOWN;
}

}  // namespace TeskLib
