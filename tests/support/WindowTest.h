#pragma once

// All of the test support that needs no widget. DialogTest.h adds the rest.

#include "support/Files.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/MessageLog.h"
#include "support/Picture.h"
#include "support/Ui.h"
#include "support/Wait.h"
#include "support/Window.h"

#include <TeskLib/Geometry.h>

#include <gtest/gtest.h>

#include <ostream>

namespace TeskLib::Testing {

/// Starts a test on a quiet desktop, and fails it when a window or a GDI object outlives it and its fixture's members.
///
/// Each test has a process of its own, so it may set the skin or the language and need not set them back. With
/// "At144Dpi" in its name it runs at 144 DPI.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    /// For a test that makes the library fill a cache which lasts as long as the process.
    void AllowCachedGdiObjects(int count) { allowedGdiObjects_ = count; }

private:
    int allowedGdiObjects_ = 0;
};

}  // namespace TeskLib::Testing

namespace TeskLib::Platform {

void PrintTo(const CPoint& point, std::ostream* out);
void PrintTo(const CSize& size, std::ostream* out);
void PrintTo(const CRect& rect, std::ostream* out);

}  // namespace TeskLib::Platform

namespace TeskLib {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace TeskLib
