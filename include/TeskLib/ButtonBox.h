#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Export.h>
#include <TeskLib/StandardButton.h>

#include <memory>

namespace TeskLib {

class Button;

/// A row or a column of standard buttons with translated captions; "QDialogButtonBox" in a .ui file. The buttons do not
/// end the dialog by themselves: connect their signals.
class TESKLIB_API ButtonBox : public BaseGUIObject {
public:
    class impl;

    ButtonBox();
    ~ButtonBox() override;

    /// Chooses between a column and a row; takes effect when the buttons are next arranged.
    void SetOrientation(bool vertical);

    /// The button of that role; empty when the box has none.
    std::shared_ptr<Button> GetButton(StandardButton role) const;
};

}  // namespace TeskLib
