#include "MFC/platform/Clipboard.h"

#include <cwchar>
#include <memory>

namespace TeskLib::Platform {

std::wstring ReadClipboardText(HWND window)
{
    if (!OpenClipboard(window))
        return {};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    const auto close = [data, text](const void*) {
        if (text)
            GlobalUnlock(data);
        CloseClipboard();
    };
    const std::unique_ptr<const void, decltype(close)> closing(&data, close);

    // Whoever wrote it need not have ended it with a null.
    return text ? std::wstring(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t))) : std::wstring();
}

}  // namespace TeskLib::Platform
