/*
 * Shows and hides a widget's balloon tip, with an icon given as a system type, as bytes in memory
 * or as a file path. The path overload reads the file and hands its bytes to the byte overload;
 * the other two go through PrepareTip, which fills balloonTip_ on first use and ensures its window
 * before Show. All three throw from CheckedWindow when the widget has no window handle.
 */
#include "MFC/core/BaseImplMFC.h"
#include "MFC/core/EditBalloonTip.h"
#include "core/Files.h"
#include "core/Numbers.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Module.h>

#include <bit>

namespace TeskLib {

namespace {

/// Makes the tip and its window where they are missing.
bool PrepareTip(std::shared_ptr<EditBalloonTip>& tip, const CWnd& owner)
{
    if (!tip)
        tip = std::make_shared<EditBalloonTip>();
    return tip->EnsureWindow(owner.GetSafeHwnd());
}

UniqueIcon LoadSystemIcon(BalloonTipIconType type)
{
    const wchar_t* name = nullptr;
    switch (type) {
    case BalloonTipIconType::Info:
        name = IDI_INFORMATION;
        break;
    case BalloonTipIconType::Warning:
        name = IDI_WARNING;
        break;
    case BalloonTipIconType::Error:
        name = IDI_ERROR;
        break;
    default:
        return {};
    }

    // Only common controls 6 have the function, and the compiler's import library does not list it.
    const ActivationScope commonControls6;
    // The activation scope must already be in force here, since it decides which version of the
    // library gets loaded.
    const UniqueLibrary library(::LoadLibraryW(L"comctl32.dll"));
    const auto load =
        std::bit_cast<decltype(&::LoadIconWithScaleDown)>(::GetProcAddress(library, "LoadIconWithScaleDown"));
    UniqueIcon icon;
    if (load)
        load(nullptr, name, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), icon.Put());
    // Empty when the function is missing or its call fails.
    return icon;
}

}  // namespace

bool BaseImplMFC::ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool above, bool persistent)
{
    const CWnd& window = CheckedWindow();
    if (!PrepareTip(balloonTip_, window))
        return false;
    UniqueIcon systemIcon = LoadSystemIcon(icon);
    // None also yields an empty icon, which just means a tip without one; for the other types it
    // is a failure, and nothing is shown.
    if (!systemIcon && icon != BalloonTipIconType::None)
        return false;
    // The size of a small system icon already follows the screen.
    balloonTip_->Show(window, {text, std::move(systemIcon), 1, above, persistent});
    return true;
}

bool BaseImplMFC::ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int length, bool above,
                                   bool persistent)
{
    const CWnd& window = CheckedWindow();
    if (!PrepareTip(balloonTip_, window))
        return false;
    balloonTip_->Show(window, {text, UniqueIcon(TeskLibUtils::GetIconFromBuffer(icon, length)),
                               TeskLibUtils::GetScaleFactor(), above, persistent});
    return true;
}

bool BaseImplMFC::ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool above, bool persistent)
{
    // A file that cannot be read counts as an empty one, so the byte overload gets length 0.
    const std::string file = ReadFileBytes(iconPath).value_or("");
    return ShowBalloonTipEx(text, reinterpret_cast<const unsigned char*>(file.data()), SaturatingCast<int>(file.size()),
                            above, persistent);
}

bool BaseImplMFC::HideBalloonTipEx()
{
    if (balloonTip_)
        balloonTip_->Hide();
    // Tells whether a tip exists, not whether it was on screen.
    return balloonTip_ != nullptr;
}

bool BaseImplMFC::IsBalloonTipDisplayed()
{
    return balloonTip_ && balloonTip_->IsShown();
}

}  // namespace TeskLib
