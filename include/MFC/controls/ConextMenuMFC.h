#pragma once

#include "MFC/Platform.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

/// The hidden window that owns an open menu, and so measures and draws the entries of all its levels.
class ConextMenuMFC : public CWnd {
public:
    explicit ConextMenuMFC(ContextMenu::impl& menu);
    ~ConextMenuMFC() override;

    bool Create(HWND parent);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void MeasureEntry(MEASUREITEMSTRUCT& entry) const;
    void DrawEntry(const DRAWITEMSTRUCT& entry) const;
    bool HidesMnemonics() const;

    ContextMenu::impl& menu_;
    bool rounded_;  ///< Whether the highlight has round corners.
};

}  // namespace TeskLib
