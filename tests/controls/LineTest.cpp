#include "support/DialogTest.h"

#include <TeskLib/Line.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

using LineTest = DialogTest;

std::string LineUi(const std::string& orientation, const std::string& geometry = {})
{
    return Ui::Widget("Line", "line", geometry + Ui::Enum("orientation", "Qt::" + orientation));
}

TEST_F(LineTest, IsOnePixelThickAndFillsItsLayout)
{
    constexpr COLORREF kLight = 0xF0E9E6;
    TestDialog& horizontal = Open(Ui::VBox({LineUi("Horizontal")}));
    EXPECT_EQ(Picture::Of(horizontal).BoundsOf(kLight).Size(), CSize(ClientRectOf(horizontal).Width() - 22, 1));
    TestDialog& vertical = Open(Ui::HBox({LineUi("Vertical")}));
    EXPECT_EQ(Picture::Of(vertical).BoundsOf(kLight).Size(), CSize(1, ClientRectOf(vertical).Height() - 22));
}

TEST_F(LineTest, RunsThroughTheMiddleOfItsGeometry)
{
    const std::pair<std::string, CRect> cases[] = {
        {LineUi("Horizontal", Ui::Geometry(10, 20, 100, 3)), {10, 21, 110, 22}},
        {LineUi("Horizontal", Ui::Geometry(10, 20, 100, 16)), {10, 28, 110, 29}},
        {LineUi("Vertical", Ui::Geometry(10, 20, 20, 100)), {20, 20, 21, 120}}};
    for (const auto& [ui, place] : cases) {
        const auto line = Open(ui).Find<Line>(L"line");
        line->SetLineColor(kRed);
        EXPECT_EQ(RectOf(line), place);
        EXPECT_EQ(Picture::Of(TheDialog()).Count(kRed), 100);
    }
}

TEST_F(LineTest, FollowsTheSkinAndItsOwnColourWhenMirrored)
{
    SetCurrentLanguage(L"ar-SA", true);
    const auto line = Open(Ui::HBox({LineUi("Vertical")})).Find<Line>(L"line");
    const int length = RectOf(line).Height();
    const COLORREF light = line->GetSkinManager().GetColor(Palette::Separator);
    TheDialog().SetSkinMode(SkinMode::Dark);
    const COLORREF dark = line->GetSkinManager().GetColor(Palette::Separator);
    EXPECT_NE(dark, light);
    EXPECT_EQ(Picture::Of(line).Count(dark), length);
    line->SetLineColor(kRed);
    EXPECT_EQ(Picture::Of(line).Count(kRed), length);
}

}  // namespace
}  // namespace TeskLib::Testing
