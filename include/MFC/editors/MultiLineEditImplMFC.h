#pragma once

#include "MFC/editors/EditImplMFC.h"

#include <TeskLib/MultiLineEdit.h>

#include <optional>

namespace TeskLib {

class MultiLineEdit::impl : public Edit::impl {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    Size MinimumSize() override;
    Size MaximumSize() override;
    void PlaceInLayout(const Rect& rect) override;

    void SetStyle(flag removed, flag added);
    void SetScrollBarPolicy(ScrollBarPolicy policy);
    void SetSel(Selection selection);
    void SetAdaptiveHeight(bool adaptive);

    void OnTextChanged() override;
    void OnFocusLost() override;
    bool BeforePaste(const std::wstring&) override { return true; }
    /// The attached menu, where no event hook of the library's dialogs has shown it: in a host's own dialog.
    bool ShowOwnContextMenu(CPoint requested) override;
    void Refresh() override;

private:
    void SetFlag(flag which, bool on);
    void SetAutoScroll(DWORD style, bool on);
    void ShowBar(int bar, bool show);
    bool IsAnyLineTooWide();
    void UpdateAdaptiveHeight();
    /// In a layout, the height of the lines is both the least and the most that the field takes.
    Size LimitInLayout(Size limit) const;

    bool adaptiveHeight_ = false;
    std::optional<int> adaptedHeight_;
    ScrollBarPolicy scrollBarPolicy_ = ScrollBarPolicy::AlwaysOff;
};

}  // namespace TeskLib
