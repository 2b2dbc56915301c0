#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/ComPtr.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace TeskLib {

/// What TeskLibUtils::MakeAccessible shows to assistive technology: a window's standard accessible object, with names
/// where that has none, and with the value of a date picker readable and writable as text.
class TESKLIB_API TeskLibUtils::CAccWrapper final : public Platform::ComObject<IAccessible> {
public:
    /// names holds the name of child 1 first. When there are any, name is not used.
    CAccWrapper(IAccessible* standard, HWND window, std::wstring name, std::vector<std::wstring> names);

    /// The standard name unless that is blank, else the given one.
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    /// Changes nothing and returns S_FALSE.
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;

    /// A date picker is a text whose value is a date in the user's locale; E_INVALIDARG for one that it refuses.
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

    /// These are the standard object's.
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(long* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* focus) override;
    STDMETHODIMP get_accSelection(VARIANT* selection) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accSelect(long flags, VARIANT child) override;
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(long x, long y, VARIANT* hit) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;

    /// There is no late binding.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    void* FindInterface(REFIID id) override;

    template <typename Method, typename... Arguments>
    HRESULT Forward(Method method, Arguments... arguments)
    {
        return standard_ ? (standard_.Get()->*method)(arguments...) : E_POINTER;
    }

    const std::wstring* FindGivenName(const VARIANT& child) const;
    bool IsDatePicker() const;

    Platform::CComPtr<IAccessible> standard_;
    HWND window_;
    std::wstring name_;
    std::vector<std::wstring> names_;
};

}  // namespace TeskLib
