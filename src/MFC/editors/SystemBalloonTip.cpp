#include "MFC/editors/SystemBalloonTip.h"

namespace TeskLib {

namespace {

int SystemBalloonIcon(BalloonTipIconType icon)
{
    switch (icon) {
    case BalloonTipIconType::Info:
        return TTI_INFO;
    case BalloonTipIconType::Warning:
        return TTI_WARNING;
    case BalloonTipIconType::Error:
        return TTI_ERROR;
    default:
        return TTI_NONE;
    }
}

}  // namespace

bool ShowSystemBalloonTip(HWND edit, const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    const EDITBALLOONTIP tip{sizeof tip, title.c_str(), text.c_str(), SystemBalloonIcon(icon)};
    return edit && SendMessageW(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

}  // namespace TeskLib
