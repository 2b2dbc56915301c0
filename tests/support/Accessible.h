#pragma once

#include "support/Window.h"

#include <TeskLib/platform/ComPtr.h>
#include <TeskLib/platform/Handles.h>

#include <oleacc.h>

#include <string>

namespace TeskLib::Testing {

/// What a screen reader gets for the window's client area. The caller holds a ComScope.
inline Platform::CComPtr<IAccessible> AccessibleOf(WindowRef window)
{
    Platform::CComPtr<IAccessible> object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(object.Put()));
    return object;
}

inline VARIANT Child(long id = CHILDID_SELF)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

/// "(none)" when the object has no name for the child.
inline std::wstring NameOf(IAccessible* object, long child = CHILDID_SELF)
{
    Platform::UniqueBstr name;
    return object && SUCCEEDED(object->get_accName(Child(child), name.Put())) && name ? name.Get() : L"(none)";
}

}  // namespace TeskLib::Testing
