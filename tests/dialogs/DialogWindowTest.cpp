// The dialog's own window: its size, title, cursor and icon, and the messages that it answers.

#include "support/DialogTest.h"

#include <TeskLib/platform/Gdi.h>

#include <thread>

namespace TeskLib::Testing {
namespace {

using DialogWindowTest = DialogTest;

HCURSOR CursorOver(const Dialog& dialog)
{
    MoveMouseAway();
    MoveMouse(dialog);
    return GetCursor();
}

TEST_F(DialogWindowTest, TakesItsSizeFromTheFileAndItsFrameFromTheStyle)
{
    const TestDialog& resizable = Open("", Resizable());
    EXPECT_EQ(ClientRectOf(resizable).Size(), CSize(400, 300));
    EXPECT_TRUE(HasStyle(resizable, WS_CAPTION | WS_THICKFRAME));
    const CSize offCentre = ScreenRectOf(resizable).CenterPoint() - ScreenRectOf(GetDesktopWindow()).CenterPoint();
    EXPECT_LE(std::abs(offCentre.cx) + std::abs(offCentre.cy), 2);

    EXPECT_FALSE(HasStyle(Open(""), WS_THICKFRAME));
    EXPECT_EQ(ScreenRectOf(Open("", Resizable() | Dialog::kNotCentered)).TopLeft(), CPoint(0, 0));

    for (const auto& [requested, expected] : {std::pair<DWORD, DWORD>{0, WS_BORDER}, {WS_DLGFRAME, 0}}) {
        const TestDialog& bare = Open("", WS_VISIBLE | requested);
        EXPECT_EQ(GetWindowLongW(bare.GetHandle(), GWL_STYLE) & WS_CAPTION, expected);
        EXPECT_EQ(ClientRectOf(bare).Size(), CSize(400, 300));
    }
}

TEST_F(DialogWindowTest, KeepsToItsLimitsAndNeverMaximizesBeyondTheScreen)
{
    TestDialog& dialog = Open(Ui::Size("minimumSize", 200, 150), Resizable() | WS_MAXIMIZEBOX);
    const CRect frame = ScreenRectOf(dialog);
    Drag(CPoint(frame.right - 2, frame.bottom - 2), CPoint(frame.left + 20, frame.top + 40));
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(200, 150));

    ShowWindow(dialog.GetHandle(), SW_MAXIMIZE);
    EXPECT_LE(ClientRectOf(dialog).Width(), GetSystemMetrics(SM_CXSCREEN));
    ShowWindow(dialog.GetHandle(), SW_RESTORE);

    dialog.SetMinimumSize({500, 400});
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(500, 400));
}

TEST_F(DialogWindowTest, GrowsToHoldItsLayoutWhateverItsStyle)
{
    const std::string large = Ui::VBox({Ui::Widget("QProgressBar", "bar", Ui::FixedSize(578, 478))});
    for (const unsigned long popup : {0UL, static_cast<unsigned long>(WS_POPUP)}) {
        const CSize resizable = ScreenRectOf(Open(large, Resizable() | popup)).Size();
        EXPECT_EQ(ClientRectOf(TheDialog()).Size(), CSize(600, 500));
        EXPECT_EQ(ScreenRectOf(Open(large, Dialog::GetDefaultDialogStyle() | popup)).Size(), resizable);
    }
}

TEST_F(DialogWindowTest, FixedSizeLayoutResizesTheDialogAlsoAfterAChangeWhileHidden)
{
    const auto bar = [](const char* name) { return Ui::Widget("QProgressBar", name, Ui::FixedSize(75, 23)); };
    TestDialog& dialog = Open(
        Ui::HBox({bar("a"), bar("b"), bar("c")}, Ui::Enum("sizeConstraint", "QLayout::SetFixedSize")), Resizable());
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));

    Recorder sizeChanges(dialog.sizeChanged);
    dialog.Show(false);
    dialog.Find(L"b")->Show(false, true);
    Settle();
    dialog.Show(true);
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(178, 45));
    EXPECT_EQ(sizeChanges.Count(), 1);
}

TEST_F(DialogWindowTest, TitleCarriesTheMarksOfTheReadingDirectionOnce)
{
    TestDialog& dialog = Open("");
    const auto shown = [&](const std::wstring& title) {
        dialog.SetWindowTitle(title);
        return TextOf(dialog);
    };
    const std::wstring wrapped = L"\x202B"
                                 L"abc\x202C";
    EXPECT_EQ(shown(wrapped), wrapped);
    SetLayoutRTL(true);
    EXPECT_EQ(shown(wrapped), L"abc");
    SetReadingDirection(ReadingDirection::RightToLeft);
    EXPECT_EQ(shown(L"abc"), wrapped);
    EXPECT_EQ(shown(wrapped), wrapped);
}

TEST_F(DialogWindowTest, IsFoundByItsClassNameAndEmitsCopiedData)
{
    Dialog dialog(UiPath(""), nullptr, 0, 0.95, L"TeskLibMailbox");
    std::vector<std::string> received;
    dialog.copyDataReceived.connect([&](CopyDataStruct* data) {
        EXPECT_EQ(data->dwData, 7U);
        received.emplace_back(data->lpData ? std::string(static_cast<char*>(data->lpData), data->cbData) : "null");
    });
    dialog.DoModeless();

    std::jthread sender([] {
        char bytes[] = "twelve bytes";
        COPYDATASTRUCT data{7, 12, bytes};
        SendMessageW(FindWindowW(L"TeskLibMailbox", nullptr), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    });
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));

    COPYDATASTRUCT empty{7, 0, nullptr};
    SendMessageW(dialog.GetHandle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty));
    SendMessageW(dialog.GetHandle(), WM_COPYDATA, 0, 0);
    EXPECT_EQ(received, (std::vector<std::string>{"twelve bytes", "null"}));
}

TEST_F(DialogWindowTest, ShowsASystemCursorOrTheCustomOne)
{
    TestDialog& dialog = Open("");
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    dialog.SetCursorType(CursorTypes::Hand);
    EXPECT_EQ(CursorOver(dialog), LoadCursorW(nullptr, IDC_HAND));
    dialog.SetCursorType(CursorTypes::Arrow);
    EXPECT_EQ(CursorOver(dialog), arrow);

    const Bytes png = Picture(16, 16, kRed).Png();
    const std::wstring path = WriteTempFile(L"cursor.png", png);
    ASSERT_TRUE(dialog.LoadCustomCursor(path, 3, 5));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(CursorOver(dialog), &info));
    const Platform::CBitmap color(info.hbmColor);
    const Platform::CBitmap mask(info.hbmMask);
    EXPECT_EQ(CPoint(info.xHotspot, info.yHotspot), CPoint(3, 5));

    // A failed load drops the cursor, and the earlier file is then really read again.
    EXPECT_FALSE(dialog.LoadCustomCursor(WriteTempFile(L"cursor.bmp", Picture(16, 16, kRed).Bmp()), 0, 0));
    EXPECT_EQ(CursorOver(dialog), arrow);
    EXPECT_TRUE(dialog.LoadCustomCursor(path, 3, 5));
    EXPECT_NE(CursorOver(dialog), arrow);

    const int size = static_cast<int>(png.size());
    EXPECT_FALSE(dialog.LoadCustomCursor(png.data(), size, 0, 0, ImageTypes::Bmp));
    EXPECT_EQ(GdiGrowth([&] { EXPECT_TRUE(dialog.LoadCustomCursor(png.data(), size, 0, 0, ImageTypes::Png)); }), 0);
}

TEST_F(DialogWindowTest, IconsAreSetOneByOneAndDoNotLeak)
{
    TestDialog& dialog = Open("");
    const auto icon = [&](WPARAM kind) { return SendMessageW(dialog.GetHandle(), WM_GETICON, kind, 0); };
    const std::wstring path = WriteTempFile(L"icon.png", Picture(16, 16, kRed).Png());

    dialog.SetIcon(path, false);
    dialog.SetIcon(TempDir() + L"missing.png", true);
    EXPECT_NE(icon(ICON_SMALL), 0);
    EXPECT_EQ(icon(ICON_BIG), 0);
    EXPECT_EQ(GdiGrowth([&] { dialog.SetIcon(path, true); }), 0);
    EXPECT_NE(icon(ICON_BIG), 0);
}

TEST_F(DialogWindowTest, BalloonTipMovesWithTheDialog)
{
    const auto bar = OpenWidget<BaseGUIObject>("QProgressBar");
    bar->ShowBalloonTipEx(L"text", BalloonTipIconType::None, false, true);
    const HWND balloon = FindWindowW(nullptr, L"EditBalloonTip");
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(balloon); }));
    const CPoint before = ScreenRectOf(balloon).TopLeft();

    const CRect frame = ScreenRectOf(TheDialog());
    SetWindowPos(TheDialog().GetHandle(), nullptr, frame.left + 10, frame.top - 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Settle();
    EXPECT_EQ(ScreenRectOf(balloon).TopLeft() - before, CSize(10, -5));
}

}  // namespace
}  // namespace TeskLib::Testing
