/*
 * Checks box and grid layouts on real child windows whose sizes the test dictates. A Probe reports
 * chosen ideal sizes and a height derived from an area, the fixture creates probes and wraps them
 * in items, and many tests set a geometry and compare the resulting window rectangles. Probes
 * belong to the fixture, not to the layouts, so a test can destroy one while an item still refers
 * to it. Sizes may be cached, so after changing a probe's sizes UpdateGeometry must run before a
 * caching item reports them.
 */
#include "layout/BoxLayout.h"
#include "layout/GridLayout.h"
#include "layout/WidgetItem.h"

#include "MFC/core/BaseImplMFC.h"
#include "support/WindowTest.h"

#include <TeskLib/Exception.h>

#include <climits>

namespace TeskLib::Testing {
namespace {

using enum SizePolicy::Policy;

/// A widget whose sizes the test chooses.
class Probe : public BaseGUIObject {
public:
    class impl : public BaseImplMFC {
    public:
        CWnd* GetPlatformWindow() override { return &window; }
        bool Create(HWND parent) override { return window.CreateChild(WC_STATICW, {}, WS_VISIBLE, {}, parent, 0); }
        Size IdealSize() override { return ideal; }
        Size MinimumIdealSize() override { return smallest; }
        bool HasHeightForWidth() override { return area > 0; }
        // The area stays constant: 6000 gives 60 at width 100 and 30 at width 200. The counter
        // shows whether an item asked or answered from its cache.
        int HeightForWidth(int width) override
        {
            ++heightQueries;
            return area / width;
        }

        CWnd window;
        Size ideal{75, 23};
        Size smallest{30, 10};
        // Zero switches height for width off.
        int area = 0;
        int heightQueries = 0;
    };

    explicit Probe(HWND parent) : BaseGUIObject(GuiType::DrawElement, MakeImpl<impl>()) { Create(parent); }
    // Releases the impl before the base class destructor runs.
    ~Probe() override { ReleaseImpl(); }

    impl& State() { return *Impl<impl>(); }
};

class LayoutEngineTest : public WindowTest {
protected:
    Probe& Make(SizePolicy policy = {Preferred, Preferred})
    {
        Probe& probe = *probes_.emplace_back(std::make_unique<Probe>(host_));
        probe.SetSizePolicy(policy);
        return probe;
    }

    Probe& Add(Layout& layout, SizePolicy policy = {Preferred, Preferred})
    {
        Probe& probe = Make(policy);
        // The layout owns the item, which only refers to the probe.
        layout.AddItem(std::make_unique<WidgetItemV2>(probe, &layout));
        return probe;
    }

    // A bare Add(grid) lacks row and column and so takes the overload above, which leaves the
    // choice of the cell to the grid.
    Probe& Add(GridLayout& grid, int row, int column, int rowSpan = 1, int columnSpan = 1)
    {
        Probe& probe = Make();
        grid.AddItemAt(std::make_unique<WidgetItemV2>(probe, &grid), row, column, rowSpan, columnSpan);
        return probe;
    }

    static std::unique_ptr<SpacerItem> Spacer(int width = 10, int height = 10)
    {
        return std::make_unique<SpacerItem>(width, height, Expanding, Expanding);
    }

    HostWindow host_;
    // Declared after host_ and thus destroyed first, while the parent window still exists. Holding
    // pointers keeps references to probes valid when the vector grows.
    std::vector<std::unique_ptr<Probe>> probes_;
};

TEST_F(LayoutEngineTest, AWidgetsSizesFollowItsPolicyAndLimits)
{
    const int none = UnlimitedWidgetSize();
    const struct {
        SizePolicy::Policy policy;
        int lower, upper;
        int minimum, hint, maximum;
    } cases[] = {
        {Preferred, 0, none, 30, 75, none}, {Fixed, 0, none, 75, 75, 75},   {Minimum, 0, none, 75, 75, none},
        {Maximum, 0, none, 30, 75, 75},     {Ignored, 0, none, 0, 0, none}, {Ignored, 5, none, 5, 0, none},
        {Fixed, 1, none, 1, 75, 75},        {Fixed, 90, none, 90, 90, 90},  {Fixed, 0, 200, 75, 75, 200},
        {Preferred, 0, 20, 20, 20, 20},
    };
    // An explicit limit replaces what the policy gives. Fixed alone means 75 for all three, a
    // lower limit of 1 frees the minimum down to 1, and an upper limit of 200 frees the maximum up
    // to 200. A lower limit of 90 lifts all three. An Ignored widget keeps the hint 0 even below
    // its minimum of 5.
    for (const auto& each : cases) {
        Probe& probe = Make({each.policy, Preferred});
        probe.SetMaximumSize({each.upper, none});
        probe.SetMinimumSize({each.lower, 0});
        WidgetItem item(probe);
        EXPECT_EQ(std::tuple(item.MinimumSize().width, item.SizeHint().width, item.MaximumSize().width),
                  std::tuple(each.minimum, each.hint, each.maximum))
            << &each - cases;
    }
}

TEST_F(LayoutEngineTest, AWidgetIsCentredVerticallyAndCutAtTheOrigin)
{
    Probe& probe = Make({Fixed, Fixed});
    WidgetItem item(probe);
    item.SetGeometry({10, 10, 200, 100});
    // The top is 10 + (100 - 23) / 2 = 48, rounded down.
    EXPECT_EQ(RectOf(probe), CRect(10, 48, 85, 71));
    item.SetGeometry({-5, -3, 200, 23});
    // The widget would reach from -5 to 70 and from -3 to 20; the part before 0 is cut away
    // instead of the widget being moved.
    EXPECT_EQ(RectOf(probe), CRect(0, 0, 70, 20));
}

TEST_F(LayoutEngineTest, HiddenWindowlessAndDestroyedWidgetsTakeNoRoom)
{
    HBoxLayout box;
    box.SetSpacing(6);
    box.AddItem(Spacer());
    for (int count = 0; count < 5; ++count)
        Add(box);
    // Four gaps for five widgets: none lies next to the spacer.
    EXPECT_EQ(box.SizeHint(), Size(10 + 5 * 75 + 4 * 6, 23));

    probes_[1]->Show(false, true);
    probes_[2]->GetPlatformWindow()->DestroyWindow();
    // The item of the deleted probe stays in the box and has to notice that its widget is gone.
    probes_[3].reset();
    EXPECT_EQ(box.SizeHint(), Size(10 + 75 + 6 + 75, 23));
    box.SetGeometry({0, 0, 166, 23});
    EXPECT_EQ(RectOf(probes_[0]).left, 10);
    // 10 + 75 + 6: the three absent widgets leave no gaps either.
    EXPECT_EQ(RectOf(probes_[4]).left, 91);
}

TEST_F(LayoutEngineTest, OnlyTheFirstItemOfAWidgetCaches)
{
    Probe& probe = Make();
    probe.State().area = 1200;
    WidgetItemV2 first(probe, nullptr);
    WidgetItemV2 second(probe, nullptr);
    const auto queriesFor = [&](WidgetItem& item, std::initializer_list<int> widths) {
        // Drops what the previous call left in the cache, so that each count starts fresh.
        probe.State().UpdateGeometry();
        probe.State().heightQueries = 0;
        for (const int width : widths)
            EXPECT_EQ(item.HeightForWidth(width), 1200 / width);
        return probe.State().heightQueries;
    };
    EXPECT_EQ(queriesFor(first, {10, 20, 30, 10}), 3);
    // Three widths are remembered; 40 pushes out 10, which has to be asked for again.
    EXPECT_EQ(queriesFor(first, {10, 20, 30, 40, 10}), 5);
    EXPECT_EQ(queriesFor(second, {10, 10}), 2);

    EXPECT_EQ(first.SizeHint(), second.SizeHint());
    probe.State().ideal = {80, 30};
    // The new size was not announced, so the caching item still gives the old one.
    EXPECT_EQ(first.SizeHint(), Size(75, 23));
    EXPECT_EQ(second.SizeHint(), Size(80, 30));
    probe.State().UpdateGeometry();
    EXPECT_EQ(first.SizeHint(), Size(80, 30));
}

TEST_F(LayoutEngineTest, TheBreadthOfABoxIsTheLastItemsUnlessOneExpands)
{
    VBoxLayout box;
    Add(box).SetMaximumSize({50, 50});
    Add(box).SetMaximumSize({100, 50});
    EXPECT_EQ(box.MaximumSize(), Size(100, 100));
    Add(box, {Expanding, Fixed}).SetMaximumSize({300, 50});
    Add(box).SetMaximumSize({100, 50});
    // The expanding item sets 300, although the last item allows just 100.
    EXPECT_EQ(box.MaximumSize().width, 300);
    EXPECT_EQ(box.ExpandingDirections(), Orientation::Horizontal);
}

TEST_F(LayoutEngineTest, ManyUnlimitedItemsDoNotOverflow)
{
    HBoxLayout box;
    for (int count = 0; count < 200; ++count)
        Add(box);
    EXPECT_EQ(box.SizeHint().width, 200 * 75);
    // The sum of 200 unlimited widths is held at the cap.
    EXPECT_EQ(box.MaximumSize().width, LayoutSizeCap());
}

TEST_F(LayoutEngineTest, HeightFollowsWidthInBoxesAndGrids)
{
    VBoxLayout column;
    Probe& text = Add(column);
    Probe& below = Add(column, {Preferred, Expanding});
    // -1 means that no item's height depends on its width.
    EXPECT_EQ(column.HeightForWidth(100), -1);
    for (const int area : {4000, 6000}) {
        text.State().area = area;
        text.State().UpdateGeometry();
        // First 40 + 23 = 63, then 60 + 23 = 83. Without the UpdateGeometry call a cached 63 could
        // come back.
        EXPECT_EQ(column.HeightForWidth(100), area / 100 + 23);
    }
    column.SetGeometry({0, 0, 200, 300});
    EXPECT_EQ(RectOf(below).top, 30);

    HBoxLayout row;
    Add(row).State().area = 6000;
    Add(row);
    // Each item gets 100 of the 200, and 6000 / 100 = 60 exceeds the other's 23.
    EXPECT_EQ(row.HeightForWidth(200), 60);

    GridLayout grid;
    Add(grid, 0, 0, 2, 1).State().area = 9000;
    Add(grid, 0, 1).State().area = 3000;
    Probe& last = Add(grid, 1, 1);
    // The columns are 100 wide. The right one needs 30 + 23 = 53, the item spanning both rows 90,
    // so 90 wins.
    EXPECT_EQ(grid.HeightForWidth(200), 90);
    grid.SetGeometry({0, 0, 200, 90});
    // The 37 left over in the right column are shared so that both rows reach 45.
    EXPECT_EQ(RectOf(last), CRect(100, 45, 200, 90));
}

TEST_F(LayoutEngineTest, AGridFillsOnFromItsFurthestCell)
{
    GridLayout grid;
    Probe& first = Add(grid);
    Probe& second = Add(grid);
    // A row span of -1 reaches to the last row, even if that row is added later.
    Probe& side = Add(grid, 0, 1, -1, 1);
    Add(grid, 2, 2);
    // Row 2 is the furthest in use, though in another column, so this probe goes to row 3, column
    // 0.
    Probe& next = Add(grid);
    grid.SetGeometry({0, 0, 300, 400});
    EXPECT_EQ(RectOf(first), CRect(0, 0, 100, 100));
    EXPECT_EQ(RectOf(second), CRect(0, 100, 100, 200));
    EXPECT_EQ(RectOf(side), CRect(100, 0, 200, 400));
    EXPECT_EQ(RectOf(next), CRect(0, 300, 100, 400));
}

TEST_F(LayoutEngineTest, ASpanningItemWidensItsColumns)
{
    for (const bool columnsAreRigid : {false, true}) {
        GridLayout grid;
        grid.SetHorizontalSpacing(6);
        for (const int column : {0, 1})
            Add(grid, 0, column).SetSizePolicy({columnsAreRigid ? Fixed : Preferred, Fixed});
        // 306 less the gap of 6 leaves 300 for two columns that need only 60 by themselves, or 150
        // when rigid. Even rigid columns have to give way.
        Add(grid, 1, 0, 1, 2).SetMinimumSize({306, 0});
        grid.AddItemAt(Spacer(), 2, 0, 2, 2);
        EXPECT_EQ(grid.MinimumSize().width, 306) << columnsAreRigid;
    }
}

TEST_F(LayoutEngineTest, ColumnsLoseTheirGapOnlyWhereEveryRowSpansThem)
{
    GridLayout grid;
    grid.SetHorizontalSpacing(6);
    Add(grid, 0, 0, 1, 2);
    Probe& beside = Add(grid, 0, 2);
    grid.SetGeometry({0, 0, 306, 100});
    // No item begins or ends between columns 0 and 1, so just one gap counts: (306 - 6) / 3 = 100.
    EXPECT_EQ(RectOf(beside).Width(), 100);

    Add(grid, 1, 2);
    grid.SetGeometry({0, 0, 312, 100});
    // The new row does not span those columns, so both gaps count: (312 - 12) / 3 = 100.
    EXPECT_EQ(RectOf(beside).Width(), 100);
}

TEST_F(LayoutEngineTest, AGridNoticesAWidgetHiddenBehindItsBack)
{
    GridLayout grid;
    grid.SetVerticalSpacing(6);
    Add(grid);
    Probe& middle = Add(grid);
    Add(grid);
    EXPECT_EQ(grid.SizeHint().height, 3 * 23 + 2 * 6);
    middle.Show(false, false);
    // The grid must not answer from the sizes it worked out before: 81 becomes 52.
    EXPECT_EQ(grid.SizeHint().height, 2 * 23 + 6);
}

TEST_F(LayoutEngineTest, AGridRefusesCellsOutsideItsLimits)
{
    GridLayout grid;
    // INT_MAX + INT_MAX would overflow an int, so a check of the range cannot simply add row and
    // span.
    for (const auto [row, column, rowSpan] : {std::array{-1, 0, 5}, {0, -1, 1}, {INT_MAX, 0, INT_MAX}, {400, 400, 1}})
        EXPECT_THROW(grid.AddItemAt(Spacer(), row, column, rowSpan, 1), OrlaneUIException);
    EXPECT_THROW(grid.SetRowStretch(GridLayout::kMaxCells, 1), OrlaneUIException);
    grid.AddItemAt(Spacer(), 0, 0, 0, 0);
    // Spans of 0 are accepted, and the spacer still takes its 10 by 10.
    EXPECT_EQ(grid.SizeHint(), Size(10, 10));
}

TEST_F(LayoutEngineTest, DeeplyNestedGridsAreNotMeasuredOverAndOver)
{
    GridLayout outermost;
    Layout* inner = &outermost;
    // If every level measured its child just twice, 100 levels would mean 2^100 measurements and
    // the test would not end.
    for (int depth = 0; depth < 100; ++depth) {
        inner->AddItem(std::make_unique<GridLayout>());
        inner = inner->ItemAt(0)->GetLayout();
    }
    Probe& probe = Add(*inner);
    outermost.SetGeometry({0, 0, 120, 80});
    EXPECT_EQ(RectOf(probe), CRect(0, 0, 120, 80));
}

TEST_F(LayoutEngineTest, ItemsAreReplacedAndTakenInNestedLayouts)
{
    Probe& container = Make();
    container.State().SetTopLayout(std::make_unique<VBoxLayout>());
    Layout& top = *container.State().TopLayout();
    top.AddItem(std::make_unique<GridLayout>());
    Layout& grid = *top.ItemAt(0)->GetLayout();
    Probe& old = Add(grid);
    Probe& fresh = Make();
    EXPECT_EQ(grid.TopLevelWidget(), &container);

    EXPECT_FALSE(top.ReplaceWidget(&fresh, &old));
    // The search goes into nested layouts and returns the replaced item, which still refers to the
    // old widget.
    EXPECT_EQ(top.ReplaceWidget(&old, &fresh)->GetWidget(), &old);
    EXPECT_EQ(grid.ItemAt(0)->GetWidget(), &fresh);
    EXPECT_THROW(top.ReplaceAt(1, Spacer()), std::out_of_range);

    EXPECT_TRUE(grid.TakeAt(0));
    // The result must be kept, since it owns the grid that the next lines use.
    const auto taken = top.TakeAt(0);
    EXPECT_EQ(grid.TopLevelWidget(), nullptr);
    EXPECT_TRUE(top.IsEmpty() && grid.IsEmpty());
}

TEST_F(LayoutEngineTest, AMenuBarLiesAboveTheItemsForAsLongAsItLives)
{
    Probe& container = Make();
    container.State().SetTopLayout(std::make_unique<VBoxLayout>());
    container.State().SetContentsMargins(1, 2, 3, 4);
    Layout& layout = *container.State().TopLayout();
    Probe& content = Add(layout);
    Probe& bar = Make();
    bar.State().area = 4000;
    layout.SetMenuBar(&bar);
    container.GetPlatformWindow()->MoveWindow(0, 0, 200, 100);

    layout.DoResize({200, 100});
    // The bar starts inside the margins but gets the full width of 200, hence a height of 4000 /
    // 200 = 20.
    EXPECT_EQ(RectOf(bar), CRect(1, 2, 201, 22));
    // The layout adds 9 on each side: 1 + 9 = 10, 2 + 20 + 9 = 31, 200 - 3 - 9 = 188 and 100 - 4 -
    // 9 = 87.
    EXPECT_EQ(RectOf(content), CRect(10, 31, 188, 87));
    // The bar was made last, so this deletes it. Its 20 are given back and the top falls from 31
    // to 11.
    probes_.pop_back();
    layout.DoResize({200, 100});
    EXPECT_EQ(RectOf(content).top, 11);
}

TEST_F(LayoutEngineTest, AWidgetLeavesTheTreeWhenItMovesOrEitherEndDies)
{
    Probe &first = Make(), &second = Make(), &child = Make();
    child.State().SetParentObject(&first);
    child.State().SetParentObject(&second);
    // Repeating the same parent must not list the child twice.
    child.State().SetParentObject(&second);
    EXPECT_TRUE(first.State().GetChildObjects().empty());
    EXPECT_EQ(second.State().GetChildObjects().size(), 1u);

    // The temporary dies at the end of this statement and has to take itself off the list.
    Probe(host_).State().SetParentObject(&second);
    EXPECT_EQ(second.State().GetChildObjects().size(), 1u);
    // This deletes second, and the child must not keep a pointer to it.
    probes_[1].reset();
    EXPECT_EQ(child.State().GetParentObject(), nullptr);
}

TEST_F(LayoutEngineTest, MarginsAreTakenFromTheClientAreaOrFromThatOfAnEmptyWindow)
{
    Probe& probe = Make();
    probe.State().SetContentsMargins(1, 2, 3, 4);
    // An empty window counts as 640 by 480 here: 640 - 3 = 637 and 480 - 4 = 476.
    EXPECT_EQ(probe.State().GetContentsRect(), Rect(Point(1, 2), Point(637, 476)));
    probe.MoveWindow(0, 0, 200, 100);
    EXPECT_EQ(probe.State().GetContentsRect(), Rect(Point(1, 2), Point(197, 96)));
    // Margins keep their low 16 bits, read as signed: 0x10001 becomes 1 and -0x10004 becomes -4,
    // which moves the lower edge outwards to 104.
    probe.State().SetContentsMargins(0x10001, 2, 3, -0x10004);
    EXPECT_EQ(probe.State().GetContentsRect(), Rect(Point(1, 2), Point(197, 100 + 4)));
}

TEST_F(LayoutEngineTest, LimitsClampMovesButNotAResizeWhichNeedsTheWindow)
{
    Probe& probe = Make();
    probe.SetMaximumSize({100, 100});
    probe.SetMinimumSize({150, 50});
    // The minimum of 150 is cut to the maximum of 100 already in force.
    EXPECT_EQ(probe.MinimumSize(), Size(100, 50));
    probe.SetMaximumSize({40, 40});
    probe.MoveWindow(5, 5, 10, 10);
    // The later maximum of 40 lies below the minimum, and the minimum wins.
    EXPECT_EQ(RectOf(probe), CRect(5, 5, 105, 55));

    probe.State().Resize(20, 30);
    // Resize passes by the limits, and the next move applies them again.
    EXPECT_EQ(RectOf(probe), CRect(5, 5, 25, 35));
    probe.MoveWindow(5, 5, 10, 10);
    EXPECT_EQ(RectOf(probe), CRect(5, 5, 105, 55));

    probe.State().window.DestroyWindow();
    EXPECT_THROW(probe.State().Resize(20, 30), OrlaneUIException);
}

}  // namespace
}  // namespace TeskLib::Testing
