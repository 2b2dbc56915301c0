/*
 * Asks an edit control to show the system's own balloon tip; a null window gives false and no
 * message is sent.
 */
#include "MFC/editors/SystemBalloonTip.h"

#include "MFC/core/BalloonIcon.h"

namespace TeskLib {

bool ShowSystemBalloonTip(HWND edit, const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    const EDITBALLOONTIP tip{sizeof tip, title.c_str(), text.c_str(), SystemBalloonIcon(icon)};
    return edit && SendMessageW(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

}  // namespace TeskLib
