// Wears out the gallery's pages. These are the short forms; scripts/soak runs the long ones.

#include "Page.h"
#include "Skins.h"
#include "reliability/Reliability.h"
#include "support/Log.h"

#include <filesystem>
#include <random>

namespace TeskLib::Testing {
namespace {

// Opens the pages of Gallery::Pages() in two ways: repeatedly with changes of skin, comparing the
// counts of GDI objects, windows and heap blocks, and under random input from a seeded Monkey. The
// names collected here become the test parameters, and OpenPage looks the page up again by that
// name. The first test needs its unmeasured rounds before it counts, and the second opens the page
// anew whenever the input has closed it.
std::vector<std::string> PageNames()
{
    std::vector<std::string> names;
    for (const auto& page : Gallery::Pages())
        names.push_back(std::filesystem::path(page.first).string());
    return names;
}

/// Clicks, drags and types at random in a page, and in whatever that opens.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    void Act(HWND page)
    {
        // Without an active window in this thread the keys would go elsewhere, so the page, or the
        // popup last active over it, is brought to the front.
        if (!GetActiveWindow())
            SetForegroundWindow(GetLastActivePopup(page));

        // Out of 100: 0-31 click, 32-39 double click, 40-44 right click, 45-47 click with Ctrl or
        // Shift, 48-52 wheel, 53-56 drag, 57-59 slow drag, 60-99 a key.
        const int choice = Below(100);
        if (choice >= 60)
            return PressAnyKey();
        const Spot spot = AnySpot(page);
        if (choice < 32) {
            Click(spot);
        } else if (choice < 40) {
            DoubleClick(spot);
        } else if (choice < 45) {
            RightClick(spot);
        } else if (choice < 48) {
            // Needs a name: a temporary would be destroyed before the click.
            const HeldKey held(Below(2) ? VK_CONTROL : VK_SHIFT);
            Click(spot);
        } else if (choice < 53) {
            Wheel(spot, Below(2) ? 2 : -2);
        } else {
            // Gives -80 to 80. It is drawn in a statement of its own because C++ does not fix the
            // order in which arguments are evaluated, and a seed should give the same moves with
            // any compiler.
            const int dx = Below(161) - 80;
            const Spot end = spot.Moved(dx, Below(161) - 80);
            choice < 57 ? Drag(spot, end) : DragSlowly(spot, end);
        }
    }

private:
    int Below(size_t limit) { return limit ? static_cast<int>(random_() % limit) : 0; }

    template <typename Choices>
    auto Pick(const Choices& choices)
    {
        // The choices must not be empty, since Below(0) is 0 and would index past the end.
        return choices[Below(choices.size())];
    }

    /// Picks a window first, so that the small ones get their share.
    Spot AnySpot(HWND page)
    {
        std::vector<HWND> tops = TopLevelWindows();
        // A window behind a modal dialog is disabled and takes no input, so it is left out as
        // well.
        std::erase_if(tops, [](HWND top) { return !IsWindowVisible(top) || !IsWindowEnabled(top); });
        const HWND top = tops.empty() ? page : Pick(tops);
        std::vector<HWND> children = ChildrenOf(top);
        std::erase_if(children, [](HWND child) { return !IsWindowVisible(child); });

        CRect area;
        GetClientRect(top, &area);
        MapWindowPoints(top, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
        if (!children.empty()) {
            const CRect child = ScreenRectOf(Pick(children));
            // Only the part of the child inside the client area can be hit. If none of it is, the
            // spot comes from the whole client area.
            if (CRect shown; IntersectRect(&shown, &child, &area))
                area = shown;
        }
        const int x = area.left + Below(area.Width());
        return CPoint(x, area.top + Below(area.Height()));
    }

    void PressAnyKey()
    {
        // Tab and Down are listed twice, so each has 2 chances in 29 and the other keys have 1.
        constexpr auto kKeys = std::to_array<int>(
            {VK_TAB,      VK_TAB,        VK_SPACE, VK_RETURN, VK_ESCAPE, VK_UP,     VK_DOWN, VK_DOWN, VK_LEFT, VK_RIGHT,
             VK_HOME,     VK_END,        VK_PRIOR, VK_NEXT,   VK_BACK,   VK_DELETE, VK_F2,   VK_F4,   VK_APPS, VK_ADD,
             VK_SUBTRACT, VK_OEM_PERIOD, '0',      '1',       '9',       'A',       'E',     'M',     'P'});
        constexpr auto kShortcuts = std::to_array<int>({'A', 'C', 'V', 'X', 'Z', VK_TAB, VK_SPACE, VK_DOWN});
        // One press in ten goes with Ctrl, one with Shift, and the other eight are plain.
        const int choice = Below(10);
        if (choice == 0)
            Press({VK_CONTROL, Pick(kShortcuts)});
        else if (choice == 1)
            Press({VK_SHIFT, Pick(kKeys)});
        else
            Press(Pick(kKeys));
    }

    std::mt19937 random_;
};

class GalleryTest : public WindowTest, public testing::WithParamInterface<std::string> {
protected:
    static std::unique_ptr<Gallery::Page> OpenPage()
    {
        // The pages are keyed by wide strings and the parameter is narrow, so a path converts it.
        // An unknown name makes at() throw.
        auto page = Gallery::Pages().at(std::filesystem::path(GetParam()).wstring())(nullptr);
        page->Open();
        SetForegroundWindow(page->GetHandle());
        Settle();
        return page;
    }

    static void OpenReskinAndClose(int times)
    {
        for (int time = 0; time < times; ++time) {
            const auto page = OpenPage();
            for (const SkinMode mode : {SkinMode::Dark, SkinMode::Default}) {
                page->SetSkinMode(mode);
                Settle();
            }
            page->Done(Dialog::DoneState::OK);
        }
        // The last page object is destroyed by now, so the caller counts only after this has
        // settled.
        Settle();
    }

    /// In the system's file dialogs, random input could rename and delete files.
    static void DisableFileDialogs(Gallery::Page& page)
    {
        // The results are used unchecked, so the page must have all four elements.
        for (const wchar_t* name : {L"openFiles", L"saveFile", L"folder", L"customFile"})
            page.GetElementByName(name)->Enable(false);
    }
};

TEST_P(GalleryTest, ReopeningLeavesNothingBehind)
{
    const int rounds = Setting("TESKLIB_SOAK_ROUNDS", 3);
    // Wine loses a block with each static control that is given a font, and one with each list of completions.
    const int lostByWine = static_cast<int>(ChildrenOf(*OpenPage(), WC_STATICW).size()) + 1;
    // Two rounds that are not measured, so that what is created once and kept does not look like a
    // leak.
    OpenReskinAndClose(2);
    const int gdiObjects = CountGdiObjects();
    const int windows = CountWindows();
    const HeapBlocks before = CountHeapBlocks();

    OpenReskinAndClose(rounds);

    // Taken before printf, which may allocate memory itself.
    const HeapBlocks after = CountHeapBlocks();
    std::printf("%d rounds: %+d GDI objects, %+d windows, %+d blocks of the runtime, %+d of the system\n", rounds,
                CountGdiObjects() - gdiObjects, CountWindows() - windows, after.runtime - before.runtime,
                after.system - before.system);
    // Wine's button loses its copy of a picture that is replaced, which happens once on that page.
    EXPECT_LE(CountGdiObjects() - gdiObjects, GetParam() == "buttons" ? rounds : 0);
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_LE(after.runtime, before.runtime);
    constexpr int kSystemCaches = 16;
    // With 3 rounds and 5 lost blocks in each, 3 * 5 + 16 = 31 more blocks may remain in the
    // system's heap. The runtime's heap gets no such allowance.
    EXPECT_LE(after.system - before.system, rounds * lostByWine + kSystemCaches);
    // Every widget got its window, and nothing was thrown where the library had to catch it.
    EXPECT_EQ(LogLines(), std::vector<std::wstring>());
}

TEST_P(GalleryTest, SurvivesRandomInput)
{
    const int pages = static_cast<int>(Gallery::Pages().size());
    // Shares the total among all pages and both skins, rounded up: 800 actions on 30 pages give
    // (800 + 59) / 60 = 14 for each skin.
    const int actionsPerSkin = (Setting("TESKLIB_SOAK_ACTIONS", 800) + 2 * pages - 1) / (2 * pages);
    OpenNoAddresses();
    Monkey monkey(Setting("TESKLIB_SOAK_SEED", 1));

    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        Gallery::ChooseSkin(mode);
        // Escape and Enter close the page now and then.
        for (int done = 0; done < actionsPerSkin;) {
            const auto page = OpenPage();
            if (GetParam() == "standard_dialogs")
                DisableFileDialogs(*page);
            // Kept as a plain handle, since IsWindow has to tell when an action has closed the
            // page.
            const HWND window = page->GetHandle();
            Drive([&] {
                for (; done < actionsPerSkin && IsWindow(window); ++done)
                    monkey.Act(window);
                DismissPopups(window);
            });
        }
    }
    std::printf("%d actions\n", 2 * actionsPerSkin);
    EXPECT_TRUE(HeapsAreIntact());
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, testing::ValuesIn(PageNames()), [](const auto& page) { return page.param; });

}  // namespace
}  // namespace TeskLib::Testing
