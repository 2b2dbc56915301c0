/*
 * Checks the rounded rectangle helpers in two ways: by the points they add to a GDI+ path, and by
 * pixels read back from a memory bitmap. The fixture keeps GDI+ running for the whole of a test.
 */
#include "MFC/core/RoundRect.h"

#include <TeskLib/platform/Image.h>

#include <gtest/gtest.h>

#include <set>

namespace TeskLib {
namespace {

using namespace Platform;
using PointSet = std::set<std::pair<int, int>>;

class RoundRectTest : public testing::Test {
protected:
    // Returning a set drops order and repeats, so two paths compare equal when they touch the same
    // points.
    static PointSet Points(decltype(AddRoundRectPath) add, int side, int diameter)
    {
        Gdiplus::GraphicsPath path;
        add(path, {0, 0, side, side}, diameter, diameter, diameter, diameter);
        std::vector<Gdiplus::Point> points(path.GetPointCount());
        path.GetPathPoints(points.data(), path.GetPointCount());
        PointSet result;
        for (const Gdiplus::Point& point : points)
            result.emplace(point.X, point.Y);
        return result;
    }

    GdiplusSession session;
};

TEST_F(RoundRectTest, DiametersAreLimitedToWhatFits)
{
    for (auto add : {AddRoundRectPath, AddDashedRoundRectPath}) {
        EXPECT_EQ(Points(add, 10, 0), (PointSet{{0, 0}, {9, 0}, {9, 9}, {0, 9}}));
        EXPECT_EQ(Points(add, 10, -3), Points(add, 10, 0));
        // A side of 10 spans the coordinates 0 to 9, so a diameter of 20 is cut to 9.
        EXPECT_EQ(Points(add, 10, 20), Points(add, 10, 9));
        EXPECT_NE(Points(add, 10, 20), Points(add, 10, 4));
    }
}

TEST_F(RoundRectTest, EachCornerHasItsOwnRadius)
{
    CImage canvas;
    canvas.Create(30, 20, 24);
    CMemoryDC dc(canvas);
    {
        // The Graphics ends with this block, so GDI+ is done with the DC before GetPixel reads it.
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        graphics.SetPageUnit(Gdiplus::UnitInch);
        // The four diameters go clockwise from the top left. The corners with 0 are filled to
        // their last pixel, and those with 8 leave the black canvas showing.
        FillRoundRect(graphics, Gdiplus::SolidBrush(ToArgb(0x0000FF)), {0, 0, 30, 20}, ToArgb(0x00FF00), 0, 8, 0, 8);
        EXPECT_EQ(graphics.GetPageUnit(), Gdiplus::UnitInch);
    }
    EXPECT_EQ(dc.GetPixel(15, 10), 0x0000FFu);
    EXPECT_EQ(dc.GetPixel(0, 0), 0x00FF00u);
    EXPECT_EQ(dc.GetPixel(29, 0), 0u);
    EXPECT_EQ(dc.GetPixel(29, 19), 0x00FF00u);
    EXPECT_EQ(dc.GetPixel(0, 19), 0u);
}

TEST_F(RoundRectTest, ABorderIsTwoLinesAndShrinksItsRectangle)
{
    CImage canvas;
    canvas.Create(30, 20, 24);
    CMemoryDC dc(canvas);
    Gdiplus::Rect rect(0, 0, 30, 20);
    DrawRoundRectBorder(rect, ToArgb(0x0000FF), ToArgb(0x00FF00), 0, dc);
    // The rectangle loses one pixel per side, not two, so the inner line in column 28 still lies
    // within it.
    EXPECT_TRUE(rect.Equals({1, 1, 28, 18}));
    EXPECT_EQ(dc.GetPixel(29, 10), 0x0000FFu);
    EXPECT_EQ(dc.GetPixel(28, 10), 0x00FF00u);
    EXPECT_EQ(dc.GetPixel(27, 10), 0u);
}

}  // namespace
}  // namespace TeskLib
