#pragma once

#include <TeskLib/platform/Win32.h>

#include <ole2.h>
#include <shellapi.h>
#include <uxtheme.h>

#include <utility>

namespace TeskLib::Platform {

/// The one owner of a system handle, which it gives to Closer when it ends. It converts to the handle, so it can be
/// passed to the system and tested as it is.
template <typename Handle, typename Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    operator Handle() const noexcept { return handle_; }

    /// Closes the present handle and owns the given one instead.
    void Reset(Handle handle = {}) noexcept
    {
        if (const Handle old = std::exchange(handle_, handle); old && old != handle)
            Closer{}(old);
    }

    /// Hands the handle, and the duty to close it, to the caller.
    [[nodiscard]] Handle Detach() noexcept { return std::exchange(handle_, Handle{}); }

    /// Closes the present handle and gives the address for a function that returns one through a pointer.
    Handle* Put() noexcept
    {
        Reset();
        return &handle_;
    }

private:
    Handle handle_{};
};

// The address of an imported function is no constant, so the closers cannot be function pointers.
namespace Closers {
struct GdiObject {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DeviceContext {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
};
struct Icon {
    void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
struct Cursor {
    void operator()(HCURSOR cursor) const { ::DestroyCursor(cursor); }
};
struct Theme {
    void operator()(HTHEME theme) const { ::CloseThemeData(theme); }
};
struct Hook {
    void operator()(HHOOK hook) const { ::UnhookWindowsHookEx(hook); }
};
struct Menu {
    void operator()(HMENU menu) const { ::DestroyMenu(menu); }
};
struct ImageList {
    void operator()(HIMAGELIST list) const { ::ImageList_Destroy(list); }
};
struct GlobalMemory {
    void operator()(HGLOBAL memory) const { ::GlobalFree(memory); }
};
struct TaskMemory {
    void operator()(void* memory) const { ::CoTaskMemFree(memory); }
};
struct Bstr {
    void operator()(BSTR text) const { ::SysFreeString(text); }
};
struct Library {
    void operator()(HMODULE library) const { ::FreeLibrary(library); }
};
struct Kernel {
    void operator()(HANDLE handle) const
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
};
}  // namespace Closers

template <typename Handle>
using UniqueGdiObject = UniqueHandle<Handle, Closers::GdiObject>;
using UniqueDC = UniqueHandle<HDC, Closers::DeviceContext>;
using UniqueIcon = UniqueHandle<HICON, Closers::Icon>;
using UniqueCursor = UniqueHandle<HCURSOR, Closers::Cursor>;
using UniqueTheme = UniqueHandle<HTHEME, Closers::Theme>;
using UniqueHook = UniqueHandle<HHOOK, Closers::Hook>;
using UniqueMenu = UniqueHandle<HMENU, Closers::Menu>;
using UniqueImageList = UniqueHandle<HIMAGELIST, Closers::ImageList>;
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, Closers::GlobalMemory>;
using UniqueBstr = UniqueHandle<BSTR, Closers::Bstr>;
using UniqueLibrary = UniqueHandle<HMODULE, Closers::Library>;
/// A file that failed to open is INVALID_HANDLE_VALUE, which does not test false.
using UniqueKernelHandle = UniqueHandle<HANDLE, Closers::Kernel>;
/// Memory that COM or the shell allocated for the caller, such as UniqueTaskMemory<PWSTR>.
template <typename Pointer>
using UniqueTaskMemory = UniqueHandle<Pointer, Closers::TaskMemory>;

/// Keeps a block of global memory locked for a scope.
template <typename Element>
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(static_cast<Element*>(::GlobalLock(memory))) {}
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    ~GlobalLockGuard()
    {
        if (data_)
            ::GlobalUnlock(memory_);
    }

    /// Null when the block could not be locked.
    Element* Data() const { return data_; }
    /// How many whole elements the block holds.
    size_t Size() const { return data_ ? ::GlobalSize(memory_) / sizeof(Element) : 0; }

private:
    HGLOBAL memory_;
    Element* data_;
};

}  // namespace TeskLib::Platform
