#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/RGBColor.h>

#include <string>

namespace TeskLib {

/// A line of text that can be clicked; "HyperLinkElement" in a .ui file. Its window is only as large as the text, at
/// the left of the room it is given and centred vertically.
class TESKLIB_API HyperLinkElement : public BaseGUIObject {
public:
    Signal<> clicked;  ///< A click or Enter, unless SetbDefaultClickProcess(false) was called.

    HyperLinkElement();
    ~HyperLinkElement() override;

    /// What a click and Enter open. It goes to the shell as it is, so it may name a program: pass nothing that you
    /// distrust.
    void SetURL(const std::wstring& url);
    std::wstring GetURL() const;

    /// Every '&' is left out when the text is drawn. A link without text shows its URL. A link that was given none
    /// takes the first text that SetText replaces in its place, to show and to open on Enter; a click opens only the
    /// URL.
    void SetText(const std::wstring& text);
    /// The text last given to SetText.
    std::wstring GetText() const;

    /// True, as at first, makes the link emit clicked; false makes it open its URL.
    void SetbDefaultClickProcess(bool emitsClicked);

    /// The colours of the text: at rest, once visited, and under the mouse.
    void SetColors(RGBColor link, RGBColor visited, RGBColor hover);
    RGBColor GetLinkColor() const;
    RGBColor GetVisitedColor() const;
    RGBColor GetHoverColor() const;

    /// A click marks the link as visited.
    void SetVisited(bool visited);
    bool GetVisited() const;

    /// On at first.
    void SetUnderline(bool underline);
    bool GetUnderline() const;
};

}  // namespace TeskLib
