#pragma once

// The enumerations that several families of widgets share.

namespace TeskLib {

/// The format of a picture.
enum class ImageTypes { Unknown = 0, Bmp = 1, Gif = 2, Jpg = 3, Png = 4, Ico = 6, Cur = 7 };

/// How a picture is brought to its target rectangle.
enum class ScalePicture {
    ByScaleFactor = 0,  ///< Multiplied by the screen's scale factor.
    None = 1,           ///< Left as it is.
    FitWidth = 2,       ///< The target's width, keeping the aspect ratio.
    FitHeight = 3,      ///< The target's height, keeping the aspect ratio.
    Stretch = 4,        ///< The target's width and height.
    Auto = 5,           ///< As ByScaleFactor, and the one mode that also scales an animated picture in that way.
};

/// The colour depth of item pictures; each value is the number of bits.
enum class BitmapType { Color4 = 4, Color8 = 8, Color16 = 16, Color24 = 24, Color32 = 32 };

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

enum class CheckBoxStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };

/// The shapes of the system's mouse cursors.
enum class CursorTypes {
    Default = 0,
    Arrow = 1,
    Wait = 2,
    IBeam = 3,
    Cross = 4,
    UpArrow = 5,
    Size = 6,
    Icon = 7,  ///< Shown as the arrow.
    SizeNWSE = 8,
    SizeNESW = 9,
    SizeWE = 10,
    SizeNS = 11,
    SizeAll = 12,
    No = 13,
    Hand = 14,
};

enum class BalloonTipIconType { None = 0, Info = 1, Warning = 2, Error = 3 };

enum class ReadingDirection { LeftToRight = 0, RightToLeft = 1 };

}  // namespace TeskLib
