/*
 * Stands between accessibility clients and a window's standard IAccessible object, changing only
 * some of its answers. Names given by the host fill in where the standard object has none worth
 * reading. A date picker is presented as a text field whose value can be read and set as a date
 * string. The remaining methods hand their arguments to Forward as they are.
 */
#include <TeskLib/AccWrapper.h>

#include "MFC/Platform.h"

#include <TeskLib/platform/Dialog.h>
#include <TeskLib/platform/Handles.h>

#include <algorithm>
#include <cwctype>

namespace TeskLib {

using CAccWrapper = TeskLibUtils::CAccWrapper;

namespace {

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

bool IsBlank(BSTR text)
{
    // A null BSTR has length 0, so null and empty texts count as blank, just like one made only of
    // spaces.
    return std::all_of(text, text + ::SysStringLen(text), [](wchar_t unit) { return std::iswspace(unit); });
}

HRESULT ReturnText(const wchar_t* text, BSTR* result)
{
    *result = ::SysAllocString(text);
    return *result ? S_OK : E_OUTOFMEMORY;
}

bool SetPickerDate(HWND picker, const SYSTEMTIME& wanted)
{
    // The control reports success also for a date outside its range, which it ignores.
    SYSTEMTIME shown{};
    // The date is read back and compared to find out whether it was accepted. Only year, month and
    // day count, so a different time of day does not make the call fail.
    return ::SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&wanted)) &&
           ::SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) == GDT_VALID &&
           shown.wYear == wanted.wYear && shown.wMonth == wanted.wMonth && shown.wDay == wanted.wDay;
}

}  // namespace

CAccWrapper::CAccWrapper(IAccessible* standard, HWND window, std::wstring name, std::vector<std::wstring> names)
    : standard_(standard), window_(window), name_(std::move(name)), names_(std::move(names))
{
}

void* CAccWrapper::FindInterface(REFIID id)
{
    // IAccessible derives from IDispatch, so a request for the base interface can be met with the
    // same object.
    return ComObject::FindInterface(id == __uuidof(IDispatch) ? __uuidof(IAccessible) : id);
}

const std::wstring* CAccWrapper::FindGivenName(const VARIANT& child) const
{
    // Without a list, the single name belongs to the object itself. With one, only the children
    // are named, and their ids start at 1: of three names, child 1 gets names_[0] and child 3 gets
    // names_[2], while child 4 and the object itself get none.
    if (names_.empty())
        return IsSelf(child) ? &name_ : nullptr;
    const bool listed = child.vt == VT_I4 && child.lVal >= 1 && child.lVal <= std::ssize(names_);
    return listed ? &names_[child.lVal - 1] : nullptr;
}

bool CAccWrapper::IsDatePicker() const
{
    return HasWindowClass(window_, DATETIMEPICK_CLASSW);
}

STDMETHODIMP CAccWrapper::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    // Clients can keep the object after its window has been destroyed, so the handle is checked on
    // each request for a name.
    if (!::IsWindow(window_))
        return E_FAIL;

    const std::wstring* given = FindGivenName(child);
    if (!given || given->empty())
        return Forward(&IAccessible::get_accName, child, name);

    UniqueBstr standardName;
    // A given name is only a fallback: a standard name with any visible character wins. The given
    // one is used when the standard request fails or yields nothing but white space.
    if (FAILED(Forward(&IAccessible::get_accName, child, standardName.Put())) || IsBlank(standardName))
        return ReturnText(given->c_str(), name);
    *name = standardName.Detach();
    return S_OK;
}

STDMETHODIMP CAccWrapper::put_accName(VARIANT, BSTR)
{
    // Names cannot be set from outside. The call changes nothing and says so with S_FALSE, which
    // is still a success code.
    return S_FALSE;
}

STDMETHODIMP CAccWrapper::get_accRole(VARIANT child, VARIANT* role)
{
    if (!IsDatePicker())
        return Forward(&IAccessible::get_accRole, child, role);
    if (!role)
        return E_POINTER;
    ::VariantInit(role);
    // In the role of a text field the picker has no children to describe, so only the object
    // itself is answered for.
    if (!IsSelf(child))
        return E_INVALIDARG;

    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_TEXT;
    return S_OK;
}

STDMETHODIMP CAccWrapper::get_accValue(VARIANT child, BSTR* value)
{
    if (!IsDatePicker())
        return Forward(&IAccessible::get_accValue, child, value);
    if (!value)
        return E_POINTER;
    *value = nullptr;
    if (!IsSelf(child))
        return E_INVALIDARG;

    // The value is the window text as the picker displays it, cut to 127 characters and the
    // terminator.
    wchar_t text[128] = L"";
    ::GetWindowTextW(window_, text, std::size(text));
    return ReturnText(text, value);
}

STDMETHODIMP CAccWrapper::put_accValue(VARIANT child, BSTR value)
{
    if (!IsDatePicker())
        return Forward(&IAccessible::put_accValue, child, value);

    DATE date = 0;
    SYSTEMTIME time{};
    // The string is read by the user's locale, so the same digits can mean different days on
    // different systems. A null value fails here before it is parsed.
    const bool isDate = value && SUCCEEDED(::VarDateFromStr(value, LOCALE_USER_DEFAULT, 0, &date)) &&
                        ::VariantTimeToSystemTime(date, &time);
    // The order matters, as SetPickerDate changes the control: it runs only once the target and
    // the date have proved valid. The event that follows is therefore sent only for a date the
    // picker has really taken.
    if (!IsSelf(child) || !isDate || !SetPickerDate(window_, time))
        return E_INVALIDARG;

    ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    return S_OK;
}

STDMETHODIMP CAccWrapper::get_accParent(IDispatch** parent)
{
    // From here on nothing is adapted, not even for a date picker. The pointers are not checked
    // before they are passed on, unlike in the methods above that write through them themselves.
    return Forward(&IAccessible::get_accParent, parent);
}

STDMETHODIMP CAccWrapper::get_accChildCount(long* count)
{
    return Forward(&IAccessible::get_accChildCount, count);
}

STDMETHODIMP CAccWrapper::get_accChild(VARIANT child, IDispatch** object)
{
    return Forward(&IAccessible::get_accChild, child, object);
}

STDMETHODIMP CAccWrapper::get_accDescription(VARIANT child, BSTR* description)
{
    return Forward(&IAccessible::get_accDescription, child, description);
}

STDMETHODIMP CAccWrapper::get_accState(VARIANT child, VARIANT* state)
{
    return Forward(&IAccessible::get_accState, child, state);
}

STDMETHODIMP CAccWrapper::get_accHelp(VARIANT child, BSTR* help)
{
    return Forward(&IAccessible::get_accHelp, child, help);
}

STDMETHODIMP CAccWrapper::get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic)
{
    return Forward(&IAccessible::get_accHelpTopic, helpFile, child, topic);
}

STDMETHODIMP CAccWrapper::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return Forward(&IAccessible::get_accKeyboardShortcut, child, shortcut);
}

STDMETHODIMP CAccWrapper::get_accFocus(VARIANT* focus)
{
    return Forward(&IAccessible::get_accFocus, focus);
}

STDMETHODIMP CAccWrapper::get_accSelection(VARIANT* selection)
{
    return Forward(&IAccessible::get_accSelection, selection);
}

STDMETHODIMP CAccWrapper::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return Forward(&IAccessible::get_accDefaultAction, child, action);
}

STDMETHODIMP CAccWrapper::accSelect(long flags, VARIANT child)
{
    return Forward(&IAccessible::accSelect, flags, child);
}

STDMETHODIMP CAccWrapper::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return Forward(&IAccessible::accLocation, left, top, width, height, child);
}

STDMETHODIMP CAccWrapper::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return Forward(&IAccessible::accNavigate, direction, start, end);
}

STDMETHODIMP CAccWrapper::accHitTest(long x, long y, VARIANT* hit)
{
    return Forward(&IAccessible::accHitTest, x, y, hit);
}

STDMETHODIMP CAccWrapper::accDoDefaultAction(VARIANT child)
{
    return Forward(&IAccessible::accDoDefaultAction, child);
}

}  // namespace TeskLib
