#include "MFC/platform/Clipboard.h"

#include <TeskLib/platform/Handles.h>

#include <cwchar>
#include <memory>

namespace TeskLib::Platform {

std::wstring ReadClipboardText(HWND window)
{
    if (!OpenClipboard(window))
        return {};
    const auto close = [](const void*) { CloseClipboard(); };
    const std::unique_ptr<const void, decltype(close)> closing(&window, close);
    const GlobalLockGuard<const wchar_t> text(GetClipboardData(CF_UNICODETEXT));

    // Whoever wrote it need not have ended it with a null.
    return text.Data() ? std::wstring(text.Data(), wcsnlen(text.Data(), text.Size())) : std::wstring();
}

}  // namespace TeskLib::Platform
