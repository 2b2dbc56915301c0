/*
 * Drives a drawing surface with a simulated mouse and checks two things that can differ: the
 * pixels on the window and the CImage that records the strokes. Each test opens its own surface,
 * draws with Stroke or Drag, and then reads back one or both.
 */
#include "support/DialogTest.h"

#include <TeskLib/DrawElement.h>

namespace TeskLib::Testing {
namespace {

using Platform::CImage;

class DrawElementTest : public DialogTest {
protected:
    void OpenSurface() { surface = OpenWidget<DrawElement>("DrawElement"); }
    void Stroke(int y) { Drag({surface, 10, y}, {surface, 60, y}); }

    std::shared_ptr<DrawElement> surface;
};

TEST_F(DrawElementTest, StrokesAreCapturedRecolouredAndKept)
{
    OpenSurface();
    // Taken once and read to the end, so the checks rely on the surface refilling this same CImage
    // object.
    const CImage& image = *surface->GetImage();
    surface->UpdateLinesColor(RGBColor(255, 0, 0));
    EXPECT_TRUE(image.IsNull());

    surface->SetLineColor(RGBColor(255, 255, 255));
    Stroke(20);
    EXPECT_EQ(image.GetBPP(), 24);
    EXPECT_EQ(CSize(image.GetWidth(), image.GetHeight()), ClientRectOf(surface).Size());
    // The white stroke is stored one step of red short of white, so it can be told from the
    // background and recoloured without it.
    EXPECT_EQ(image.GetPixel(30, 20), 0xFFFFFEu);

    surface->UpdateLinesColor(RGBColor(255, 0, 0));
    EXPECT_EQ(Picture::Of(surface).BoundsOf(kRed).Height(), 4);
    surface->Update();
    // The recolouring altered the strokes already made, not the pen: this new one is again
    // near-white.
    Stroke(40);
    EXPECT_EQ(image.GetPixel(30, 20), kRed);
    EXPECT_EQ(image.GetPixel(30, 30), kWhite);
    EXPECT_EQ(image.GetPixel(30, 40), 0xFFFFFEu);
    EXPECT_EQ(GetCapture(), nullptr);

    // Emptying the image leaves the window's pixels alone; the red stroke goes at the next Update.
    surface->ResetImage();
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ(PixelAt({surface, 30, 20}), kRed);
    surface->Update();
    EXPECT_EQ(PixelAt({surface, 30, 20}), kWhite);
}

// No bitmap can hold the whole of so large a window: it paints without one, and keeps no image of the strokes.
TEST_F(DrawElementTest, ASurfaceTooLargeForABitmapStillPaintsAndDraws)
{
    surface = Open("huge_draw_element.ui").Find<DrawElement>(L"surface");
    ASSERT_GT(ClientRectOf(surface).Width(), 30000);
    EXPECT_EQ(PixelAt({surface, 30, 50}), kWhite);
    Stroke(20);
    EXPECT_EQ(PixelAt({surface, 30, 20}), kBlack);
    EXPECT_TRUE(surface->GetImage()->IsNull());
}

TEST_F(DrawElementTest, OnlyAPressOnTheSurfaceDraws)
{
    OpenSurface();
    surface->SetLineColor(RGBColor(0, 0, 255));
    MoveMouse({surface, 10, 10});
    MoveMouse({surface, 50, 10});
    Drag({surface, 10, 30}, {surface, 60, 30}, MouseButton::Middle);
    EXPECT_EQ(Picture::Of(surface).Count(kBlue), 0);
    Click({surface, 30, 50});
    EXPECT_EQ(PixelAt({surface, 30, 50}), kBlue);
}

TEST_F(DrawElementTest, DrawsAnImageOnlyOnItsOwnWindow)
{
    OpenSurface();
    CImage stamp;
    surface->DrawImage(&stamp, 5, 5);
    surface->DrawImage(nullptr, 5, 5);
    ASSERT_TRUE(stamp.Load(Picture(8, 6, kGreen).Png()));
    // Screen coordinates, because a device context got for a null window covers the whole screen
    // and a stray stamp would land here.
    const CPoint onScreen = Spot(surface, 50, 50).screen;
    DrawElement().DrawImage(&stamp, onScreen.x, onScreen.y);
    EXPECT_EQ(Picture::OfScreen().Count(kGreen), 0);

    EXPECT_TRUE(surface->IsSetBorder());
    surface->SetBorder(false);
    EXPECT_FALSE(surface->IsSetBorder());
    Settle();
    surface->DrawImage(&stamp, 20, 30);
    EXPECT_EQ(Picture::Of(surface).BoundsOf(kGreen), CRect(20, 30, 28, 36));
}

TEST_F(DrawElementTest, AMirroredSurfaceKeepsWhatTheUserSaw)
{
    SetCurrentLanguage(L"ar-SA", true);
    OpenSurface();
    Stroke(20);
    const Picture drawn = Picture::Of(surface);
    // The stroke runs from x 10 to 60, yet its ink is stored at width - 30, not at 30.
    EXPECT_EQ(surface->GetImage()->GetPixel(ClientRectOf(surface).Width() - 30, 20), kBlack);
    EXPECT_EQ(surface->GetImage()->GetPixel(30, 20), kWhite);
    surface->Update();
    EXPECT_TRUE(Picture::Of(surface) == drawn);
}

}  // namespace
}  // namespace TeskLib::Testing
