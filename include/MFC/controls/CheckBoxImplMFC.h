#pragma once

#include "MFC/controls/ButtonMFC.h"

#include <TeskLib/CheckBox.h>

#include <initializer_list>
#include <optional>
#include <utility>

namespace TeskLib {

class CheckBoxMFC : public ButtonMFC<CheckBox> {
public:
    using ButtonMFC::ButtonMFC;

    int cornerRadius = GetCheckboxRadius();
    bool customColors = false;

    /// The size of the box in the theme, on dc; nothing without a theme. The theme takes long to tell, so the answer
    /// is kept until the theme changes.
    std::optional<CSize> ThemedBoxSize(HDC dc);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool IsSkinned() const override;
    void PaintSkinned(CDC& dc) override;
    void OnClicked() override;

private:
    /// The resolution of the context that it was measured on, and the size.
    std::optional<std::pair<int, std::optional<CSize>>> themedBox_;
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
