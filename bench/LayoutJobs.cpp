#include "Measure.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Bench {

namespace {

constexpr int kRounds = 15;
constexpr int kWidening = 10;

/// The classes of the system's controls. Any other window of a dialog is a container of the library's; a plain one
/// stands in for it.
constexpr std::array<const wchar_t*, 8> kControlClasses{
    WC_BUTTONW, WC_EDITW, WC_STATICW, WC_COMBOBOXW, WC_COMBOBOXEXW, WC_SCROLLBARW, WC_TREEVIEWW, WC_LISTVIEWW,
};

constexpr const wchar_t* kContainerClass = L"BenchContainer";

/// A window of a dialog, and where it lies in its parent.
struct Placed {
    int parent;  ///< The index of the parent among the windows before it; -1 for the dialog.
    std::wstring className;
    std::wstring text;
    DWORD style;
    RECT place;
};

/// The windows of a dialog and of the dialog itself, each parent before its children.
struct Places {
    RECT dialog;
    std::vector<Placed> windows;
};

std::wstring ClassOf(HWND window)
{
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

bool IsControl(const std::wstring& className)
{
    return std::ranges::any_of(kControlClasses,
                               [&](const wchar_t* each) { return _wcsicmp(each, className.c_str()) == 0; });
}

/// Adds the children of window, and theirs, except those that a control makes itself.
void AddChildren(HWND window, int index, std::vector<HWND>& handles, Places& places)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<wchar_t, 256> text{};
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()));
        const std::wstring className = ClassOf(child);
        places.windows.push_back(
            {index, className, text.data(), static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)), RectInParent(child)});
        handles.push_back(child);
        if (!IsControl(className))
            AddChildren(child, static_cast<int>(handles.size()) - 1, handles, places);
    }
}

Places PlacesOf(TeskLib::Dialog& dialog)
{
    Places places{ScreenRect(dialog.GetHandle())};
    std::vector<HWND> handles;
    AddChildren(dialog.GetHandle(), -1, handles, places);
    return places;
}

void RegisterContainer()
{
    static const bool registered = [] {
        const WNDCLASSEXW container{.cbSize = sizeof container,
                                    .lpfnWndProc = DefWindowProcW,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                    .lpszClassName = kContainerClass};
        return RegisterClassExW(&container) != 0;
    }();
    (void)registered;
}

/// The same windows made by hand, in plain containers where the library has its own.
class PlainCopy {
public:
    explicit PlainCopy(const Places& places) : dialog_(places.dialog), places_(&places)
    {
        RegisterContainer();
        for (const Placed& each : places.windows) {
            const bool control = IsControl(each.className);
            const HWND parent = each.parent < 0 ? dialog_.Handle() : windows_[each.parent];
            const DWORD style = control ? each.style : each.style & (WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
            const RECT& place = each.place;
            const HWND window = CreateWindowExW(
                0, control ? each.className.c_str() : kContainerClass, each.text.c_str(), WS_CHILD | style, place.left,
                place.top, place.right - place.left, place.bottom - place.top, parent, nullptr, nullptr, nullptr);
            SendMessageW(window, WM_SETFONT, SendMessageW(dialog_.Handle(), WM_GETFONT, 0, 0), FALSE);
            windows_.push_back(window);
        }
        ShowWindow(dialog_.Handle(), SW_SHOW);
    }

    void MoveTo(const Places& places)
    {
        const Places& before = *std::exchange(places_, &places);
        Move(dialog_.Handle(), places.dialog);
        for (size_t index = 0; index < windows_.size(); ++index) {
            if (!EqualRect(&before.windows[index].place, &places.windows[index].place))
                Move(windows_[index], places.windows[index].place);
        }
    }

private:
    PlainDialog dialog_;
    const Places* places_;
    std::vector<HWND> windows_;
};

/// Widening a dialog of the library, against moving the same windows by hand to the places that it gave them.
class Widening {
public:
    explicit Widening(std::wstring file) : file_(std::move(file))
    {
        const auto dialog = OpenDialog(file_);
        Settle();
        narrow_ = PlacesOf(*dialog);
        RECT wider = narrow_.dialog;
        wider.right += kWidening;
        Move(dialog->GetHandle(), wider);
        Settle();
        wide_ = PlacesOf(*dialog);
        if (wide_.windows.size() != narrow_.windows.size())
            throw std::runtime_error("A dialog of the benchmark changed its windows when it was widened.");
    }

    Rounds Job() const
    {
        return Rounds(
            [this] {
                const auto dialog = OpenDialog(file_);
                return Timed([&] { Move(dialog->GetHandle(), wide_.dialog); });
            },
            [this] {
                PlainCopy copy(narrow_);
                return Timed([&] { copy.MoveTo(wide_); });
            });
    }

private:
    std::wstring file_;
    Places narrow_;
    Places wide_;
};

}  // namespace

void RunLayoutJobs()
{
    // Twice the splitters may cost somewhat more than twice as much, or as much more as the plain windows cost.
    constexpr double kAllowedDeepening = 2.5;

    const Widening scrolling(L"scrolling");
    Report("Widen a scrolling dialog of 200 widgets by 10 pixels", scrolling.Job().Run(kRounds).Median(), 1.5);

    const Widening shallow(L"splitters6");
    const Widening deep(L"splitters12");
    Rounds shallowRounds = shallow.Job();
    Rounds deepRounds = deep.Job();
    Report("Widen splitters nested 6 deep by 10 pixels", shallowRounds.Run(kRounds).Median(), 1.5);
    Report("Widen splitters nested 12 deep by 10 pixels", deepRounds.Run(kRounds).Median(), 1.5);
    ReportGrowth("Splitters nested 12 deep against 6 deep", shallowRounds, deepRounds, kAllowedDeepening);
}

}  // namespace Bench
