#include "MFC/editors/LineField.h"

#include "core/Dpi.h"

namespace TeskLib {

Size LineFieldSize(BaseImplMFC& field, int characters, int extraWidth)
{
    // The system's own measure: a line of text is 8 dialog units high, and an edit 14.
    constexpr int kLineUnits = 8;
    constexpr int kEditUnits = 14;
    constexpr int kFrameWidth = 4;

    const CWnd* dialog = field.Owner() ? field.Owner()->GetTopLevelDlg() : nullptr;
    CRect line(0, 0, 0, kLineUnits);
    if (!field.Handle() || !dialog || !dialog->GetSafeHwnd() || !MapDialogRect(dialog->GetSafeHwnd(), &line))
        return field.MinimumSize();

    const CSize character = field.MeasureText(L"x");
    const int padding = 2 * Scaled(2);
    const Size size(characters * character.cx + extraWidth + padding + kFrameWidth,
                    std::max<int>(character.cy + padding, line.Height() * kEditUnits / kLineUnits));
    return size.GetInflated(field.MinimumSize());
}

}  // namespace TeskLib
