#pragma once

#include <TeskLib/platform/Wnd.h>

#include <optional>

namespace TeskLib::Platform {

/// The system's date and time picker.
class CDateTimeCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(DATETIMEPICK_CLASSW, {}, style, rect, parent, id);
    }

    std::optional<SYSTEMTIME> GetTime() const
    {
        SYSTEMTIME time{};
        return GetSafeHwnd() && Send(DTM_GETSYSTEMTIME, 0, &time) == GDT_VALID ? std::optional(time) : std::nullopt;
    }
    bool SetTime(const SYSTEMTIME& time) { return Send(DTM_SETSYSTEMTIME, GDT_VALID, &time) != 0; }
    void SetFormat(const std::wstring& format) { Send(DTM_SETFORMATW, 0, format.c_str()); }
};

}  // namespace TeskLib::Platform
