#include "MFC/platform/ColorDialog.h"

#include <TeskLib/platform/Module.h>

#include <array>

namespace TeskLib::Platform {

bool CColorDialog::DoModal(LPCCHOOKPROC hook)
{
    CHOOSECOLORW request{sizeof(request)};
    request.hwndOwner = owner_ && owner_->GetSafeHwnd() ? owner_->GetSafeHwnd() : ::GetActiveWindow();
    request.rgbResult = color_;
    request.lpCustColors = GetSavedCustomColors().data();
    request.Flags = flags_ | CC_RGBINIT | (hook ? CC_ENABLEHOOK : 0);
    request.lpfnHook = hook;

    const ActivationScope commonControls;
    if (!::ChooseColorW(&request))
        return false;
    color_ = request.rgbResult;
    return true;
}

std::span<COLORREF, CColorDialog::kCustomColorCount> CColorDialog::GetSavedCustomColors()
{
    static auto colors = [] {
        std::array<COLORREF, kCustomColorCount> white;
        white.fill(RGB(255, 255, 255));
        return white;
    }();
    return colors;
}

}  // namespace TeskLib::Platform
