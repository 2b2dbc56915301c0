/*
 * Checks the names, values and error codes that the library's accessibility wrapper gives to a
 * screen reader. A small window class passes WM_GETOBJECT to MakeAccessible and keeps the wrapper
 * in a holder, and the tests then call IAccessible on it. The last two tests ask the library's own
 * buttons instead, one of them on a thread where COM was not started.
 */
#include "support/Accessible.h"
#include "support/DialogTest.h"

#include <TeskLib/AccWrapper.h>
#include <TeskLib/Button.h>
#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Testing {
namespace {

using Platform::CComPtr;
using Platform::UniqueBstr;

/// A host's own control that answers WM_GETOBJECT through the library.
class NamedWindow : public Platform::CWnd {
public:
    NamedWindow(HWND parent, const wchar_t* className, const std::wstring& text)
    {
        // The control id 1001 comes back in the name "Button_1001" that one test expects.
        CreateChild(className, text, WS_VISIBLE, CRect(0, 0, 150, 24), parent, 1001);
    }

    CComPtr<IAccessible> Accessible() const { return AccessibleOf(*this); }

    // While this is empty the window answers with the single name "okBtn"; otherwise each entry
    // names one child. It is read at each request, so tests fill it before they ask.
    std::vector<std::wstring> childNames;
    // Filled by MakeAccessible. Tests take the wrapper from here to call it directly and release
    // it to drop the window's own reference.
    CComPtr<TeskLibUtils::CAccWrapper> holder;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_GETOBJECT)
            return CWnd::WindowProc(message, wParam, lParam);
        return childNames.empty() ? TeskLibUtils::MakeAccessible(holder, GetSafeHwnd(), L"okBtn", wParam, lParam)
                                  : TeskLibUtils::MakeAccessible(holder, GetSafeHwnd(), childNames, wParam, lParam);
    }
};

class AccWrapperTest : public WindowTest {
protected:
    // Declared before the host, so the host window is destroyed while COM is still running.
    Platform::ComScope com;
    HostWindow host;
};

TEST_F(AccWrapperTest, GivenNameStandsInForABlankOne)
{
    NamedWindow button(host, WC_BUTTONW, L"Go");
    // This asks for the window object, not the client area, so no wrapper may be made.
    button.Send(WM_GETOBJECT, 0, OBJID_WINDOW);
    EXPECT_FALSE(button.holder);

    const auto object = button.Accessible();
    ASSERT_TRUE(object);
    EXPECT_EQ(NameOf(object), L"Go");
    // A caption of spaces and tabs counts as blank just like an empty one. The same object is
    // asked each time, so it has to read the caption anew.
    for (const wchar_t* blank : {L"", L" \t"}) {
        button.SetText(blank);
        EXPECT_EQ(NameOf(object), L"okBtn");
    }
    // Setting a name is turned down with S_FALSE, a success code, and changes nothing.
    EXPECT_EQ(object->put_accName(Child(), UniqueBstr(SysAllocString(L"other"))), S_FALSE);
    EXPECT_EQ(NameOf(object), L"okBtn");
    // Without a given name, the window class and the control id make one up.
    EXPECT_EQ(TeskLibUtils::GetCustomAccName(button.GetSafeHwnd(), L""), L"Button_1001");
}

TEST_F(AccWrapperTest, ForwardsTheRestAndOutlivesItsWindow)
{
    NamedWindow button(host, WC_BUTTONW, L"Go");
    // The request fills the holder that the next line reads.
    ASSERT_TRUE(button.Accessible());
    const CComPtr<IAccessible> object = button.holder.Get();
    EXPECT_TRUE(object.As<IDispatch>());
    EXPECT_FALSE(object.As<IStream>());

    // The call returns left, top, width and height, not two corners, which is why a point and a
    // size receive them.
    CPoint origin;
    CSize size;
    EXPECT_EQ(object->accLocation(&origin.x, &origin.y, &size.cx, &size.cy, Child()), S_OK);
    EXPECT_EQ(CRect(origin, size), ScreenRectOf(button));

    // Only the local reference keeps the wrapper alive now. With its window destroyed it must
    // answer E_FAIL instead of crashing, and a null output pointer is still reported as E_POINTER.
    button.holder.Release();
    button.DestroyWindow();
    UniqueBstr name;
    EXPECT_EQ(object->get_accName(Child(), name.Put()), E_FAIL);
    EXPECT_EQ(object->get_accName(Child(), nullptr), E_POINTER);
}

TEST_F(AccWrapperTest, ChildrenAreNamedByPosition)
{
    NamedWindow bar(host, WC_STATICW, L"Bar");
    bar.childNames = {L"Open", L"", L"Save"};
    const auto object = bar.Accessible();
    std::vector<std::wstring> names;
    // Child 0 is the window itself, 1 to 3 are the entries and 4 is past the end. The blank entry
    // keeps its place, so "Save" stays child 3.
    for (long child = 0; child <= 4; ++child)
        names.push_back(NameOf(object, child));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Bar", L"Open", L"(none)", L"Save", L"(none)"}));
}

TEST_F(AccWrapperTest, DatePickerIsEditableText)
{
    NamedWindow picker(host, DATETIMEPICK_CLASSW, L"");
    // The range starts in 2000, so that a well-formed date in 1999 can be refused further down.
    const SYSTEMTIME range[] = {{.wYear = 2000, .wMonth = 1, .wDay = 1}, {.wYear = 2030, .wMonth = 1, .wDay = 1}};
    picker.Send(DTM_SETRANGE, GDTR_MIN | GDTR_MAX, range);
    ASSERT_TRUE(picker.Accessible());
    IAccessible* object = picker.holder;

    VARIANT role;
    EXPECT_EQ(object->get_accRole(Child(), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
    // The picker has no children, so any child number but the window itself is invalid.
    EXPECT_EQ(object->get_accRole(Child(1), &role), E_INVALIDARG);
    EXPECT_EQ(object->get_accValue(Child(), nullptr), E_POINTER);

    // Static because the hook takes a plain function pointer, which a lambda with captures can't
    // become.
    static int valueChanges = 0;
    const auto countChange = [](HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
        valueChanges += object == OBJID_CLIENT && child == CHILDID_SELF;
    };
    // Events out of context reach this thread through its message queue, so they are counted only
    // while messages are being handled.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, countChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    EXPECT_EQ(object->put_accValue(Child(), UniqueBstr(SysAllocString(L"2021-03-25"))), S_OK);
    EXPECT_TRUE(WaitFor([] { return valueChanges > 0; }));
    // Setting one date may raise more than one event, so the count reached here is the baseline,
    // not 1.
    const int changesOfTheDate = valueChanges;
    // The first text is no date and the second lies before the range.
    for (const wchar_t* refused : {L"no date", L"1999-03-25"})
        EXPECT_EQ(object->put_accValue(Child(), UniqueBstr(SysAllocString(refused))), E_INVALIDARG) << refused;
    // Late events must get their chance to arrive, or the unchanged count would prove nothing.
    Settle();
    EXPECT_EQ(valueChanges, changesOfTheDate);
    UnhookWinEvent(hook);
    UniqueBstr value;
    ASSERT_EQ(object->get_accValue(Child(), value.Put()), S_OK);
    EXPECT_EQ(value.Get(), picker.GetText());
    // How the picker writes a date depends on its format, so only the year is looked for.
    EXPECT_NE(picker.GetText().find(L"2021"), std::wstring::npos);
}

using AccessibleWidgetTest = DialogTest;

TEST_F(AccessibleWidgetTest, AButtonGoesByItsCaptionOrElseItsObjectName)
{
    const Platform::ComScope com;
    TestDialog& dialog =
        Open(Ui::VBox({Ui::Widget("QPushButton", "okBtn"), Ui::Widget("QPushButton", "goBtn", Ui::Text("Go"))}));
    // Each accessible object is a temporary that is released at the end of its statement, before
    // com goes out of scope.
    EXPECT_EQ(NameOf(AccessibleOf(dialog.Find(L"okBtn"))), L"okBtn");
    EXPECT_EQ(NameOf(AccessibleOf(dialog.Find(L"goBtn"))), L"Go");
}

TEST(AccessibleHostTest, AHostNeedNotStartComAndIsLeftWithoutIt)
{
    // The query fails on a thread without COM, which makes it a test for whether COM is running.
    const auto comIsRunning = [] {
        APTTYPE type{};
        APTTYPEQUALIFIER qualifier{};
        return SUCCEEDED(CoGetApartmentType(&type, &qualifier));
    };
    // It is never activated, since the input method would start COM.
    Platform::CWnd host;
    host.CreateEx(0, WC_STATICW, L"", WS_POPUP, CRect(), nullptr);
    {
        Button button;
        button.SetName(L"okBtn");
        ASSERT_TRUE(button.Create(host.GetSafeHwnd()));
        // Creating the button must not start COM yet; only the request below may need it.
        ASSERT_FALSE(comIsRunning());
        const LRESULT answer = SendMessageW(HandleOf(button), WM_GETOBJECT, 0, OBJID_CLIENT);
        CComPtr<IAccessible> object;
        ASSERT_EQ(ObjectFromLresult(answer, IID_IAccessible, 0, reinterpret_cast<void**>(object.Put())), S_OK);
        EXPECT_EQ(NameOf(object), L"okBtn");
    }
    // The accessible object and the button are gone by now, so whatever they started has to be
    // ended again.
    EXPECT_FALSE(comIsRunning());
}

}  // namespace
}  // namespace TeskLib::Testing
