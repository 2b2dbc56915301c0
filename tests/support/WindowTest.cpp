/*
 * Brackets a test between a reset desktop and a count of what is left. The destructor runs after
 * the members of derived fixtures are gone, so what they own is not reported. The PrintTo
 * overloads give Google Test readable geometry, the library's own types by way of the platform's.
 */
#include "support/WindowTest.h"

#include <utility>

namespace TeskLib::Testing {

WindowTest::WindowTest()
{
    ResetDesktop();
    WatchGdiObjects();
}

WindowTest::~WindowTest()
{
    for (const HWND window : TopLevelWindows())
        ADD_FAILURE() << "A window was left behind, of class " << testing::PrintToString(ClassOf(window));

    const auto survivors = SurvivingGdiObjects();
    // Compares a size_t with an int by value. With 2 allowed, two survivors pass, while three fail
    // and are all listed.
    if (std::cmp_greater(survivors.size(), allowedGdiObjects_))
        ADD_FAILURE() << "GDI objects were left behind, made by " << testing::PrintToString(survivors);
}

}  // namespace TeskLib::Testing

namespace TeskLib::Platform {

void PrintTo(const CPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << testing::PrintToString(rect.Size()) << " at " << testing::PrintToString(rect.TopLeft());
}

}  // namespace TeskLib::Platform

namespace TeskLib {

void PrintTo(const Point& point, std::ostream* out)
{
    PrintTo(Platform::CPoint(point.x, point.y), out);
}

void PrintTo(const Size& size, std::ostream* out)
{
    PrintTo(Platform::CSize(size.width, size.height), out);
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    PrintTo(Platform::CRect(rect.left, rect.top, rect.right, rect.bottom), out);
}

}  // namespace TeskLib
