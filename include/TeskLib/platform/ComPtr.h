#pragma once

#include <TeskLib/platform/Win32.h>

#include <ole2.h>

#include <atomic>
#include <memory>
#include <tuple>
#include <utility>

namespace TeskLib::Platform {

/// Holds one reference to a COM object.
template <typename Interface>
class CComPtr {
public:
    CComPtr() = default;
    /// Adds a reference of its own; Attach takes one over.
    CComPtr(Interface* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.object_) {}
    CComPtr(CComPtr&& other) noexcept : object_(other.Detach()) {}
    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~CComPtr() { Release(); }

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    operator Interface*() const { return object_; }

    void Release() { Attach(nullptr); }
    void Attach(Interface* object)
    {
        if (Interface* old = std::exchange(object_, object))
            old->Release();
    }
    [[nodiscard]] Interface* Detach() { return std::exchange(object_, nullptr); }

    /// Releases the object and gives the address for a function that returns one through a pointer.
    Interface** Put()
    {
        Release();
        return &object_;
    }

    HRESULT CoCreateInstance(REFCLSID classId)
    {
        return ::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface),
                                  reinterpret_cast<void**>(Put()));
    }

    /// Another interface of the same object; null when it has none.
    template <typename Other>
    CComPtr<Other> As() const
    {
        CComPtr<Other> other;
        if (object_)
            object_->QueryInterface(__uuidof(Other), reinterpret_cast<void**>(other.Put()));
        return other;
    }

private:
    Interface* object_ = nullptr;
};

/// IUnknown for a class that implements the given interfaces. Make one with MakeComObject. A class whose interface
/// has a base besides IUnknown (IDispatch, say) overrides FindInterface to answer for that too.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = FindInterface(id);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual void* FindInterface(REFIID id)
    {
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        if (id == __uuidof(IUnknown))
            return static_cast<First*>(this);
        void* found = nullptr;
        ((id == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(this))) || ...);
        return found;
    }

private:
    std::atomic<ULONG> references_ = 0;
};

template <typename Object, typename... Arguments>
CComPtr<Object> MakeComObject(Arguments&&... arguments)
{
    return std::make_unique<Object>(std::forward<Arguments>(arguments)...).release();
}

/// Keeps COM and OLE usable on this thread for its lifetime, and then leaves the thread as it found it. On a thread
/// that the host has made multithreaded it changes nothing. Declare it before the COM pointers that need it.
class ComScope {
public:
    ComScope() : initialised_(SUCCEEDED(::OleInitialize(nullptr))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope()
    {
        if (initialised_)
            ::OleUninitialize();
    }

private:
    bool initialised_;
};

}  // namespace TeskLib::Platform
