#pragma once

#include "MFC/controls/ButtonMFC.h"
#include "MFC/controls/ButtonPainter.h"

#include <TeskLib/Button.h>

namespace TeskLib {

class PushButtonMFC : public ButtonMFC<Button> {
public:
    using ButtonMFC::ButtonMFC;

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool IsSkinned() const override;
    void PaintSkinned(CDC& dc) override;
    void OnClicked() override;

    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    UINT OnGetDlgCode() override;
    void OnEnable(bool enable) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    void Paint(CDC& dc, ButtonState state, void (ButtonPainter::*paint)());
    CWnd* DialogThatOwesFocus() const;

    bool tookDefaultFocus_ = false;
    bool showMnemonic_ = false;    ///< Once shown, the underline stays.
    bool focusedByPress_ = false;  ///< A link shows no focus rectangle until the press that focused it ends.
};

}  // namespace TeskLib
