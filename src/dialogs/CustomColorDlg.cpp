/*
 * Wraps a modal colour pop-up: the constructor turns the arguments into platform types and creates
 * the window object, DoModal runs it, and the two getters then read the choice from it. The three
 * style setters accept their text and ignore it.
 */
#include <TeskLib/CustomColorDlg.h>

#include "MFC/dialogs/CustomColorDlgMFC.h"

#include <utility>

namespace TeskLib {

CustomColorDlg::CustomColorDlg(CWnd* parent, RGBColor color, const Rect& anchor, Parameters parameters)
    : window_(std::make_shared<CustomColorDlgMFC>(parent ? parent->GetSafeHwnd() : nullptr, color.GetPlatformColor(),
                                                  anchor.PlatformRect(), std::move(parameters)))
{
}

CustomColorDlg::~CustomColorDlg()
{
    // Ends the dialog as cancelled, whatever the earlier outcome, before this object lets go of
    // its share of the window.
    window_->EndDialog(IDCANCEL);
}

ColorDlgReturnVal CustomColorDlg::DoModal()
{
    return window_->RunModal();
}

bool CustomColorDlg::TransparentColorPicked() const
{
    return window_->TransparentPicked();
}

RGBColor CustomColorDlg::GetRGBColor() const
{
    return SkinManagerColor(window_->Color());
}

void CustomColorDlg::SetDlgStyle(std::wstring) {}

void CustomColorDlg::SetMoreColorBtnStyle(std::wstring) {}

void CustomColorDlg::SetNoColorBtnStyle(std::wstring) {}

}  // namespace TeskLib
