#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/ProgressBar.h>
#include <TeskLib/PromptsPopup.h>

namespace TeskLib::Testing {
namespace {

class PromptsPopupTest : public WindowTest {
protected:
    HWND AddChild(const wchar_t* className, DWORD style = 0)
    {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 20, 30, 101, 25, host, nullptr,
                               nullptr, nullptr);
    }

    /// Where a prompt for window points, relative to that window's corner.
    CSize AnchorFor(HWND window, int x = -1, int y = -1)
    {
        prompt.Create(window, L"Text", 0, 0, false);
        const MessageLog log(Balloon());
        prompt.Show(true, x, y);
        const auto position = std::ranges::find(log.Messages(), UINT{TTM_TRACKPOSITION}, &MSG::message);
        return position == log.Messages().end() ? CSize(-1, -1)
                                                : CPoint(position->lParam) - ScreenRectOf(window).TopLeft();
    }

    static HWND Balloon()
    {
        auto balloons = TopLevelWindows();
        std::erase_if(balloons, [](HWND window) { return ClassOf(window) != TOOLTIPS_CLASSW; });
        EXPECT_EQ(balloons.size(), 1U);
        return balloons.at(0);
    }

    bool Hides()
    {
        return WaitFor([this] { return !prompt.IsDisplayed(); });
    }

    HostWindow host;
    PromptsPopup prompt;
};

TEST_F(PromptsPopupTest, PointsAtTheCaretTheBoxOrTheCentre)
{
    const HWND box = AddChild(WC_BUTTONW, BS_AUTOCHECKBOX);
    const HWND button = AddChild(WC_BUTTONW);
    const HWND edit = AddChild(WC_EDITW);
    Focus(edit);
    Type(L"abc");
    CPoint caret;
    GetCaretPos(&caret);

    EXPECT_EQ(AnchorFor(edit), CSize(caret.x + 5, caret.y + 12));
    EXPECT_EQ(AnchorFor(box), CSize(5, 12));
    EXPECT_EQ(AnchorFor(button, 100, -1), CSize(51, 12));
    EXPECT_EQ(AnchorFor(button, 100, 200), CPoint(100, 200) - ScreenRectOf(button).TopLeft());

    SetReadingDirection(ReadingDirection::RightToLeft);
    EXPECT_EQ(AnchorFor(edit), CSize(caret.x - 5, caret.y + 12));
    EXPECT_EQ(AnchorFor(box), CSize(96, 12));
}

TEST_F(PromptsPopupTest, HidesAfterItsTimeout)
{
    ASSERT_TRUE(prompt.Create(AddChild(WC_EDITW), L"Text", 0, 50, false));
    prompt.Show(true);
    EXPECT_TRUE(prompt.IsDisplayed());
    EXPECT_TRUE(Hides());
}

TEST_F(PromptsPopupTest, HidesWhenItsWindowMovesOrDies)
{
    const HWND edit = AddChild(WC_EDITW);
    prompt.Create(edit, L"Text", 0, 0, false);
    const MessageLog log(Balloon());
    prompt.Show(true);
    ASSERT_TRUE(WaitFor([&] { return log.Count(WM_TIMER) >= 3; }));
    EXPECT_TRUE(prompt.IsDisplayed());

    SetWindowPos(host, nullptr, 13, 17, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(Hides());

    prompt.Show(true);
    EXPECT_TRUE(prompt.IsDisplayed());
    DestroyWindow(edit);
    EXPECT_TRUE(Hides());
    prompt.Show(true);
    EXPECT_FALSE(prompt.IsDisplayed());
}

TEST_F(PromptsPopupTest, FollowsTheFocus)
{
    const HWND edit = AddChild(WC_EDITW);
    prompt.Create(edit, L"Text", 0, 0, true);
    prompt.Show(true);
    EXPECT_FALSE(prompt.IsDisplayed());

    Focus(edit);
    prompt.Show(true);
    EXPECT_TRUE(prompt.IsDisplayed());
    Focus(host);
    EXPECT_TRUE(Hides());
}

TEST_F(PromptsPopupTest, WidthAndIconShapeTheBalloon)
{
    const auto shownSize = [this](int maxWidth, BalloonTipIconType icon) {
        prompt.Create(host, L"one two three four five six seven", maxWidth, 0, false);
        prompt.SetTitleIcon(icon);
        prompt.Show(true);
        return ScreenRectOf(Balloon()).Size();
    };
    const CSize plain = shownSize(0, BalloonTipIconType::None);
    EXPECT_LT(shownSize(60, BalloonTipIconType::None).cx, plain.cx);
    EXPECT_GT(shownSize(0, BalloonTipIconType::Warning).cy, plain.cy);
}

TEST_F(PromptsPopupTest, AWidgetsPromptNeedsTheWindow)
{
    ProgressBar bar;
    const auto early = bar.InsertPromptsPopup(L"Text", 0, 0, false);
    early->SetTitleIcon(BalloonTipIconType::Info);
    bar.ShowPromptsPopup(early, true);
    bar.ShowPromptsPopup(nullptr, true);
    EXPECT_FALSE(early->IsDisplayed());

    bar.Create(host);
    const auto late = bar.InsertPromptsPopup(L"Text", 0, 0, false);
    for (const bool show : {true, false}) {
        bar.ShowPromptsPopup(late, show);
        EXPECT_EQ(late->IsDisplayed(), show);
    }
}

}  // namespace
}  // namespace TeskLib::Testing
