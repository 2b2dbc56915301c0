#include "dialogs/SystemDialog.h"
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/CustomColorDlg.h>
#include <TeskLib/platform/Wnd.h>

#include <colordlg.h>

namespace TeskLib::Testing {
namespace {

using Result = ColorDlgReturnVal;
using User = std::function<void(HWND popup)>;

constexpr COLORREF kHighlight = RGB(159, 170, 242);
constexpr COLORREF kPaleRed = RGB(255, 191, 191);
constexpr COLORREF kNotInGrid = RGB(1, 2, 3);

// At 96 DPI.
constexpr int kCell = 18;
constexpr CSize kPopupSize(13 * kCell + 8, 8 * kCell + 8);

/// The middle of a place in the client area; line 0 is the top strip when there is one.
CPoint Middle(int column, int line)
{
    return {2 + column * kCell + kCell / 2, 2 + line * kCell + kCell / 2};
}

User Presses(std::vector<int> keys)
{
    return [keys](HWND) {
        for (const int key : keys)
            Press(key);
    };
}

class CustomColorDlgTest : public DialogTest {
protected:
    void Make(COLORREF color, bool showNoColor = false, const CRect& anchor = {100, 100, 180, 124})
    {
        popup_ = std::make_unique<CustomColorDlg>(Platform::CWnd::FromHandle(host_), static_cast<int>(color), anchor,
                                                  CustomColorDlg::Parameters{L"None", L"More", L"", showNoColor});
    }

    Result Show(const User& user)
    {
        Result result{};
        Drive([&] { result = popup_->DoModal(); }, [&] { user(AwaitSystemDialog()); });
        return result;
    }

    /// Opens the pop-up and cancels it after the look.
    void Look(const User& look)
    {
        const User lookAndLeave = [&](HWND popup) {
            look(popup);
            Press(VK_ESCAPE);
        };
        EXPECT_EQ(Show(lookAndLeave), Result::Cancel);
    }

    COLORREF Chosen() const { return popup_->GetRGBColor().GetPlatformColor(); }

    HostWindow host_;
    std::unique_ptr<CustomColorDlg> popup_;
};

TEST_F(CustomColorDlgTest, ArrowKeysWalkTheCells)
{
    struct Case {
        COLORREF from;
        bool showNoColor;
        std::vector<int> keys;
        COLORREF to;
        bool transparent = false;
    };
    const Case cases[] = {
        {kRed, false, {VK_UP, VK_UP, VK_UP}, kPaleRed},
        {kRed, false, {VK_UP, VK_UP, VK_UP, VK_UP}, kPaleRed},
        {kRed, true, {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP}, kWhite, true},
        {kWhite, true, {VK_UP, VK_DOWN}, kPaleRed},
        {kWhite, true, {VK_UP, VK_RIGHT}, kPaleRed},
        {kWhite, true, {VK_UP, VK_LEFT, VK_LEFT}, kBlack},
        {kRed, false, {VK_DOWN}, RGB(191, 0, 0)},
        {kRed, false, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}, kBlack},
        {kRed, false, {VK_RIGHT, VK_RIGHT}, RGB(255, 255, 0)},
        {kBlue, false, {VK_LEFT, VK_LEFT}, RGB(0, 255, 255)},
        {kRed, false, {VK_LEFT}, RGB(170, 170, 170)},
        {RGB(128, 128, 128), false, {VK_RIGHT}, RGB(191, 0, 0)},
        {kPaleRed, false, {VK_LEFT, VK_LEFT}, kBlack},
        {kPaleRed, true, {VK_LEFT}, kWhite, true},
        {kBlack, false, {VK_RIGHT, VK_RIGHT}, kPaleRed},
        {kNotInGrid, true, {VK_RIGHT}, kWhite, true},
        {0x80000000 | kRed, false, {VK_UP}, kBlack},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Make(each.from, each.showNoColor);
        std::vector<int> keys = each.keys;
        keys.push_back(VK_RETURN);
        EXPECT_EQ(Show(Presses(keys)), Result::OK);
        EXPECT_EQ(Chosen(), each.to);
        EXPECT_EQ(popup_->TransparentColorPicked(), each.transparent);
    }
}

TEST_F(CustomColorDlgTest, EachRunStartsFromTheLastChoice)
{
    Make(kRed, true);
    EXPECT_EQ(Show([](HWND popup) { Click({popup, Middle(3, 0)}); }), Result::OK);
    EXPECT_EQ(Show(Presses({VK_DOWN, VK_ESCAPE})), Result::Cancel);
    EXPECT_TRUE(popup_->TransparentColorPicked());

    EXPECT_EQ(Show(Presses({VK_DOWN, VK_SPACE})), Result::OK);
    EXPECT_EQ(Chosen(), kPaleRed);
    EXPECT_FALSE(popup_->TransparentColorPicked());
}

TEST_F(CustomColorDlgTest, HighlightFollowsTheMouseAndOnlyThatCellCanBeClicked)
{
    Make(kRed);
    const User user = [](HWND popup) {
        const auto highlight = [&] { return Picture::Of(popup).BoundsOf(kHighlight); };
        EXPECT_EQ(highlight(), CRect(CPoint(3, 3 + 3 * kCell), CSize(kCell, kCell)));
        ReleaseCapture();
        const CPoint green = Middle(4, 3);
        MoveMouse({popup, green});
        EXPECT_EQ(GetCapture(), popup);
        EXPECT_EQ(highlight(), CRect(CPoint(3 + 4 * kCell, 3 + 3 * kCell), CSize(kCell, kCell)));

        Press(VK_RIGHT);
        SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(green.x, green.y));
        Click({popup, 0, 0});
        RightClick({popup, green});
        ASSERT_TRUE(IsWindow(popup));
        Click({popup, Middle(8, 3)});
    };
    EXPECT_EQ(Show(user), Result::OK);
    EXPECT_EQ(Chosen(), kBlue);
}

TEST_F(CustomColorDlgTest, AClickOutsideCancels)
{
    Make(kRed);
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        const User user = [&](HWND popup) {
            EXPECT_EQ(GetWindow(popup, GW_OWNER), host_);
            MoveMouse({popup, Middle(5, 5)});
            Click({popup, kPopupSize.cx + 10, 10}, button);
        };
        EXPECT_EQ(Show(user), Result::Cancel);
        EXPECT_EQ(Chosen(), kRed);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(CustomColorDlgTest, BottomStripAsksTheStandardDialog)
{
    Make(kWhite, true);
    Show(Presses({VK_UP, VK_RETURN}));

    const User cancel = [](HWND popup) {
        Press(VK_LEFT);
        Press(VK_RETURN);
        Click(GetDlgItem(AwaitSystemDialog(popup), IDCANCEL));
    };
    EXPECT_EQ(Show(cancel), Result::Cancel);
    EXPECT_TRUE(popup_->TransparentColorPicked());

    const User changeRed = [](HWND popup) {
        Click({popup, Middle(3, 8)});
        const HWND dialog = AwaitSystemDialog(popup);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), popup);
        Click(GetDlgItem(dialog, COLOR_RED));
        SendDlgItemMessageW(dialog, COLOR_RED, EM_SETSEL, 0, -1);
        Type(L"12");
        Click(GetDlgItem(dialog, IDOK));
    };
    EXPECT_EQ(Show(changeRed), Result::OK);
    EXPECT_EQ(Chosen(), RGB(12, 255, 255));
    EXPECT_FALSE(popup_->TransparentColorPicked());
}

TEST_F(CustomColorDlgTest, PaintsSwatchesAndStripsAlikeInEverySkin)
{
    // 1 in the top byte is a nearly opaque colour to the host, and the index of a palette entry to GDI.
    constexpr COLORREF kOwn = RGB(200, 100, 50);
    Make(0x01000000 | kOwn, true);
    std::optional<Picture> light;
    Look([&](HWND popup) {
        EXPECT_EQ(TextOf(popup), L"Custom color dlg");
        EXPECT_EQ(PixelAt({popup, Middle(0, 1)}), kPaleRed);
        EXPECT_EQ(PixelAt({popup, Middle(10, 4)}), RGB(255, 0, 255));
        EXPECT_EQ(PixelAt({popup, Middle(12, 0)}), kRed);
        light = Picture::Of(popup);
    });
    ASSERT_TRUE(light);
    const int bottom = light->Height() - 3;
    EXPECT_EQ(light->BoundsOf(kHighlight), CRect(3, bottom - kCell, light->Width() - 3, bottom));
    EXPECT_EQ(light->BoundsOf(kOwn), CRect(CPoint(7 + 12 * kCell, bottom - 14), CSize(10, 10)));
    const CRect topLabel(5 * kCell, 3, 8 * kCell, 3 + kCell);
    EXPECT_LT(light->Cropped(topLabel).Count(GetSysColor(COLOR_BTNFACE)), 3 * kCell * kCell);

    SetGlobalSkinMode(SkinMode::Dark);
    GetFontInfo()->lfFaceName = std::wstring(200, L'x');
    Look([&](HWND popup) { EXPECT_TRUE(Picture::Of(popup) == light); });
}

TEST_F(CustomColorDlgTest, StaysInsideTheWorkArea)
{
    CRect area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const auto [width, height] = static_cast<SIZE>(kPopupSize);
    const std::pair<CPoint, CPoint> anchorsAndCorners[] = {
        {{300, 300}, {300, 320}},
        {{300, area.bottom - 50}, {300, area.bottom - 50 - height}},
        {{300, area.bottom + 50}, {300, area.bottom - height}},
        {{area.right - 50, 300}, {area.right - 50 - width, 300}},
        {{area.right + 50, 300}, {area.right - width, 320}},
        {{300, area.top - 50}, {300, area.top}},
        {{area.left - 10, 300}, {area.left + 30, 300}},
        {{area.left - 100, 300}, {area.left, 320}},
    };
    for (const auto& [anchor, corner] : anchorsAndCorners) {
        Make(kRed, false, CRect(anchor, CSize(40, 20)));
        const CRect expected(corner, kPopupSize);
        Look([&](HWND popup) { EXPECT_EQ(ScreenRectOf(popup), expected); });
    }
}

TEST_F(CustomColorDlgTest, IsMirroredAndScaledAt144Dpi)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    Make(kRed, true);
    const User user = [](HWND popup) {
        const CRect rect = ScreenRectOf(popup);
        EXPECT_EQ(rect, CRect(CPoint(100, 124), CSize(13 * 28 + 10, 9 * 28 + 10)));
        const Picture picture = Picture::Of(popup);
        EXPECT_EQ(picture.BoundsOf(kHighlight), CRect(CPoint(rect.Width() - 4 - 28, 4 + 4 * 28), CSize(28, 28)));
        Click(CPoint(rect.left + 20, rect.top + 4 + 7 * 28 + 14));
    };
    EXPECT_EQ(Show(user), Result::OK);
    EXPECT_EQ(Chosen(), kBlack);
    EXPECT_EQ(Show([](HWND popup) { Click({popup, -10, 10}); }), Result::Cancel);
}

TEST_F(CustomColorDlgTest, LeftAndRightFollowTheScreenWhenMirrored)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    // The first column, which stands at the right edge, and one in the middle.
    for (const COLORREF from : {kPaleRed, kRed}) {
        Make(from);
        Look([](HWND popup) {
            const CRect start = Picture::Of(popup).BoundsOf(kHighlight);
            CRect left = start;
            left.OffsetRect(-kCell, 0);
            Press(VK_LEFT);
            EXPECT_EQ(Picture::Of(popup).BoundsOf(kHighlight), left);
            Press(VK_RIGHT);
            EXPECT_EQ(Picture::Of(popup).BoundsOf(kHighlight), start);
        });
    }
}

TEST_F(CustomColorDlgTest, EndsWhenItIsDestroyedAndRefusesASecondRun)
{
    Make(kRed);
    const User user = [&](HWND) {
        EXPECT_EQ(popup_->DoModal(), Result::Cancel);
        popup_.reset();
        Settle();
    };
    EXPECT_EQ(Show(user), Result::Cancel);
    EXPECT_TRUE(IsWindowEnabled(host_));
}

TEST_F(CustomColorDlgTest, DropsDownFromAButtonAndGivesItTheFocusBack)
{
    const auto button = OpenWidget<Button>("QPushButton");
    std::vector<Result> results;
    button->clicked.connect([&] {
        CustomColorDlg popup(Platform::CWnd::FromHandle(HandleOf(button)), RGBColor(255, 0, 0), button->GetWindowRect(),
                             {});
        results.push_back(popup.DoModal());
    });
    Drive([&] {
        Click(*button);
        EXPECT_EQ(ScreenRectOf(AwaitSystemDialog(TheDialog().GetHandle())).top, ScreenRectOf(button).bottom);
        Press(VK_SPACE);
        EXPECT_EQ(GetFocus(), HandleOf(button));
        Press(VK_SPACE);
        Click(*button);
    });
    EXPECT_EQ(results, (std::vector{Result::OK, Result::Cancel}));
}

}  // namespace
}  // namespace TeskLib::Testing
