#include "containers/Room.h"
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ChildDialog.h>
#include <TeskLib/Label.h>
#include <TeskLib/Splitter.h>

#include <numeric>

namespace TeskLib::Testing {
namespace {

constexpr int kBar = 7;

/// What the two panes of splitter_of_two_trees.ui hold, and the buttons below them.
const std::vector<std::wstring> kTreePanes{L"sourceLabel",  L"sourceTree",   L"addSource",  L"removeSource",
                                           L"sourceHidden", L"targetLabel",  L"targetTree", L"addTarget",
                                           L"removeTarget", L"targetHidden", L"buttonBox"};

class SplitterTest : public DialogTest {
protected:
    /// 600 pixels wide, with a panel that has a layout, a button and a plain panel.
    std::shared_ptr<Splitter> OpenSplitter(const std::string& trailer = {})
    {
        const std::string views = Ui::Widget("QWidget", "left", Ui::VBox({Ui::Widget("QPushButton", "inner")})) +
                                  Ui::Widget("QPushButton", "middle") + Ui::Widget("QWidget", "right");
        const std::string splitter = Ui::Widget("QSplitter", "splitter", Ui::Geometry(0, 0, 600, 300) + views);
        return Open(Ui::Document(Ui::Geometry(0, 0, 620, 320) + splitter, trailer)).Find<Splitter>(L"splitter");
    }

    static std::vector<int> Widths(const std::shared_ptr<Splitter>& splitter)
    {
        std::vector<int> widths;
        for (BaseGUIObject* view : splitter->GetViews())
            widths.push_back(RectOf(view).Width());
        return widths;
    }
};

TEST_F(SplitterTest, PanesHoldWhatTheirWidgetsNeedAsDrawnAndShrunkAsFarAsItGoes)
{
    auto& dialog = Open("splitter_of_two_trees.ui", Resizable());
    AsDrawnAndShrunk(dialog, [&] { ExpectRoomForEach(dialog, kTreePanes); });
}

TEST_F(SplitterTest, PanesHoldWhatTheirWidgetsNeedAt144Dpi)
{
    auto& dialog = Open("splitter_of_two_trees.ui", Resizable());
    AsDrawnAndShrunk(dialog, [&] { ExpectRoomForEach(dialog, kTreePanes); });
}

TEST_F(SplitterTest, ADraggedBarSurvivesLayoutPassesAndTheRoomIsSharedInProportion)
{
    auto& dialog = Open("splitter_of_two_trees.ui", Resizable());
    auto splitter = dialog.Find<Splitter>(L"splitter");
    ResizeClient(dialog, 700, 300);
    const std::vector<int> equal = Widths(splitter);
    EXPECT_LE(std::abs(equal[0] - equal[1]), kBar);

    Drag({splitter, equal[0] + 3, 100}, {splitter, equal[0] + 3 - 60, 100});
    const std::vector<int> dragged = Widths(splitter);
    EXPECT_EQ(dragged, (std::vector{equal[0] - 60, equal[1] + 60}));
    dialog.Find<Label>(L"sourceLabel")->SetText(L"&From:");
    Settle();
    EXPECT_EQ(Widths(splitter), dragged);
    dialog.Find(L"removeTarget")->Show(false);
    Settle();
    EXPECT_EQ(Widths(splitter), dragged);

    ResizeClient(dialog, 740, 300);
    const std::vector<int> widened = Widths(splitter);
    EXPECT_EQ(widened[0] + widened[1], dragged[0] + dragged[1] + 40);
    EXPECT_NEAR(widened[0], dragged[0] + 40.0 * dragged[0] / (dragged[0] + dragged[1]), 1.0);

    ShrinkByTheCorner(dialog);
    ExpectRoomForEach(dialog, kTreePanes);
    ResizeClient(dialog, 700, 300);
    EXPECT_EQ(Widths(splitter), dragged);
}

TEST_F(SplitterTest, ADragStopsWhereAPaneWouldGetLessThanItNeeds)
{
    auto& dialog = Open("splitter_of_two_trees.ui", Resizable());
    auto splitter = dialog.Find<Splitter>(L"splitter");
    for (const int end : {0, ClientRectOf(splitter).Width()}) {
        const int bar = Widths(splitter).front();
        Drag({splitter, bar + 3, 100}, {splitter, end, 100});
        ExpectRoomForEach(dialog, kTreePanes);
    }
    EXPECT_EQ(Widths(splitter).back(), dialog.Find(L"targetPane")->MinimumIdealSize().width);
}

TEST_F(SplitterTest, PanesTakeTheSizesSetAndKeepTheirShareWhenTheSplitterIsMoved)
{
    auto splitter = OpenSplitter();
    EXPECT_EQ(Widths(splitter), (std::vector{200, 200, 200 - 2 * kBar}));
    splitter->SetSizes({100, 250, 200, 70});
    EXPECT_EQ(Widths(splitter), (std::vector{100, 250, 250 - 2 * kBar}));
    EXPECT_EQ(RectOf(TheDialog().Find(L"inner")).Width(), 100 - 18);

    splitter->Show(false, true);
    splitter->SetHandleWidth(10);
    EXPECT_TRUE(IsWindowVisible(HandleOf(splitter)));
    splitter->MoveWindow(5, 5, 300, 100, true);
    // The 280 pixels go in the proportion 100 : 250 : 236, but the first pane keeps what its button needs.
    EXPECT_EQ(TheDialog().Find(L"left")->MinimumIdealSize().width, 93);
    EXPECT_EQ(Widths(splitter), (std::vector{93, 97, 90}));
    EXPECT_EQ(RectOf(TheDialog().Find(L"right"), TheDialog()), CRect(215, 5, 305, 105));
}

TEST_F(SplitterTest, TheShownPanesShareTheRoomOfAHiddenOneAndItGetsItsShareBack)
{
    const std::string views =
        Ui::Widget("QPushButton", "left") + Ui::Widget("QPushButton", "middle") + Ui::Widget("QPushButton", "right");
    auto& dialog = Open(Ui::VBox({Ui::Widget("QSplitter", "splitter", views)}), Resizable());
    auto splitter = dialog.Find<Splitter>(L"splitter");
    ResizeClient(dialog, 622, 300);
    const std::vector<int> shown = Widths(splitter);
    const auto expectNoGap = [&] {
        const CRect left = ScreenRectOf(dialog.Find(L"left"));
        const CRect right = ScreenRectOf(dialog.Find(L"right"));
        EXPECT_EQ(right.left, left.right + kBar);
        EXPECT_EQ(left.left, ScreenRectOf(splitter).left);
        EXPECT_EQ(right.right, ScreenRectOf(splitter).right);
        EXPECT_LE(std::abs(left.Width() - right.Width()), kBar);
    };

    dialog.Find(L"middle")->Show(false);
    Settle();
    expectNoGap();
    ResizeClient(dialog, 700, 300);
    expectNoGap();
    ResizeClient(dialog, 622, 300);
    dialog.Find(L"middle")->Show(true);
    Settle();
    EXPECT_EQ(Widths(splitter), shown);

    // A share that the user chose comes back as well.
    Drag({splitter, shown[0] + 3, 100}, {splitter, shown[0] + 3 - 50, 100});
    const std::vector<int> dragged = Widths(splitter);
    EXPECT_EQ(dragged.front(), shown.front() - 50);
    dialog.Find(L"middle")->Show(false);
    Settle();
    EXPECT_EQ(ScreenRectOf(dialog.Find(L"right")).left, ScreenRectOf(dialog.Find(L"left")).right + kBar);
    dialog.Find(L"middle")->Show(true);
    Settle();
    EXPECT_EQ(Widths(splitter), dragged);
}

TEST_F(SplitterTest, APaneGetsNoMoreThanItsMaximumWhileTheOthersCanTakeTheRest)
{
    const std::string views = Ui::Widget("QPushButton", "left") +
                              Ui::Widget("QPushButton", "narrow", Ui::Size("maximumSize", 120, 16777215)) +
                              Ui::Widget("QPushButton", "right");
    auto& dialog = Open(Ui::VBox({Ui::Widget("QSplitter", "splitter", views)}), Resizable());
    auto splitter = dialog.Find<Splitter>(L"splitter");
    for (const int width : {622, 922}) {
        ResizeClient(dialog, width, 300);
        const std::vector<int> widths = Widths(splitter);
        EXPECT_EQ(widths[1], 120) << width;
        EXPECT_EQ(widths[0] + widths[1] + widths[2] + 2 * kBar, width - 22) << width;
        EXPECT_LE(std::abs(widths[0] - widths[2]), 3 * kBar) << width;
    }

    // A drag stops there too.
    const int bar = ScreenRectOf(dialog.Find(L"narrow")).right - ScreenRectOf(splitter).left;
    Drag({splitter, bar + 3, 100}, {splitter, bar + 103, 100});
    EXPECT_EQ(Widths(splitter)[1], 120);
}

TEST_F(SplitterTest, ViewsFillTheirPanesWhenTheHostResizesTheSplitterWindowItself)
{
    const std::string views = Ui::Widget("QWidget", "left", Ui::VBox({Ui::Widget("QPushButton", "inner")})) +
                              Ui::Widget("QPushButton", "right");
    const std::string splitter = Ui::Widget("QSplitter", "splitter", Ui::Geometry(0, 0, 400, 200) + views);
    auto& dialog = Open(Ui::Document(Ui::Geometry(0, 0, 620, 320) + splitter));
    auto splitterWidget = dialog.Find<Splitter>(L"splitter");
    for (const CSize size : {CSize(560, 280), CSize(300, 150)}) {
        SetWindowPos(HandleOf(splitterWidget), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Settle();
        const CRect whole = ScreenRectOf(splitterWidget);
        ASSERT_EQ(whole.Size(), size);
        for (BaseGUIObject* view : splitterWidget->GetViews())
            EXPECT_EQ(ScreenRectOf(view), ScreenRectOf(GetParent(HandleOf(view)))) << size.cx;
        const CRect left = ScreenRectOf(dialog.Find(L"left"));
        const CRect right = ScreenRectOf(dialog.Find(L"right"));
        EXPECT_EQ(left.left, whole.left) << size.cx;
        EXPECT_EQ(right.left, left.right + kBar) << size.cx;
        EXPECT_EQ(right.right, whole.right) << size.cx;
        EXPECT_EQ(right.bottom, whole.bottom) << size.cx;
        EXPECT_EQ(RectOf(dialog.Find(L"inner")).Width(), left.Width() - 18) << size.cx;
    }
}

TEST_F(SplitterTest, SizesAreScaledAt144Dpi)
{
    auto splitter = OpenSplitter();
    splitter->SetSizes({100, 250});
    EXPECT_EQ(Widths(splitter), (std::vector{150, 375, 355}));
}

TEST_F(SplitterTest, PanesFollowADragAtOnceOnlyWhenDynamic)
{
    auto splitter = OpenSplitter();
    for (const bool dynamic : {false, true}) {
        splitter->SetDynamicResizing(dynamic);
        splitter->SetSizes({200, 200});
        const Picture before = Picture::Of(splitter);
        MouseDown({splitter, 203, 50});
        MoveMouse({splitter, 123, 50});
        EXPECT_EQ(Widths(splitter).front(), dynamic ? 120 : 200);
        EXPECT_NE(Picture::Of(splitter), before);
        MouseUp();
        EXPECT_EQ(Widths(splitter), (std::vector{120, 200, 280 - 2 * kBar}));
        EXPECT_EQ(RectOf(TheDialog().Find(L"inner")).Width(), 120 - 18);
    }
}

TEST_F(SplitterTest, BarsStayInReachAndALostCaptureEndsTheDrag)
{
    auto splitter = OpenSplitter();
    const Picture before = Picture::Of(splitter);
    MouseDown({splitter, 410, 50});
    MoveMouse({splitter, 500, 50});
    ReleaseCapture();
    MouseUp();
    EXPECT_EQ(Picture::Of(splitter), before);

    Drag({splitter, 203, 50}, {splitter, 615, 50});
    EXPECT_EQ(Widths(splitter), (std::vector{600 - 2 * kBar, 0, 0}));
}

TEST_F(SplitterTest, ButtonsInPanesWorkWhateverTheTabOrder)
{
    auto splitter = OpenSplitter(Ui::TabStops({"inner", "middle"}));
    for (const auto* name : {L"inner", L"middle"}) {
        auto button = TheDialog().Find<Button>(name);
        const Recorder clicks(button->clicked);
        EXPECT_TRUE(IsChild(HandleOf(splitter), HandleOf(button)));
        Click(button);
        EXPECT_EQ(clicks.Count(), 1);
    }
    EXPECT_EQ(ChildrenOf(TheDialog(), L"Button").size(), 2u);
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(GetFocus(), HandleOf(TheDialog().Find(L"inner")));
}

TEST_F(SplitterTest, BearsMissingWindowsAndViews)
{
    const HostWindow host;
    Splitter empty;
    empty.SetSizes({10, 20});
    empty.MoveWindow(0, 0, 100, 100, true);
    ASSERT_TRUE(empty.Create(host));
    empty.SetSizes({10, 20});
    empty.MoveWindow(0, 0, 100, 100, true);

    Splitter splitter;
    auto view = std::make_unique<ChildDialog>();
    splitter.AddView(view.get());
    splitter.AddView(nullptr);
    ASSERT_TRUE(splitter.Create(host));
    view.reset();
    splitter.MoveWindow(100, 0, 100, 100, true);
    EXPECT_EQ(splitter.GetViews(), (std::vector<BaseGUIObject*>{nullptr, nullptr}));
    EXPECT_EQ(RectOf(splitter, host), CRect(100, 0, 200, 100));
}

}  // namespace
}  // namespace TeskLib::Testing
