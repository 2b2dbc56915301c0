// Walks every .ui file of the examples and of the tests with the keyboard, at the size of the file and as small as a
// drag of its corner makes it: after each key the focused window shows inside every window around it. Each file at
// each size is a test of its own, named after the file.

#include "containers/Room.h"
#include "corpus/Corpus.h"
#include "support/DialogTest.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace TeskLib::Testing {
namespace {

namespace fs = std::filesystem;

/// Files that the walk leaves out, by name, with the reason.
const std::map<std::wstring, std::string> kNotWalkedByRule = {};

struct Walk {
    fs::path file;
    bool shrunk = false;
};

std::vector<Walk> Walks()
{
    std::vector<Walk> walks;
    for (const fs::path& file : CorpusFiles(Files::OwnOnly)) {
        if (!kNotWalkedByRule.contains(file.filename().wstring()))
            walks.insert(walks.end(), {{file, false}, {file, true}});
    }
    return walks;
}

/// The file's name, after the folder that it belongs to where that is another: "dialogs_settings_AtTheLeastSize".
std::string NameOf(const testing::TestParamInfo<Walk>& walk)
{
    const fs::path& file = walk.param.file;
    fs::path folder = file.parent_path();
    if (folder.filename() == L"ui")
        folder = folder.parent_path();
    std::string name = file.stem().string();
    if (folder.filename() != file.stem())
        name = folder.filename().string() + '_' + name;
    std::ranges::replace_if(
        name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name + (walk.param.shrunk ? "_AtTheLeastSize" : "_AtTheSizeOfTheFile");
}

struct Key {
    const char* name;
    std::vector<int> chord;
};

const Key kTab{"Tab", {VK_TAB}};
const Key kShiftTab{"Shift+Tab", {VK_SHIFT, VK_TAB}};
const Key kPageKeys[] = {{"Page Down", {VK_NEXT}},
                         {"Page Up", {VK_PRIOR}},
                         {"Ctrl+Home", {VK_CONTROL, VK_HOME}},
                         {"Ctrl+End", {VK_CONTROL, VK_END}}};

void PressKey(const Key& key)
{
    if (key.chord.size() == 1)
        Press(key.chord[0]);
    else
        Press({key.chord[0], key.chord[1]});
}

/// Says which widget a window belongs to.
class Names {
public:
    Names(const Dialog& dialog, const std::string& text)
    {
        for (const UiWidget& widget : ReadWidgets(text)) {
            if (const auto element = dialog.GetElementByName(widget.name))
                names_.emplace(element->GetPlatformHandle(),
                               '"' + std::string(widget.name.begin(), widget.name.end()) + '"');
        }
        names_.emplace(dialog.GetHandle(), "the dialog");
    }

    /// The nearest widget that holds the window, and the window's class where it is not the widget's own.
    std::string Of(HWND window) const
    {
        for (HWND each = window; each; each = GetParent(each)) {
            if (const auto found = names_.find(each); found != names_.end()) {
                const std::wstring windowClass = ClassOf(window);
                return found->second +
                       (each == window ? "" : " (its " + std::string(windowClass.begin(), windowClass.end()) + ')');
            }
        }
        return "a window outside the dialog";
    }

private:
    std::map<HWND, std::string> names_;
};

/// The client area, on the screen.
CRect ViewOf(HWND window)
{
    CRect view = ClientRectOf(window);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&view), 2);
    if (view.left > view.right)
        std::swap(view.left, view.right);
    return view;
}

/// Whether start to end shows between from and to: whole, or where it is longer, from its leading edge on.
bool Shows(int start, int end, int from, int to, bool leadsFromTheEnd)
{
    if (end - start <= to - from)
        return start >= from && end <= to;
    return leadsFromTheEnd ? end <= to && end > from : start >= from && start < to;
}

/// After a key: what keeps the focused window from showing inside every window around it, up to the dialog; empty
/// where nothing does.
std::string FocusOutOfView(const Dialog& dialog, const Names& names, const char* after)
{
    std::ostringstream fault;
    fault << "after " << after << ", ";
    const HWND focus = GetFocus();
    if (!focus || !IsChild(dialog.GetHandle(), focus)) {
        fault << "the focus has left the dialog's widgets";
        return fault.str();
    }

    const CRect place = ScreenRectOf(focus);
    for (HWND around = GetParent(focus);; around = GetParent(around)) {
        const CRect view = ViewOf(around);
        if (!Shows(place.left, place.right, view.left, view.right, HasExStyle(around, WS_EX_LAYOUTRTL)) ||
            !Shows(place.top, place.bottom, view.top, view.bottom, false)) {
            fault << names.Of(focus) << ' ' << testing::PrintToString(place) << " lies outside the client area of "
                  << names.Of(around) << ' ' << testing::PrintToString(view);
            return fault.str();
        }
        if (around == dialog.GetHandle())
            return {};
    }
}

class FocusStaysInViewTest : public DialogTest, public testing::WithParamInterface<Walk> {
protected:
    void Expect(const char* after, HWND from)
    {
        EXPECT_EQ(FocusOutOfView(TheDialog(), *names_, after), "") << "from " << names_->Of(from);
    }

    /// Gives the focus back to a window, as the dialog moves it.
    void FocusAgain(HWND window)
    {
        if (GetFocus() != window) {
            SendMessageW(TheDialog().GetHandle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window), TRUE);
            Settle();
        }
    }

    /// Goes round with Tab, pressing each page key from each window that Tab reaches, then back with Shift+Tab.
    void WalkWithTheKeyboard()
    {
        const auto inDialog = [&] { return IsChild(TheDialog().GetHandle(), GetFocus()) != FALSE; };
        if (inDialog())
            Expect("opening", GetFocus());
        else
            PressKey(kTab);
        // Where nothing takes the focus, there is nothing to walk.
        const HWND first = GetFocus();
        if (!inDialog())
            return;

        std::set<HWND> reached{first};
        for (HWND at = first;;) {
            for (const Key& key : kPageKeys) {
                FocusAgain(at);
                PressKey(key);
                Expect(key.name, at);
            }
            FocusAgain(at);
            PressKey(kTab);
            Expect(kTab.name, at);
            at = GetFocus();
            if (at == first)
                break;
            if (!reached.insert(at).second) {
                ADD_FAILURE() << "Tab goes round without coming back to " << names_->Of(first);
                return;
            }
        }
        for (size_t step = 0; step < reached.size(); ++step) {
            const HWND at = GetFocus();
            PressKey(kShiftTab);
            Expect(kShiftTab.name, at);
        }
    }

    std::optional<Names> names_;
};

TEST_P(FocusStaysInViewTest, UnderTabShiftTabAndThePageKeys)
{
    SCOPED_TRACE(GetParam().file.string());
    const std::string text = ReadWholeFile(GetParam().file);
    TestDialog& dialog = Open(text, Resizable());
    names_.emplace(dialog, text);
    if (GetParam().shrunk)
        ShrinkByTheCorner(dialog);
    WalkWithTheKeyboard();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, FocusStaysInViewTest, testing::ValuesIn(Walks()), NameOf);

}  // namespace
}  // namespace TeskLib::Testing
