#pragma once

#include <TeskLib/ColorDlg.h>
#include <TeskLib/Export.h>
#include <TeskLib/Geometry.h>
#include <TeskLib/RGBColor.h>

#include <memory>
#include <string>

namespace TeskLib {

class CustomColorDlgMFC;

/// A modal pop-up that drops down from a control and offers a grid of 91 colours. A strip below the grid opens a
/// ColorDlg for any other colour; an optional strip above it stands for no colour. The user picks with the mouse, or
/// with the arrow keys and Enter or Space. It looks the same in every skin, and is mirrored for right-to-left reading,
/// where Left and Right still move the highlight the way they point.
class TESKLIB_API CustomColorDlg {
public:
    struct Parameters {
        std::wstring noColorText;     ///< The label of the top strip.
        std::wstring moreColorsText;  ///< The label of the bottom strip.
        std::wstring extraText;       ///< Not used.
        bool showNoColor = false;     ///< Whether there is a top strip.
    };

    /// The pop-up opens below anchor, which is in screen pixels; above or beside it where the screen lacks the room.
    /// A colour that is not in the grid, or not opaque, highlights the bottom strip. parent may be null.
    CustomColorDlg(Platform::CWnd* parent, RGBColor color, const Rect& anchor, Parameters parameters);
    CustomColorDlg(const CustomColorDlg&) = delete;
    CustomColorDlg& operator=(const CustomColorDlg&) = delete;
    /// Cancels the pop-up if it is open.
    ~CustomColorDlg();

    /// Shows the pop-up, starting from the last choice. Escape, a click outside it and a cancelled ColorDlg give Cancel
    /// and leave the choice as it was.
    ColorDlgReturnVal DoModal();

    /// Whether the last choice was the top strip. The colour is white then.
    bool TransparentColorPicked() const;

    /// The chosen colour; the initial one until the user has picked another.
    RGBColor GetRGBColor() const;

    /// These accept a text and do nothing: the look of the pop-up is fixed.
    void SetDlgStyle(std::wstring style);
    void SetMoreColorBtnStyle(std::wstring style);
    void SetNoColorBtnStyle(std::wstring style);

private:
    std::shared_ptr<CustomColorDlgMFC> window_;
};

}  // namespace TeskLib
