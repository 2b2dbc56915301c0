/*
 * Pairs a radio button's window, which paints the circle and content when skinned and handles
 * clicks, with the widget that holds the group and the picture. Once ReportChoice returns false,
 * neither object may be used again.
 */
#pragma once

#include "MFC/controls/ButtonMFC.h"

#include <TeskLib/RadioButton.h>

namespace TeskLib {

class RadioButtonMFC : public ButtonMFC<RadioButton> {
public:
    using ButtonMFC::ButtonMFC;

    /// The size of the circle.
    CSize BoxSize(const CDC& dc) const;

protected:
    bool IsSkinned() const override;
    void PaintSkinned(CDC& dc) override;
    void OnClicked() override;

private:
    void PaintCircle(CDC& dc, const CRect& box);
    CRect PaintContent(CDC& dc, const CRect& room);
    COLORREF CaptionColor() const;
};

class RadioButton::impl : public WidgetImpl<RadioButtonMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void UpdateColors() override { Window().UpdateSkin(); }

    void JoinRadioGroup(std::shared_ptr<GroupInfo> group) override { group_ = std::move(group); }
    const std::shared_ptr<GroupInfo>& Group() const { return group_; }

    // Asks the control each time, so there is no second copy of the state to keep in step.
    bool Checked() const { return Window().GetCheck() == BST_CHECKED; }
    void SetCheck(bool check);
    /// Emits the signals of a click that has checked the button. False when the button has gone meanwhile.
    bool ReportChoice();

    void LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture scale, int iconSize);

private:
    int FindCheckedId() const;

    // Null until JoinRadioGroup is called; shared ownership keeps the group alive as long as any
    // holder remains.
    std::shared_ptr<GroupInfo> group_;
    CBitmap picture_;
    Size sizeWithPicture_;
};

}  // namespace TeskLib
