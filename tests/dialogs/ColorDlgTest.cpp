#include "dialogs/SystemDialog.h"

#include <TeskLib/ColorDlg.h>
#include <TeskLib/Config.h>
#include <TeskLib/platform/Wnd.h>

#include <colordlg.h>

namespace TeskLib::Testing {
namespace {

class ColorDlgTest : public WindowTest {
protected:
    static ColorDlgReturnVal RunDialog(ColorDlg& dialog, const std::function<void(HWND)>& user)
    {
        ColorDlgReturnVal result{};
        Drive([&] { result = dialog.DoModal(); }, [&] { user(AwaitSystemDialog()); });
        return result;
    }

    static void TypeInto(HWND dialog, int id, std::wstring_view text)
    {
        Click(GetDlgItem(dialog, id));
        SendDlgItemMessageW(dialog, id, EM_SETSEL, 0, -1);
        Type(text);
    }

    HostWindow host_;
};

TEST_F(ColorDlgTest, EachRunStartsFromTheLastConfirmedColour)
{
    ColorDlg dialog(0xFF00FF00, nullptr);
    EXPECT_EQ(dialog.GetSavedCustomColors(), std::list<unsigned>(16, kWhite));

    const auto confirmed = RunDialog(dialog, [](HWND window) {
        EXPECT_EQ(TextOf(GetDlgItem(window, COLOR_GREEN)), L"255");
        TypeInto(window, COLOR_RED, L"12");
        Click(GetDlgItem(window, COLOR_ADD));
        Click(GetDlgItem(window, IDOK));
    });
    EXPECT_EQ(confirmed, ColorDlgReturnVal::OK);
    EXPECT_EQ(dialog.GetColor(), RGB(12, 255, 0));
    EXPECT_EQ(ColorDlg().GetSavedCustomColors().front(), RGB(12, 255, 0));

    const auto cancelled = RunDialog(dialog, [](HWND window) {
        EXPECT_EQ(TextOf(GetDlgItem(window, COLOR_RED)), L"12");
        TypeInto(window, COLOR_RED, L"99");
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(cancelled, ColorDlgReturnVal::Cancel);
    EXPECT_EQ(dialog.GetColor(), RGB(12, 255, 0));
}

TEST_F(ColorDlgTest, HostMayDestroyItWhileItRuns)
{
    auto dialog = std::make_unique<ColorDlg>(RGB(1, 2, 3), Platform::CWnd::FromHandle(host_));
    ColorDlgReturnVal result{};
    Drive([&] { result = dialog->DoModal(); },
          [&] {
              const HWND window = AwaitSystemDialog();
              EXPECT_EQ(GetWindow(window, GW_OWNER), host_);
              dialog.reset();
              Click(GetDlgItem(window, IDOK));
          });
    EXPECT_EQ(result, ColorDlgReturnVal::OK);
    EXPECT_TRUE(IsWindowEnabled(host_));
}

TEST_F(ColorDlgTest, ArabicDialogIsMirroredAndStillReadsItsNumbers)
{
    SetCurrentLanguage(L"ar-SA", true);
    ColorDlg dialog(RGB(0, 200, 30), nullptr);
    RunDialog(dialog, [](HWND window) {
        EXPECT_TRUE(HasExStyle(window, WS_EX_LAYOUTRTL));
        EXPECT_EQ(TextOf(window), L"\u202Bاللون\u202C");
        EXPECT_EQ(TextOf(GetDlgItem(window, IDOK)), L"\u202Bموافق\u202C");
        EXPECT_TRUE(ControlLabelled(window, L"\u202Bأحمر:\u202C"));
        EXPECT_GT(ScreenRectOf(GetDlgItem(window, IDOK)).left, ScreenRectOf(GetDlgItem(window, COLOR_ADD)).left);
        EXPECT_GT(RectOf(GetDlgItem(window, IDOK)).left, 0);
        EXPECT_EQ(TextOf(GetDlgItem(window, COLOR_GREEN)), L"\u0662\u0660\u0660");

        TypeInto(window, COLOR_RED, L"12");
        EXPECT_EQ(TextOf(GetDlgItem(window, COLOR_RED)), L"\u0661\u0662");
        Click(GetDlgItem(window, IDOK));
    });
    EXPECT_EQ(dialog.GetColor(), RGB(12, 200, 30));
}

/// From the first to the last column that holds a pixel other than the first one's.
int InkWidth(const Picture& picture)
{
    const COLORREF background = picture.At(0, 0);
    int first = picture.Width();
    int last = -1;
    for (int x = 0; x < picture.Width(); ++x) {
        for (int y = 0; y < picture.Height(); ++y) {
            if (picture.At(x, y) != background) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    return last - first + 1;
}

/// The label's text and font drawn where nothing cuts them off. Wine measures Arabic letters apart, wider than it
/// draws them joined, so the drawn text is what counts.
Picture UncutTextOf(HWND label)
{
    std::wstring text = TextOf(label);
    std::erase_if(text, [](wchar_t c) { return c == L'\u202B' || c == L'\u202C'; });
    const CRect client = ClientRectOf(label);
    const int width = 4 * client.Width() + 100;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, client.Height());
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT rect{0, 0, width, client.Height()};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, kBlack);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_CENTER | DT_RTLREADING);
    Picture picture(width, client.Height(), kWhite);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < client.Height(); ++y)
            picture.Fill({x, y, x + 1, y + 1}, GetPixel(dc, x, y));
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

/// Every label shown in Arabic shows its whole text, as wide as it measures, and lies clear of the others; also in a
/// dialog that a mirrored window owns, and when the dialog opens again.
void ExpectArabicLabelsFit()
{
    SetCurrentLanguage(L"ar-SA", true);
    const HostWindow host(400, 300, WS_EX_LAYOUTRTL);
    for (Platform::CWnd* parent : {static_cast<Platform::CWnd*>(nullptr), Platform::CWnd::FromHandle(host)}) {
        ColorDlg dialog(0, parent);
        Drive([&] { dialog.DoModal(); },
              [&] {
                  const HWND window = AwaitSystemDialog();
                  std::vector<HWND> shown = ChildrenOf(window);
                  std::erase_if(shown, [](HWND control) { return !IsWindowVisible(control); });
                  int labels = 0;
                  for (const HWND label : shown) {
                      const std::wstring text = TextOf(label);
                      if (ClassOf(label) != L"Static" || !text.starts_with(L'\u202B'))
                          continue;
                      ++labels;
                      const int whole = InkWidth(UncutTextOf(label));
                      EXPECT_LT(whole, ClientRectOf(label).Width()) << text;
                      EXPECT_EQ(InkWidth(Picture::Of(label)), whole) << text;
                      for (const HWND other : shown) {
                          EXPECT_TRUE(other == label || (ScreenRectOf(label) & ScreenRectOf(other)).IsRectEmpty())
                              << text << " overlaps " << GetDlgCtrlID(other) << " "
                              << testing::PrintToString(TextOf(other));
                      }
                  }
                  EXPECT_GE(labels, 8);
                  Press(VK_ESCAPE);
              });
    }
}

TEST_F(ColorDlgTest, ArabicLabelsFitBesideTheirNeighbours)
{
    ExpectArabicLabelsFit();
}

TEST_F(ColorDlgTest, ArabicLabelsFitBesideTheirNeighboursAt144Dpi)
{
    ExpectArabicLabelsFit();
}

TEST_F(ColorDlgTest, LocalisationNeedsBothArabicAndRightToLeft)
{
    for (const auto& [language, direction] :
         {std::pair(L"ar-SA", ReadingDirection::LeftToRight), std::pair(L"he-IL", ReadingDirection::RightToLeft)}) {
        SetCurrentLanguage(language, true);
        SetReadingDirection(direction);
        ColorDlg dialog;
        RunDialog(dialog, [](HWND window) {
            EXPECT_FALSE(HasExStyle(window, WS_EX_LAYOUTRTL));
            EXPECT_EQ(TextOf(GetDlgItem(window, COLOR_RED)), L"0");
            Press(VK_ESCAPE);
        });
    }
}

}  // namespace
}  // namespace TeskLib::Testing
