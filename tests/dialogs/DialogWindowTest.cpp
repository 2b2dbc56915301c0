// The dialog's own window: its size, title, cursor and icon, and the messages that it answers.

#include "support/DialogTest.h"

#include <TeskLib/platform/Gdi.h>

#include <array>
#include <cstring>

namespace TeskLib::Testing {
namespace {

using DialogWindowTest = DialogTest;

// Leaves the dialog first, so that moving onto it makes Windows ask for the cursor again even if
// the mouse was already there.
HCURSOR CursorOver(const Dialog& dialog)
{
    MoveMouseAway();
    MoveMouse(dialog);
    return GetCursor();
}

/// A cursor or icon file of 32 x 32 pixels without alpha: red on the left, and masked out on the right.
Bytes HalfRedCursorFile(bool isIcon)
{
    constexpr WORD kSide = 32;
    constexpr WORD kBits = 24;
    Bytes image(sizeof(BITMAPINFOHEADER));
    // The height in an icon image counts the colour rows and the mask rows together, so 32 rows
    // are given as 64.
    const BITMAPINFOHEADER header{sizeof header, kSide, 2 * kSide, 1, kBits};
    std::memcpy(image.data(), &header, sizeof header);
    // Pixels are stored as blue, green, red, so the last byte makes columns 0 to 15 red. A row has
    // 32 * 3 = 96 bytes, a multiple of four, and needs no padding.
    for (int pixel = 0; pixel < kSide * kSide; ++pixel)
        image.insert(image.end(), {0, 0, pixel % kSide < kSide / 2 ? BYTE{255} : BYTE{0}});
    // The mask has one bit per pixel, four bytes a row. Zero bits keep the left 16 pixels opaque,
    // and set bits make the right 16 transparent.
    for (int row = 0; row < kSide; ++row)
        image.insert(image.end(), {0, 0, 0xFF, 0xFF});

    // The directory: its kind and count, then the one entry's size, format or hot spot, length and offset.
    const WORD kind = isIcon ? 1 : 2;
    // Eleven words are the 6 bytes of the header and the 16 of one entry. The length, 40 + 3072 +
    // 128 = 3240, fits in the lower word of its 32-bit field, and the upper word stays 0.
    std::array<WORD, 11> directory{0, kind, 1, MAKEWORD(kSide, kSide), 0, 1, kBits, static_cast<WORD>(image.size())};
    // The lower word of the offset: the image follows directly after the 22 bytes of the
    // directory.
    directory[9] = sizeof directory;
    Bytes file(sizeof directory);
    std::memcpy(file.data(), directory.data(), sizeof directory);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

constexpr const wchar_t* kOtherProcessMark = L"TESKLIB_OTHER_PROCESS";

/// Handles messages until that process, which has kOtherProcessMark in its environment, has ended.
void RunThisTestInAnotherProcess()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::array<wchar_t, MAX_PATH> program{};
    GetModuleFileNameW(nullptr, program.data(), MAX_PATH);
    // The filter selects the running test alone, so the new process enters the same test body. The
    // leading "test" takes the place of the program name, which is not read as an option.
    const std::string arguments = std::string("test --gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::wstring commandLine(arguments.begin(), arguments.end());

    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    // The new process inherits this environment. The mark is removed right after the start, before
    // the assertion can return, so that this process never takes itself for the other one.
    SetEnvironmentVariableW(kOtherProcessMark, L"1");
    const bool started = CreateProcessW(program.data(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process);
    SetEnvironmentVariableW(kOtherProcessMark, nullptr);
    ASSERT_TRUE(started);
    // Polls with a timeout of 0 between messages. The other process sends a message to a window of
    // this thread and waits for the answer, so a plain blocking wait would leave both waiting for
    // each other.
    EXPECT_TRUE(
        WaitFor([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, std::chrono::seconds(60)));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TEST_F(DialogWindowTest, TakesItsSizeFromTheFileAndItsFrameFromTheStyle)
{
    const TestDialog& resizable = Open("", Resizable());
    EXPECT_EQ(ClientRectOf(resizable).Size(), CSize(400, 300));
    EXPECT_TRUE(HasStyle(resizable, WS_CAPTION | WS_THICKFRAME));
    // The two distances from the centre are added, and up to 2 pixels in all are allowed for
    // rounding.
    const CSize offCentre = ScreenRectOf(resizable).CenterPoint() - ScreenRectOf(GetDesktopWindow()).CenterPoint();
    EXPECT_LE(std::abs(offCentre.cx) + std::abs(offCentre.cy), 2);

    EXPECT_FALSE(HasStyle(Open(""), WS_THICKFRAME));
    EXPECT_EQ(ScreenRectOf(Open("", Resizable() | Dialog::kNotCentered)).TopLeft(), CPoint(0, 0));

    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the mask shows both bits. A request for
    // no frame gets a thin border, and WS_DLGFRAME alone ends with neither bit.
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
    // Pulls the lower right corner to within 20 and 40 pixels of the upper left one, far below the
    // minimum, so the size must stop at 200 x 150.
    Drag(CPoint(frame.right - 2, frame.bottom - 2), CPoint(frame.left + 20, frame.top + 40));
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(200, 150));

    ShowWindow(dialog.GetHandle(), SW_MAXIMIZE);
    EXPECT_LE(ClientRectOf(dialog).Width(), GetSystemMetrics(SM_CXSCREEN));
    ShowWindow(dialog.GetHandle(), SW_RESTORE);

    // Raising the minimum above the present 200 x 150 enlarges the open dialog at once, without
    // waiting for the user to resize it.
    dialog.SetMinimumSize({500, 400});
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(500, 400));
}

TEST_F(DialogWindowTest, GrowsToHoldItsLayoutWhateverItsStyle)
{
    // With margins of 11 on each side, the bar needs 578 + 22 = 600 by 478 + 22 = 500, more than
    // the dialog's 400 x 300.
    const std::string large = Ui::VBox({Ui::Widget("QProgressBar", "bar", Ui::FixedSize(578, 478))});
    for (const unsigned long popup : {0UL, static_cast<unsigned long>(WS_POPUP)}) {
        const CSize resizable = ScreenRectOf(Open(large, Resizable() | popup)).Size();
        EXPECT_EQ(ClientRectOf(TheDialog()).Size(), CSize(600, 500));
        // The outer size is compared here, so a dialog with the default style must come out
        // exactly as large as the resizable one, with or without WS_POPUP.
        EXPECT_EQ(ScreenRectOf(Open(large, Dialog::GetDefaultDialogStyle() | popup)).Size(), resizable);
    }
}

TEST_F(DialogWindowTest, FixedSizeLayoutResizesTheDialogAlsoAfterAChangeWhileHidden)
{
    const auto bar = [](const char* name) { return Ui::Widget("QProgressBar", name, Ui::FixedSize(75, 23)); };
    TestDialog& dialog = Open(
        Ui::HBox({bar("a"), bar("b"), bar("c")}, Ui::Enum("sizeConstraint", "QLayout::SetFixedSize")), Resizable());
    // Three bars of 75, two gaps of 6 and two margins of 11 make 225 + 12 + 22 = 259. The height
    // is 23 + 22 = 45.
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));

    Recorder sizeChanges(dialog.sizeChanged);
    dialog.Show(false);
    // The bar goes while the dialog is hidden, and the new size is checked once it is shown again:
    // 150 + 6 + 22 = 178. The whole sequence must report a single change of size.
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
    // The marks U+202B and U+202C enclose the text. The literal is split because the letters "abc"
    // are hexadecimal digits and would otherwise be read as part of the first escape.
    const std::wstring wrapped = L"\x202B"
                                 L"abc\x202C";
    EXPECT_EQ(shown(wrapped), wrapped);
    // A mirrored layout strips marks that the title brings along. The right-to-left reading
    // direction set afterwards adds them, but not a second time to a title that already has them.
    SetLayoutRTL(true);
    EXPECT_EQ(shown(wrapped), L"abc");
    SetReadingDirection(ReadingDirection::RightToLeft);
    EXPECT_EQ(shown(L"abc"), wrapped);
    EXPECT_EQ(shown(wrapped), wrapped);
}

TEST_F(DialogWindowTest, IsFoundByItsClassNameAndEmitsCopiedData)
{
    // This branch runs in the second process, which finds the window by its class name, sends the
    // data and returns without making a dialog of its own.
    if (GetEnvironmentVariableW(kOtherProcessMark, nullptr, 0)) {
        char bytes[] = "twelve bytes";
        // The length 12 leaves out the terminating null, so the receiver has to go by cbData and
        // not look for an end.
        COPYDATASTRUCT data{7, 12, bytes};
        SendMessageW(FindWindowW(L"TeskLibMailbox", nullptr), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
        return;
    }

    Dialog dialog(UiPath(""), nullptr, 0, 0.95, L"TeskLibMailbox");
    std::vector<std::string> received;
    dialog.copyDataReceived.connect([&](CopyDataStruct* data) {
        EXPECT_EQ(data->dwData, 7U);
        // The data of WM_COPYDATA is valid just while the message is handled, so the slot copies
        // the bytes into a string.
        received.emplace_back(data->lpData ? std::string(static_cast<char*>(data->lpData), data->cbData) : "null");
    });
    dialog.DoModeless();

    RunThisTestInAnotherProcess();

    COPYDATASTRUCT empty{7, 0, nullptr};
    SendMessageW(dialog.GetHandle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty));
    // A message without any structure must not reach the slot, which would read through a null
    // pointer. The list therefore ends with the entry for the empty data.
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
    // GetIconInfo creates two bitmaps that its caller has to delete, so each is handed to a
    // CBitmap.
    const Platform::CBitmap color(info.hbmColor);
    const Platform::CBitmap mask(info.hbmMask);
    EXPECT_EQ(CPoint(info.xHotspot, info.yHotspot), CPoint(3, 5));

    // A failed load drops the cursor, and the earlier file is then really read again.
    EXPECT_FALSE(dialog.LoadCustomCursor(WriteTempFile(L"cursor.bmp", Picture(16, 16, kRed).Bmp()), 0, 0));
    EXPECT_EQ(CursorOver(dialog), arrow);
    EXPECT_TRUE(dialog.LoadCustomCursor(path, 3, 5));
    EXPECT_NE(CursorOver(dialog), arrow);

    const int size = static_cast<int>(png.size());
    // The given type decides how the bytes are read: PNG data passed as a bitmap is refused and
    // not recognised by its content.
    EXPECT_FALSE(dialog.LoadCustomCursor(png.data(), size, 0, 0, ImageTypes::Bmp));
    // Loading goes through bitmaps, and none of them may remain as a GDI object afterwards.
    EXPECT_EQ(GdiGrowth([&] { EXPECT_TRUE(dialog.LoadCustomCursor(png.data(), size, 0, 0, ImageTypes::Png)); }), 0);
}

TEST_F(DialogWindowTest, CursorFromACursorOrIconFileKeepsItsMaskAndTakesTheHotSpot)
{
    TestDialog& dialog = Open("");
    dialog.SetCursorType(CursorTypes::Arrow);
    dialog.SetBackgroundColor(kBlue);
    for (const bool isIcon : {false, true}) {
        const std::wstring path = WriteTempFile(isIcon ? L"half.ICO" : L"half.cur", HalfRedCursorFile(isIcon));
        // The cursor file holds the hot spot (1, 24) in the words that an icon uses for planes and
        // bits. Getting (7, 9) back shows that the arguments win for both kinds.
        ASSERT_TRUE(dialog.LoadCustomCursor(path, 7, 9));
        const HCURSOR cursor = CursorOver(dialog);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        const Platform::CBitmap color(info.hbmColor);
        const Platform::CBitmap mask(info.hbmMask);
        EXPECT_EQ(CPoint(info.xHotspot, info.yHotspot), CPoint(7, 9));

        // The second cursor is drawn 100 pixels further right, so it cannot be confused with what
        // the first one left behind.
        const int left = isIcon ? 100 : 0;
        DrawIconEx(Platform::CClientDC(dialog.GetHandle()), left, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL);
        // Column 8 lies in the red half. Column 24 is masked out, so the blue background has to
        // show through it.
        EXPECT_EQ(PixelAt({dialog, left + 8, 8}), kRed);
        EXPECT_EQ(PixelAt({dialog, left + 24, 8}), kBlue);
    }
    EXPECT_FALSE(dialog.LoadCustomCursor(WriteTempFile(L"bad.cur", "no cursor"), 0, 0));
}

TEST_F(DialogWindowTest, IconsAreSetOneByOneAndDoNotLeak)
{
    TestDialog& dialog = Open("");
    const auto icon = [&](WPARAM kind) { return SendMessageW(dialog.GetHandle(), WM_GETICON, kind, 0); };
    const std::wstring path = WriteTempFile(L"icon.png", Picture(16, 16, kRed).Png());

    dialog.SetIcon(path, false);
    // A file that does not exist leaves the big icon unset and must not disturb the small one set
    // just before.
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
    // SWP_NOSIZE makes Windows ignore the two zeros for the size, so this is a pure move by (10,
    // -5), which the balloon has to copy.
    SetWindowPos(TheDialog().GetHandle(), nullptr, frame.left + 10, frame.top - 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Settle();
    EXPECT_EQ(ScreenRectOf(balloon).TopLeft() - before, CSize(10, -5));
}

}  // namespace
}  // namespace TeskLib::Testing
