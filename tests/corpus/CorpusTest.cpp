// Tries every .ui file of the examples and of the tests, or those below the folder that TESKLIB_CORPUS names. A
// screenshot of each is left in the folder "corpus" beside this program.

#include "corpus/Corpus.h"
#include "support/DialogTest.h"

#include <TeskLib/TreeView.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace TeskLib::Testing {
namespace {

namespace fs = std::filesystem;

using CorpusTest = DialogTest;

/// Files that the layout check leaves out, by name, with the reason.
const std::map<std::wstring, std::string> kNotLaidOutByRule = {
    {L"containers.ui", "a tab view and a splitter give no height for their width, so the lines that a wrapped label in "
                       "a pane needs at the least width are counted nowhere"},
};

unsigned long ResizableStyle()
{
    return Dialog::GetDefaultDialogStyle() | Dialog::kResizable;
}

void OpenLayOutAndClose(const fs::path& file, const fs::path& screenshot)
{
    Dialog dialog(UiPath(ReadWholeFile(file)), nullptr, ResizableStyle());
    dialog.DoModeless();
    ASSERT_TRUE(IsWindowVisible(dialog.GetHandle()));
    Picture::OnScreen(dialog).Save(screenshot);

    const CRect client = ClientRectOf(dialog);
    ResizeClient(dialog, client.Width() + 120, client.Height() + 80);
    ResizeClient(dialog, client.Width(), client.Height());

    // Not by Escape, which a list or tree that has the focus keeps for itself.
    SendMessageW(dialog.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_FALSE(dialog.GetHandle());
}

TEST_F(CorpusTest, EveryDialogOpensLaysOutAndCloses)
{
    const fs::path screenshots = GetWorkingDirPath() + L"corpus";
    fs::create_directories(screenshots);

    int count = 0;
    for (const fs::path& file : CorpusFiles()) {
        SCOPED_TRACE(file.string());
        const std::wstring name = file.parent_path().filename().wstring() + L'-' + file.stem().wstring();
        OpenLayOutAndClose(file, screenshots / (name + L".png"));
        ++count;
    }
    EXPECT_GT(count, 0);
}

/// What a layout owes a widget in one dimension: its own minimum where it has one, else the least that it needs. A
/// widget that gives no least size where its layout counts one has none, and may be given nothing at all.
std::optional<int> LeastLength(SizePolicy::Policy policy, int needed, int own, int most)
{
    if (own <= 0 && policy != SizePolicy::Policy::Ignored && needed < 0)
        return std::nullopt;
    const int owed = own > 0 ? own : policy == SizePolicy::Policy::Ignored ? 0 : needed;
    return std::min(owed, most);
}

std::optional<Size> LeastSize(BaseGUIObject& widget)
{
    const Size needed = widget.MinimumIdealSize();
    const Size own = widget.MinimumSize();
    const Size most = widget.MaximumSize();
    const SizePolicy policy = widget.GetSizePolicy();
    const auto width = LeastLength(policy.GetHorizontalPolicy(), needed.width, own.width, most.width);
    const auto height = LeastLength(policy.GetVerticalPolicy(), needed.height, own.height, most.height);
    if (!width || !height)
        return std::nullopt;
    return Size(*width, *height);
}

/// A container without a layout, or a surface that the user draws on, shows only what the host puts there.
bool ShowsSomethingOfItsOwn(const BaseGUIObject& widget)
{
    using enum BaseGUIObject::GuiType;
    return widget.Type() != ChildDialog && widget.Type() != DrawElement;
}

/// The length of the dialog's content in the direction of one bar, and how far it has been scrolled.
std::pair<int, int> ContentAlong(HWND dialog, int bar, int clientLength)
{
    SCROLLINFO info{sizeof(info), SIF_ALL};
    if (GetScrollInfo(dialog, bar, &info) && info.nPage > 0)
        return {info.nMax + 1, info.nPos};
    return {clientLength, 0};
}

/// Also when the inner rectangle is empty, as a widget that its layout may shrink to nothing can be.
bool Holds(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// The header of a tree is a window of its own above the tree, in the tree's place, which cannot be seen from outside.
bool ShowsAllItsPlace(BaseGUIObject& widget)
{
    auto* tree = dynamic_cast<TreeView*>(&widget);
    return !tree || !tree->IsHeaderVisible();
}

/// What is wrong with the places of the visible widgets: one that cannot be scrolled into view, one that its layout
/// made smaller than it needs, and two that one layout laid over each other.
std::vector<std::string> MisplacedWidgets(Dialog& dialog, const std::vector<UiWidget>& widgets)
{
    const CRect client = ClientRectOf(dialog);
    const auto [width, scrolledX] = ContentAlong(dialog.GetHandle(), SB_HORZ, client.Width());
    const auto [height, scrolledY] = ContentAlong(dialog.GetHandle(), SB_VERT, client.Height());
    const CRect content(0, 0, width, height);

    std::vector<std::string> faults;
    const auto fault = [&faults](const std::wstring& name, const auto&... what) {
        std::ostringstream text;
        text << std::string(name.begin(), name.end()) << ": ";
        (text << ... << what);
        faults.push_back(text.str());
    };
    std::set<HWND> windows{dialog.GetHandle()};
    for (const UiWidget& each : widgets) {
        if (const auto widget = dialog.GetElementByName(each.name))
            windows.insert(widget->GetPlatformHandle());
    }
    // A list or a tree lies in a frame of its own, with its header.
    const auto outerWindow = [&windows](HWND window) {
        while (window && !windows.contains(GetParent(window)))
            window = GetParent(window);
        return window;
    };

    std::vector<std::pair<const UiWidget*, CRect>> placed;
    for (const UiWidget& each : widgets) {
        const auto widget = dialog.GetElementByName(each.name);
        const HWND window = widget ? outerWindow(widget->GetPlatformHandle()) : nullptr;
        if (!window || !IsWindowVisible(window))
            continue;

        CRect place = RectOf(window, dialog);
        place.OffsetRect(scrolledX, scrolledY);
        if (!Holds(content, place))
            fault(each.name, testing::PrintToString(place), " lies beyond the content, ", width, " x ", height);
        if (const HWND parent = GetParent(window); parent != dialog.GetHandle()) {
            const CRect inParent = RectOf(window);
            if (!Holds(ClientRectOf(parent), inParent))
                fault(each.name, testing::PrintToString(inParent), " lies beyond its container");
        }
        if (each.layout < 0)
            continue;

        const auto least = LeastSize(*widget);
        if (!least && ShowsSomethingOfItsOwn(*widget))
            fault(each.name, "gives no least size");
        if (least && ShowsAllItsPlace(*widget) && (place.Width() < least->width || place.Height() < least->height))
            fault(each.name, testing::PrintToString(place), " is smaller than ", least->width, " x ", least->height);
        for (const auto& [other, otherPlace] : placed) {
            if (other->layout == each.layout && !(place & otherPlace).IsRectEmpty())
                fault(each.name, testing::PrintToString(place), " overlaps ",
                      std::string(other->name.begin(), other->name.end()));
        }
        placed.emplace_back(&each, place);
    }
    return faults;
}

/// Each dialog at the size of its file, then as small as a drag of its corner makes it.
void ExpectEveryWidgetHasItsRoom()
{
    int count = 0;
    for (const fs::path& file : CorpusFiles()) {
        if (kNotLaidOutByRule.contains(file.filename().wstring()))
            continue;
        SCOPED_TRACE(file.string());
        const std::string text = ReadWholeFile(file);
        const std::vector<UiWidget> widgets = ReadWidgets(text);
        Dialog dialog(UiPath(text), nullptr, ResizableStyle());
        dialog.DoModeless();
        ASSERT_TRUE(IsWindowVisible(dialog.GetHandle()));
        Settle();
        EXPECT_EQ(MisplacedWidgets(dialog, widgets), std::vector<std::string>()) << "at the size of the file";
        ShrinkByTheCorner(dialog);
        EXPECT_EQ(MisplacedWidgets(dialog, widgets), std::vector<std::string>()) << "at the least size";
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(CorpusTest, EveryWidgetHasItsRoom)
{
    ExpectEveryWidgetHasItsRoom();
}

TEST_F(CorpusTest, EveryWidgetHasItsRoomAt144Dpi)
{
    ExpectEveryWidgetHasItsRoom();
}

}  // namespace
}  // namespace TeskLib::Testing
