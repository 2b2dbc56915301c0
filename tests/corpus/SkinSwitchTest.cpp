// Puts every .ui file of the examples and of the tests through skin switches at run time, and holds each dialog to the
// look that it had before them once its first skin comes back.

#include "corpus/Corpus.h"
#include "support/DialogTest.h"

#include <TeskLib/SkinManager.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace TeskLib::Testing {
namespace {

namespace fs = std::filesystem;

using SkinSwitchTest = DialogTest;

/// Files that the check leaves out, by name, with the reason.
const std::map<std::wstring, std::string> kNotCheckedByRule = {};

/// A host's own palette with every entry set: pale colours over a light skin, deep ones over a dark skin.
SkinManager HostsPalette(SkinMode base)
{
    SkinManager palette(base);
    const int low = base == SkinMode::Dark ? 16 : 160;
    for (int index = 0; index < static_cast<int>(kPaletteSize); ++index) {
        palette[static_cast<Palette>(index)] =
            RGB(low + index * 3 % 90, low + 40 + index * 7 % 50, low + 20 + index * 11 % 70);
    }
    return palette;
}

/// The dialog without its caret and focus mark, which a switch may leave elsewhere or blinking.
Picture Unfocused(Dialog& dialog)
{
    SetFocus(nullptr);
    MoveMouseAway();
    Settle();
    return Picture::OnScreen(dialog);
}

/// The places of the visible widgets in the dialog's window, smallest first, so that the first that holds a pixel is
/// the innermost.
std::vector<std::pair<CRect, std::wstring>> PlacesOf(Dialog& dialog, const std::vector<UiWidget>& widgets)
{
    const CPoint origin = (ScreenRectOf(dialog) & ScreenRectOf(GetDesktopWindow())).TopLeft();
    std::vector<std::pair<CRect, std::wstring>> places;
    for (const UiWidget& each : widgets) {
        const auto widget = dialog.GetElementByName(each.name);
        const HWND window = widget ? widget->GetPlatformHandle() : nullptr;
        if (window && IsWindowVisible(window)) {
            CRect place = ScreenRectOf(window);
            place.OffsetRect(-origin.x, -origin.y);
            places.emplace_back(place, each.name);
        }
    }
    std::ranges::sort(places, {}, [](const auto& place) { return place.first.Width() * place.first.Height(); });
    return places;
}

/// Which widgets now show other pixels than before, with how many of them and the first.
std::string Differences(Dialog& dialog, const std::vector<UiWidget>& widgets, const Picture& before,
                        const Picture& after)
{
    if (before.Width() != after.Width() || before.Height() != after.Height())
        return "the window is " + testing::PrintToString(CSize(after.Width(), after.Height())) + " in place of " +
               testing::PrintToString(CSize(before.Width(), before.Height()));

    struct Difference {
        int count = 0;
        CPoint first;
        COLORREF was = 0;
        COLORREF is = 0;
    };
    const auto places = PlacesOf(dialog, widgets);
    const auto widgetAt = [&places](CPoint pixel) {
        const auto place =
            std::ranges::find_if(places, [pixel](const auto& each) { return each.first.PtInRect(pixel); });
        return place == places.end() ? std::wstring(L"the dialog") : place->second;
    };
    std::map<std::wstring, Difference> differences;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            if (before.At(x, y) == after.At(x, y))
                continue;
            Difference& difference = differences[widgetAt({x, y})];
            if (difference.count++ == 0)
                difference = {1, {x, y}, before.At(x, y), after.At(x, y)};
        }
    }
    std::ostringstream text;
    for (const auto& [name, difference] : differences) {
        text << std::string(name.begin(), name.end()) << ": " << difference.count << " pixels, the first at "
             << testing::PrintToString(difference.first) << std::hex << " was 0x" << difference.was << ", is 0x"
             << difference.is << std::dec << "; ";
    }
    return text.str();
}

/// Each dialog, opened in the global skin start, is given the other built-in skin, a light-based and a dark-based
/// palette of the host's, and start again. The frame counts too: the dark and custom skins paint their own.
void ExpectEveryDialogComesBackTo(SkinMode start, const wchar_t* language = nullptr)
{
    const SkinMode other = start == SkinMode::Dark ? SkinMode::Default : SkinMode::Dark;
    if (language)
        SetCurrentLanguage(language);
    SetGlobalSkinMode(start);
    int count = 0;
    for (const fs::path& file : CorpusFiles(Files::OwnOnly)) {
        if (kNotCheckedByRule.contains(file.filename().wstring()))
            continue;
        SCOPED_TRACE(file.string());
        const std::string text = ReadWholeFile(file);
        Dialog dialog(UiPath(text), nullptr, Dialog::GetDefaultDialogStyle() | Dialog::kResizable);
        dialog.DoModeless();
        ASSERT_TRUE(IsWindowVisible(dialog.GetHandle()));
        SetForegroundWindow(dialog.GetHandle());
        const Picture before = Unfocused(dialog);

        ASSERT_TRUE(dialog.SetSkinMode(other));
        Settle();
        dialog.SetSkinManager(HostsPalette(SkinMode::Default));
        Settle();
        dialog.SetSkinManager(HostsPalette(SkinMode::Dark));
        Settle();
        ASSERT_TRUE(dialog.SetSkinMode(start));
        const Picture after = Unfocused(dialog);

        EXPECT_EQ(Differences(dialog, ReadWidgets(text), before, after), "");
        SendMessageW(dialog.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        Settle();
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(SkinSwitchTest, EveryDialogLooksAsBeforeOnceTheLightSkinComesBack)
{
    ExpectEveryDialogComesBackTo(SkinMode::Default);
}

TEST_F(SkinSwitchTest, EveryDialogLooksAsBeforeOnceTheDarkSkinComesBack)
{
    ExpectEveryDialogComesBackTo(SkinMode::Dark);
}

TEST_F(SkinSwitchTest, EveryMirroredDialogLooksAsBeforeOnceTheLightSkinComesBack)
{
    ExpectEveryDialogComesBackTo(SkinMode::Default, L"ar-SA");
}

TEST_F(SkinSwitchTest, EveryMirroredDialogLooksAsBeforeOnceTheLightSkinComesBackAt144Dpi)
{
    ExpectEveryDialogComesBackTo(SkinMode::Default, L"ar-SA");
}

TEST_F(SkinSwitchTest, EveryMirroredDialogLooksAsBeforeOnceTheDarkSkinComesBack)
{
    ExpectEveryDialogComesBackTo(SkinMode::Dark, L"ar-SA");
}

}  // namespace
}  // namespace TeskLib::Testing
