#pragma once

#include "MFC/controls/ButtonMFC.h"

#include <TeskLib/CheckBox.h>

#include <initializer_list>

namespace TeskLib {

class CheckBoxMFC : public ButtonMFC<CheckBox> {
public:
    using ButtonMFC::ButtonMFC;

    int cornerRadius = GetCheckboxRadius();
    bool customColors = false;

protected:
    bool IsSkinned() const override;
    void PaintSkinned(CDC& dc) override;
    void OnClicked() override;
};

class CheckBox::impl : public WidgetImpl<CheckBoxMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void UpdateColors() override { Window().UpdateSkin(); }

    /// Gives the colour to those of the entries that are not locked, and keeps the box skinned from now on.
    void SetColor(std::initializer_list<Palette> entries, const SkinManagerColor& color);
    void SetBorderRadius(int radius);
};

}  // namespace TeskLib
