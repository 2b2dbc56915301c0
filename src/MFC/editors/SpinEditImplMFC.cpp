/*
 * Connects the spin edit widgets to their window and to the rules that keep their value. Create
 * makes the window first and then starts the rules with the range and value from the creation
 * data. The ideal size is measured from the texts of the range, and the two constructors at the
 * end differ in the events and the decimal character they give to their rules.
 */
#include "MFC/editors/SpinEditImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/editors/LineField.h"
#include "core/Dpi.h"

#include <TeskLib/Config.h>

namespace TeskLib {

SpinImplMFC::SpinImplMFC()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Preferred, SizePolicy::Policy::Fixed});
}

bool SpinImplMFC::Create(HWND parent)
{
    constexpr double kDefaultMaximum = 99;
    const WidgetCreateInfo info = GetCreateInfo();
    if (!Window().Create(info, parent))
        return false;
    // The rules work on the edit part, so they start only once its window exists. Missing data
    // gives a range of 0 to 99 and a value of 0.
    Rules().Start({info.minimum.value_or(0), info.maximum.value_or(kDefaultMaximum), info.value.value_or(0)});
    return true;
}

Size SpinImplMFC::IdealSize()
{
    constexpr std::size_t kMostCharacters = 18;
    constexpr int kCaretRoom = 2;
    constexpr int kButtonRoom = 20;

    int textWidth = 0;
    // The wider of the bounds sets the width, each with a space added as slack. Text beyond 18
    // characters isn't counted, so a very long bound can't stretch the widget.
    for (const std::wstring& bound : Rules().RangeTexts())
        textWidth = std::max<int>(textWidth, MeasureText((bound + L' ').substr(0, kMostCharacters)).cx);

    OwnerDialog* dialog = OwnerDialog::Around(Handle());
    return {textWidth + Scaled(kCaretRoom) + Scaled(kButtonRoom),
            LineFieldHeight(*this, dialog ? dialog->DialogImpl().Handle() : nullptr)};
}

/// Unlike other widgets, a spin edit takes the size that it is given, whatever its limits.
void SpinImplMFC::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    const CRect current = Window().GetRectInParent();
    // An unchanged rectangle causes no window message, and so no new layout or repaint.
    if (current.left == x && current.top == y && current.Size() == CSize(width, height))
        return;
    // With repainting on, the old pixels are discarded instead of copied, as border and button
    // depend on the size.
    const UINT redraw = repaint ? SWP_NOCOPYBITS : SWP_NOREDRAW;
    Window().SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | redraw);
}

SpinEdit::impl::impl()
    : rules_(Window().EditPart(),
             {.valueChanged = Emitter(&SpinEdit::valueChanged), .stepped = Emitter(&SpinEdit::stepped)})
{
}

DoubleSpinEdit::impl::impl()
    : rules_(Window().EditPart(), {.configuredDecimal = GetDecimalChar,
                                   .valueChanged = Emitter(&DoubleSpinEdit::valueChanged),
                                   .stepped = Emitter(&DoubleSpinEdit::stepped),
                                   .picaValueChanged = Emitter(&DoubleSpinEdit::picaValueChanged),
                                   .picaStepped = Emitter(&DoubleSpinEdit::picaStepped)})
{
}

}  // namespace TeskLib
