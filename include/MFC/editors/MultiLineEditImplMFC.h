#pragma once

#include "MFC/editors/EditImplMFC.h"

#include <TeskLib/MultiLineEdit.h>

namespace TeskLib {

class MultiLineEdit::impl : public Edit::impl {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;

    void SetStyle(flag removed, flag added);
    void SetScrollBarPolicy(ScrollBarPolicy policy);
    void SetSel(Selection selection);
    void SetAdaptiveHeight(bool adaptive);

    void OnTextChanged() override;
    void OnFocusLost() override;
    bool BeforePaste(const std::wstring&) override { return true; }
    bool ShowOwnContextMenu() override { return false; }
    void Refresh() override;

private:
    void SetFlag(flag which, bool on);
    void SetAutoScroll(DWORD style, bool on);
    void ShowBar(int bar, bool show);
    bool IsAnyLineTooWide();
    void UpdateAdaptiveHeight();

    bool adaptiveHeight_ = false;
    ScrollBarPolicy scrollBarPolicy_ = ScrollBarPolicy::AlwaysOff;
};

}  // namespace TeskLib
