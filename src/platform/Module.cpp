#include <TeskLib/platform/Module.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name

namespace TeskLib::Platform {

HINSTANCE AfxGetInstanceHandle()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetModulePath(HMODULE module)
{
    // A path that does not fit is cut and fills the buffer.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        path.resize(::GetModuleFileNameW(module, path.data(), capacity));
        if (path.size() < capacity)
            return path;
    }
}

}  // namespace TeskLib::Platform
