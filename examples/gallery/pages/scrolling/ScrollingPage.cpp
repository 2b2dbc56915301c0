#include "Page.h"

namespace {

/// A scroll area anywhere in the file makes the whole dialog scroll when its window is smaller than its design.
class ScrollingPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override { SetMaximumSize({600, 360}); }
};

const bool kRegistered = Gallery::RegisterPage<ScrollingPage>(L"scrolling");

}  // namespace
