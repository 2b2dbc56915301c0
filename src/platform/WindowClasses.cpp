#include <TeskLib/platform/Module.h>
#include <TeskLib/platform/Wnd.h>

#include <map>
#include <string>

namespace TeskLib::Platform {

namespace {

/// The system does not unregister a library's classes when it unloads, and their procedures would dangle.
struct RegisteredClasses {
    std::map<std::wstring, HINSTANCE> modules;

    ~RegisteredClasses()
    {
        for (const auto& [name, module] : modules)
            UnregisterClassW(name.c_str(), module);
    }
} registered;

}  // namespace

bool AfxRegisterClass(const WNDCLASSW& windowClass)
{
    if (!RegisterClassW(&windowClass))
        return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    registered.modules.emplace(windowClass.lpszClassName, windowClass.hInstance);
    return true;
}

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background)
{
    const std::wstring name = L"TeskLib:" + std::to_wstring(classStyle) + L':' +
                              std::to_wstring(reinterpret_cast<UINT_PTR>(cursor)) + L':' +
                              std::to_wstring(reinterpret_cast<UINT_PTR>(background));
    const auto [entry, isNew] = registered.modules.emplace(name, AfxGetInstanceHandle());
    if (isNew) {
        AfxRegisterClass({.style = classStyle,
                          .lpfnWndProc = DefWindowProcW,
                          .hInstance = AfxGetInstanceHandle(),
                          .hCursor = cursor,
                          .hbrBackground = background,
                          .lpszClassName = name.c_str()});
    }
    return entry->first.c_str();
}

}  // namespace TeskLib::Platform
