#include "support/DialogTest.h"

#include <TeskLib/ChildDialog.h>
#include <TeskLib/Exception.h>
#include <TeskLib/StackedDialog.h>

namespace TeskLib::Testing {
namespace {

using StackedDialogTest = DialogTest;

std::string Page(const std::string& name, int width, int height)
{
    const std::string content = Ui::Widget("QWidget", name + "Content", Ui::Size("minimumSize", width, height));
    return Ui::Widget("QWidget", name, Ui::VBox({content}, Ui::Margins(0, 0)));
}

TEST_F(StackedDialogTest, ShowsOnePageOverItsWholeArea)
{
    auto& dialog = Open(Ui::VBox({Ui::Widget("QStackedWidget", "stack", Page("a", 200, 100) + Page("b", 150, 180))}));
    auto stack = dialog.Find<StackedDialog>(L"stack");
    EXPECT_EQ(stack->IdealSize(), Size(202, 182));
    EXPECT_EQ(stack->GetCurrentIndex(), 0);
    EXPECT_FALSE(stack->GetPage(1)->IsVisible());

    dialog.Find<ChildDialog>(L"bContent")->SetBackgroundColor(kRed);
    for (const int index : {1, 5, -1})
        stack->SetCurrentIndex(index);
    EXPECT_EQ(stack->GetCurrentIndex(), 1);
    EXPECT_FALSE(stack->GetPage(0)->IsVisible());
    EXPECT_EQ(Picture::Of(stack).BoundsOf(kRed), ClientRectOf(stack));

    stack->EnablePage(1, false);
    stack->EnablePage(2, false);
    EXPECT_FALSE(dialog.Find(L"bContent")->IsEnabled());
    EXPECT_TRUE(dialog.Find(L"aContent")->IsEnabled());
}

TEST_F(StackedDialogTest, SizesItsPagesWithoutALayoutAroundIt)
{
    auto stack = OpenWidget<StackedDialog>("QStackedWidget", Page("a", 10, 10) + Ui::Widget("QProgressBar", "bar"));
    EXPECT_EQ(RectOf(TheDialog().Find(L"aContent"), stack), ClientRectOf(stack));
    EXPECT_EQ(stack->GetPage(1), nullptr);
    EXPECT_FALSE(TheDialog().Find(L"bar")->IsVisible());
    stack->SetCurrentIndex(1);
    EXPECT_TRUE(TheDialog().Find(L"bar")->IsVisible());
}

// A layout of its own gets the requests, and the answer tells the layouts around. Where the parent has no layout,
// the answer must not ask for one of the stack's own again.
TEST_F(StackedDialogTest, ALayoutOfItsOwnSettlesWhereItsParentHasNone)
{
    auto& split = Open("stacked_layout_in_splitter.ui", Resizable());
    ResizeClient(split, 500, 400);
    Settle();
    const HWND stack = HandleOf(split.Find(L"stack"));
    EXPECT_EQ(ClientRectOf(stack), ClientRectOf(GetParent(stack)));

    const std::string boxedStack = Ui::Widget("QStackedWidget", "stack", Ui::VBox({}));
    auto& boxed = Open(Ui::Widget("QGroupBox", "box", Ui::Geometry(10, 10, 200, 100) + boxedStack), Resizable());
    ResizeClient(boxed, 500, 400);
    Settle();
}

TEST_F(StackedDialogTest, BearsPagesThatAreNullWindowlessOrGone)
{
    const HostWindow host;
    StackedDialog stack;
    ChildDialog sibling;
    auto windowless = std::make_unique<ChildDialog>();
    ASSERT_TRUE(stack.Create(host) && sibling.Create(host));
    stack.AddChildDialog(nullptr);
    stack.AddChildDialog(&sibling);
    stack.AddChildDialog(windowless.get());

    stack.MoveWindow(10, 20, 100, 50, true);
    EXPECT_EQ(RectOf(sibling), CRect(10, 20, 110, 70));
    EXPECT_EQ(stack.IdealSize(), Size(2, 2));
    EXPECT_THROW(stack.SetCurrentIndex(0), OrlaneUIException);
    EXPECT_EQ(stack.GetCurrentIndex(), -1);
    EXPECT_FALSE(sibling.IsVisible());

    windowless.reset();
    EXPECT_EQ(stack.GetPage(2), nullptr);
    stack.SetCurrentIndex(1);
    EXPECT_TRUE(sibling.IsVisible());
}

}  // namespace
}  // namespace TeskLib::Testing
