#pragma once

#include "Page.h"

namespace Gallery {

/// The gallery's first dialog: it switches the skin and opens the pages.
class Launcher : public Page {
public:
    explicit Launcher(HWND parent) : Page(L"launcher", parent) {}

private:
    void Fill() override;
    void RunPage(const PageFactory& factory);
};

}  // namespace Gallery
