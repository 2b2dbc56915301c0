/*
 * Offers a drawing surface with two inks and a clear button. The slots look their widgets up again
 * on each click, so the page keeps no pointers to them.
 */
#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/DrawElement.h>
#include <TeskLib/Label.h>

namespace {

using namespace TeskLib;

class DrawingPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        Find<Button>(L"blue")->clicked.connect([this] { UseInk(RGBColor(0, 70, 200)); });
        Find<Button>(L"red")->clicked.connect([this] { UseInk(RGBColor(200, 30, 30)); });
        Find<Button>(L"clear")->clicked.connect([this] { Clear(); });
    }

    void UseInk(const RGBColor& ink)
    {
        const auto surface = Find<DrawElement>(L"surface");
        surface->SetLineColor(ink);
        surface->UpdateLinesColor(ink);
    }

    void Clear()
    {
        const auto surface = Find<DrawElement>(L"surface");
        // Without an image the hint label's text appears as a balloon; the surface is reset in
        // either case.
        if (surface->GetImage()->IsNull())
            surface->ShowBalloonTipEx(Find<Label>(L"hint")->GetText(), BalloonTipIconType::Info, false, false);
        surface->ResetImage();
        surface->Update();
    }
};

const bool kRegistered = Gallery::RegisterPage<DrawingPage>(L"drawing");

}  // namespace
