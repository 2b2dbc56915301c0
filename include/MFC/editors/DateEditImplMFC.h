#pragma once

#include "MFC/editors/DateEditMFC.h"

namespace TeskLib {

class DateEdit::impl : public WidgetImpl<DateEditMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override { Window().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME); }

    bool SetDateTime(const ZqDateTime& value);
    bool SetDateTime(const std::wstring& text);
    ZqDateTime GetDateTime() const;
    std::wstring GetDateTimeString() const;
    void SetMode(DateEditMode mode);
    DateEditMode GetMode() const { return mode_; }

    void OnUserChange(const SYSTEMTIME& time);

private:
    bool CreatePicker(DWORD style, const RECT& rect, HWND parent, UINT id);
    std::wstring Format() const;

    DateEditMode mode_ = DateEditMode::Date;
    ZqDateTime lastDateTime_;  ///< The calendar reports one choice several times.
};

}  // namespace TeskLib
