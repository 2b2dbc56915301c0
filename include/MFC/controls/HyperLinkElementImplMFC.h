#pragma once

#include "MFC/controls/HyperLinkElementMFC.h"

#include <TeskLib/HyperLinkElement.h>

namespace TeskLib {

class HyperLinkElementImpl : public WidgetImpl<HyperLinkElementMFC> {
public:
    HyperLinkElementImpl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void UpdateColors() override;

    /// Gives the address to the control too.
    void SetURL(const std::wstring& address);
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return text_; }
    /// The caption, or the control's address when there is none.
    std::wstring ShownText() const;
    void SetColors(const RGBColor& link, const RGBColor& visited, const RGBColor& hover);

    /// The label that the link is embedded in, or null.
    BaseImplMFC* ParentLabel() const;

    /// Both may destroy the widget.
    void EmitClicked();
    static void Open(std::wstring address);

    /// What a click opens.
    std::wstring url;
    bool emitsClicked = true;

private:
    std::wstring text_;
};

}  // namespace TeskLib
