#include "support/DialogTest.h"

#include <TeskLib/ChildDialog.h>
#include <TeskLib/ScrollArea.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

using ChildDialogTest = DialogTest;

TEST_F(ChildDialogTest, PaintsWhiteUnlessGivenAColour)
{
    const HostWindow host;
    ChildDialog plain;
    ChildDialog coloured;
    coloured.SetBackgroundColor(0x7F302010);
    ASSERT_TRUE(plain.Create(host) && coloured.Create(host));
    plain.MoveWindow(0, 0, 50, 50, true);
    coloured.MoveWindow(50, 0, 50, 50, true);

    EXPECT_EQ(PixelAt(plain), kWhite);
    EXPECT_EQ(plain.BackgroundColor(), -1);
    EXPECT_EQ(PixelAt(coloured), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(coloured.BackgroundColor(), 0x7F302010);
}

TEST_F(ChildDialogTest, FollowsTheSkinAndLendsItsBackgroundToLabels)
{
    auto panel = OpenWidget<ChildDialog>("QWidget", Ui::Geometry(0, 0, 200, 100) +
                                                        Ui::Widget("QLabel", "label", Ui::Geometry(5, 5, 50, 20)));
    TheDialog().SetSkinMode(SkinMode::Dark, true);
    EXPECT_EQ(PixelAt(panel), TheDialog().GetSkinManager().GetColor(Palette::DialogBackground));

    auto label = TheDialog().Find(L"label");
    panel->SetBackgroundColor(kGreen);
    panel->Update();
    EXPECT_EQ(PixelAt(label), kGreen);
    const_cast<SkinManager&>(label->GetSkinManager())[Palette::LabelBackground] = kRed;
    label->Update();
    EXPECT_EQ(PixelAt(label), kRed);
}

TEST_F(ChildDialogTest, MirrorsItsChildrenAndTheirs)
{
    const HostWindow host;
    ChildDialog outer;
    ChildDialog child;
    ChildDialog grandchild;
    outer.SetLayout(true);
    ASSERT_TRUE(outer.Create(host) && child.Create(HandleOf(outer)) && grandchild.Create(HandleOf(child)));
    outer.MoveWindow(0, 0, 300, 100, true);
    child.MoveWindow(10, 5, 50, 50, true);
    grandchild.MoveWindow(0, 0, 20, 20, true);

    for (const bool mirrored : {true, true, false}) {
        outer.SetLayout(mirrored);
        EXPECT_EQ(RectOf(child).TopLeft(), CPoint(mirrored ? 240 : 10, 5));
        EXPECT_EQ(RectOf(grandchild).left, mirrored ? 30 : 0);
    }
}

TEST_F(ChildDialogTest, AScrollAreaNeverHasAWindow)
{
    const HostWindow host;
    ScrollArea area;
    EXPECT_TRUE(area.Create(host));
    EXPECT_EQ(area.GetPlatformHandle(), nullptr);
    EXPECT_TRUE(ChildrenOf(host).empty());
}

}  // namespace
}  // namespace TeskLib::Testing
