/*
 * Wraps the system's colour dialog, opened in full, and keeps it in a shared pointer so that
 * GetColor can read the choice after DoModal.
 */
#include <TeskLib/ColorDlg.h>

#include "MFC/Platform.h"
#include "MFC/dialogs/ArabicColorDialog.h"
#include "MFC/platform/ColorDialog.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"

#include <TeskLib/Config.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

ColorDlg::ColorDlg() : ColorDlg(0, nullptr) {}

ColorDlg::ColorDlg(unsigned int color, CWnd* parent)
    : dialog_(std::make_shared<CColorDialog>(Opaque(color), CC_FULLOPEN, parent))
{
}

ColorDlg::~ColorDlg() = default;

ColorDlgReturnVal ColorDlg::DoModal()
{
    // The hook needs both an Arabic language name and a right-to-left layout.
    const bool arabic = GetCurrentLanguage().find(L"ar") != std::wstring::npos && IsRightToLeft();
    // The host may destroy this object from inside the modal loop.
    const auto dialog = dialog_;
    return dialog->DoModal(arabic ? ColorDialogHookProc : nullptr) ? ColorDlgReturnVal::OK : ColorDlgReturnVal::Cancel;
}

unsigned int ColorDlg::GetColor() const
{
    return dialog_->GetColor();
}

std::list<unsigned int> ColorDlg::GetSavedCustomColors() const
{
    // Read from the class, not from dialog_, so the list does not depend on this object; it is a
    // copy.
    const auto colors = CColorDialog::GetSavedCustomColors();
    return {colors.begin(), colors.end()};
}

}  // namespace TeskLib
