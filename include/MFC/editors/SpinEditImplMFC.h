#pragma once

#include "MFC/editors/SpinEditControl.h"
#include "editors/DecimalSpinRules.h"
#include "editors/IntegerSpinRules.h"

#include <TeskLib/DoubleSpinEdit.h>
#include <TeskLib/SpinEdit.h>

namespace TeskLib {

/// What the two spin edits share, which is everything but their rules and signals.
class SpinImplMFC : public WidgetImpl<SpinEditControl> {
public:
    SpinImplMFC();

    virtual SpinRules& Rules() = 0;

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void UpdateColors() override { Window().InvalidateParts(); }
    bool IsTextInput() const override { return true; }

protected:
    /// A callback for the rules that emits one of the widget's signals.
    template <typename Widget, typename... Args>
    auto Emitter(Signal<Args...> Widget::*signal)
    {
        return [this, signal](Args... args) { Emit(signal, args...); };
    }
};

class SpinEdit::impl final : public SpinImplMFC {
public:
    impl();

    IntegerSpinRules& Rules() override { return rules_; }

private:
    IntegerSpinRules rules_;
};

class DoubleSpinEdit::impl final : public SpinImplMFC {
public:
    impl();

    DecimalSpinRules& Rules() override { return rules_; }

private:
    DecimalSpinRules rules_;
};

}  // namespace TeskLib
