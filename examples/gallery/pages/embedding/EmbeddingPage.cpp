#include "Page.h"

#include <TeskLib/Button.h>
#include <TeskLib/Config.h>

namespace {

using namespace TeskLib;

class EmbeddingPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        // The address becomes a part of this dialog: of its layout, its tab order and its skin.
        address_.CreateTabWindowEx(Find<BaseGUIObject>(L"placeholder").get(), false);
        Find<Button>(L"hide")->clicked.connect([this] { address_.Show(false); });
        Find<Button>(L"show")->clicked.connect([this] { address_.Show(true); });

        // The contact details stay a dialog of their own, in a child window.
        contact_.CreateTabWindow(Find<BaseGUIObject>(L"frame")->GetPlatformWindow(), false);
    }

    Dialog address_{GetUiDirPath(L"embedding") + L"address.ui.zq"};
    Dialog contact_{GetUiDirPath(L"embedding") + L"contact.ui.zq", nullptr, WS_CHILD | WS_VISIBLE};
};

const bool kRegistered = Gallery::RegisterPage<EmbeddingPage>(L"embedding");

}  // namespace
