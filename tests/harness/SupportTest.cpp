// The other tests are only as good as their tools, so these are tried here on plain Win32 controls.

#include "support/WindowTest.h"

#include <TeskLib/platform/Handles.h>

#include <gtest/gtest-spi.h>

namespace TeskLib::Testing {
namespace {

class SupportTest : public WindowTest {
protected:
    HWND AddControl(const wchar_t* className, DWORD style = 0)
    {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 10, 20, 200, 100, host, nullptr,
                               nullptr, nullptr);
    }

    HostWindow host;
};

TEST_F(SupportTest, ClicksLandOnTheirPixelAndAreDoubleOnlyOnRequest)
{
    const HWND button = AddControl(WC_BUTTONW);
    MessageLog log(button);
    Click({button, 3, 97});
    Click({button, 3, 97});
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 2);
    EXPECT_EQ(CPoint(std::ranges::find(log.Messages(), WM_LBUTTONUP, &MSG::message)->lParam), CPoint(3, 97));
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), 0);

    DoubleClick({button, 3, 97});
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), 1);
    Wheel(button, -2);
    EXPECT_EQ(log.Count(WM_MOUSEWHEEL), 2);
}

TEST_F(SupportTest, TypesCopiesAndPastes)
{
    const HWND edit = AddControl(WC_EDITW);
    Click(edit);
    Type(L"Ab, 1.5-ä€!");
    Press({VK_SHIFT, VK_HOME});
    Press({VK_CONTROL, 'C'});
    EXPECT_EQ(ClipboardText(), L"Ab, 1.5-ä€!");

    SetClipboardText(L"pasted");
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(TextOf(edit), L"pasted");
}

TEST_F(SupportTest, DragsThroughTheSystemsOwnLoops)
{
    const Spot corner = Spot(ScreenRectOf(host).BottomRight()).Moved(-2, -2);
    Drag(corner, corner.Moved(60, 30));
    EXPECT_EQ(ClientRectOf(host).Size(), CSize(460, 330));

    bool dragged = false;
    Drive(
        [&] {
            ASSERT_TRUE(WaitFor([] { return GetKeyState(VK_LBUTTON) < 0; }));
            dragged = DragDetect(host, Spot(host).screen);
        },
        [&] { Drag(host, Spot(host).Moved(120, 0)); });
    EXPECT_TRUE(dragged);
}

TEST_F(SupportTest, DrivesADialogAndAMenuThroughTheirOwnLoops)
{
    int answer = 0;
    Drive([&] { answer = MessageBoxW(host, L"Sure?", L"Question", MB_YESNO); },
          [&] {
              EXPECT_EQ(TextOf(FindPopup(L"#32770")), L"Question");
              Press(VK_TAB);
              Press(VK_RETURN);
          });
    EXPECT_EQ(answer, IDNO);

    const HWND edit = AddControl(WC_EDITW);
    SetClipboardText(L"from the menu");
    Click(edit);
    Drive([&] {
        RightClick(edit);
        EXPECT_TRUE(FindPopup(L"#32768"));
        Press('P');
    });
    EXPECT_EQ(TextOf(edit), L"from the menu");
}

TEST_F(SupportTest, SeesPixelsUnmirrored)
{
    const HostWindow mirrored(200, 100, WS_EX_LAYOUTRTL);
    const HWND child =
        CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 40, mirrored, nullptr, nullptr, nullptr);
    Settle();
    const HDC dc = GetDC(child);
    SetPixel(dc, 10, 5, kRed);
    ReleaseDC(child, dc);

    const CRect found = Picture::Of(child).BoundsOf(kRed);
    EXPECT_EQ(found, CRect(39, 5, 40, 6));
    EXPECT_EQ(PixelAt(Spot(ScreenRectOf(child).TopLeft()).Moved(39, 5)), kRed);
}

TEST(LeakCheckTest, NoticesWhatIsLeftBehind)
{
    struct Inner : WindowTest {
        void TestBody() override {}
    };
    {
        const HostWindow window;
        EXPECT_NONFATAL_FAILURE(Inner(), "TestHost");
    }
    Platform::UniqueGdiObject<HPEN> pen;
    EXPECT_NONFATAL_FAILURE((Inner(), pen.Reset(CreatePen(PS_SOLID, 1, kRed))), "CreatePen");

    std::vector<Platform::UniqueGdiObject<HBRUSH>> brushes;
    EXPECT_EQ(GdiGrowth([&] { brushes.emplace_back(CreateSolidBrush(kRed)); }), 10);
}

TEST_F(SupportTest, RunsAt144DpiWhenNamedSo)
{
    EXPECT_EQ(GetDpiForWindow(host), 144U);
}

}  // namespace
}  // namespace TeskLib::Testing
