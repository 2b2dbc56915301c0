#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/platform/Win32.h>

#include <string>

namespace TeskLib::Platform {

/// The module that holds the library's code.
TESKLIB_API HINSTANCE AfxGetInstanceHandle();

/// The path of a module, however long; that of the executable for null. Empty on failure.
TESKLIB_API std::wstring GetModulePath(HMODULE module);

/// While it lives, the library's manifest is in force on this thread: window classes and system dialogs are those of
/// common controls 6, also in a host that has no manifest. Hold one wherever a window is made or a class is looked up.
class TESKLIB_API ActivationScope {
public:
    ActivationScope() noexcept;
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

}  // namespace TeskLib::Platform
