#pragma once

#include "MFC/editors/RichEditMFC.h"

namespace TeskLib {

class RichEdit::impl : public WidgetImpl<RichEditMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override { Window().ApplyColors(); }
    bool IsTextInput() const override { return true; }

    void SetText(const std::wstring& text);
    void SetStyle(flag removed, flag added);
    Selection GetSel();
    void SetSel(Selection selection);
    CharFormat_ GetSelectionCharFormat();
    void SetSelectionCharFormat(const CharFormat_& format);

    void OnTextChanged();

private:
    void SetFlag(flag which, bool on);

    bool settingText_ = false;
};

}  // namespace TeskLib
