#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/FontData.h>
#include <TeskLib/RGBColor.h>

#include <string>

namespace TeskLib {

/// A text, which may hold one link, or a picture; "QLabel" in a .ui file.
///
/// Alignment, centring, word wrap, ellipsis, line spacing and colours can be set at any time. Text, font, picture and
/// border belong to the window: before there is one, setting them does nothing.
class TESKLIB_API Label : public BaseGUIObject {
public:
    class impl;

    Signal<> clicked;  ///< The embedded link was activated and left the matter to the host.

    Label();
    ~Label() override;

    /// With mnemonics, '&' underlines the character after it. Hides an embedded link.
    void SetText(const std::wstring& text, bool mnemonics = true);
    /// Shows before + link + after, with the middle part as a link that never breaks across lines, and turns word wrap
    /// on unless the ellipsis is. A click opens url; while no url has been given it emits clicked.
    void SetText(const std::wstring& before, const std::wstring& link, const std::wstring& after,
                 const std::wstring& url);
    std::wstring GetText() const;

    /// Whether a link was ever embedded. The two setters do nothing until then.
    bool HasHyperlink() const;
    void SetHyperlinkColors(RGBColor link, RGBColor visited, RGBColor hover);
    /// True makes the link emit clicked, false makes it open its URL.
    void SetbDefaultClickProcess(bool emitsClicked);

    /// The balloon that appears under the resting mouse. An empty text, or one set before the window exists, is only
    /// stored.
    void SetToolTip(const std::wstring& text);
    std::wstring GetToolTip() const;

    /// Applies the face, the size and bold, as far as they are set.
    virtual void SetFont(const FontData& font);
    /// Face, size in whole points and bold; nothing is set without the window.
    virtual FontData GetFont() const;

    /// Left and right change places when the reading direction is right to left.
    virtual void SetTextAlign(TextAlign align);
    virtual TextAlign GetTextAlign() const;

    /// Whether MoveWindow makes the label as high as its text and centres it in the room given. On at first.
    virtual void SetVCenter(bool center);
    virtual bool GetVCenter() const;

    /// Colours are 0x00BBGGRR. Until its background is set, a label shows that of its dialog.
    virtual void SetBackgroundColor(int color);
    virtual int GetBackgroundColor() const;
    virtual void SetTextColor(int color);
    virtual int GetTextColor() const;

    /// Shows a picture in place of the text; data that cannot be decoded leaves the label blank. Of an icon file, the
    /// image that suits iconSize is taken, or below 1 the one that suits the label.
    virtual void LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture mode, int iconSize = 0);
    /// The same, typed by the file's extension. A file that cannot be read changes nothing.
    virtual void LoadPicture(const std::wstring& path, ScalePicture mode, int iconSize = 0);

    /// Start a GIF from its first frame, and hold it. Every frame lasts as long as the first. False without a GIF.
    virtual bool PlayGif();
    virtual bool StopGif();

    /// Paints text at once, in the label's style. It stays until the label is next painted.
    virtual void DrawTxt(const std::wstring& text);

    /// Gives the window a thin frame, as "QFrame::Box" does, inside which the text keeps its room.
    void SetBorder();

    /// Word wrap and the ellipsis exclude each other: turning one on turns the other off.
    void SetWordWrap(bool wrap);
    void TruncateTextToEllipses(bool truncate);

    /// The distance between lines, in percent of their height; -1 or 100 for the usual one. Size hints and vertical
    /// centring take no account of it.
    void SetLineSpacing(int percent);

    /// The same as GetPlatformWindow.
    Platform::CWnd* GetWndPtr() const;
};

}  // namespace TeskLib
