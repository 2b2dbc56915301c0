#include <TeskLib/platform/Button.h>

namespace TeskLib::Platform {

bool CButton::Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id)
{
    return CreateChild(WC_BUTTONW, text, style, rect, parent, id);
}

CSize CButton::GetIdealSize() const
{
    CSize size;
    Send(BCM_GETIDEALSIZE, 0, &size);
    return size;
}

}  // namespace TeskLib::Platform
