#pragma once

#include "MFC/Platform.h"

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/platform/Wnd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TeskLib {

struct ToolTipContent {
    std::wstring text;
    std::wstring title;
    int maxWidth = -1;
    std::optional<CRect> area;  ///< In the widget's client coordinates; the whole widget without one.
    bool allowPrefix = false;
};

/// The tool tips of a dialog's widgets: one tool-tip control for each widget.
class DialogToolTips {
public:
    /// Does nothing for a widget without a window. The area of an existing tip stays as it is.
    void Set(const std::shared_ptr<BaseGUIObject>& widget, ToolTipContent content);

    /// Makes the widget's tip again, for its new window.
    void FollowNewWindow(const BaseGUIObject& widget);

    void RelayToDisabledButtons(const MSG& mouse) const;

private:
    struct Tip {
        std::shared_ptr<BaseGUIObject> widget;
        ToolTipContent content;
        std::unique_ptr<CWnd> control;

        void Create();
        void Update();
        void Configure();
        TOOLINFOW Describe();
    };

    Tip* Find(const BaseGUIObject& widget);

    std::vector<Tip> tips_;
};

}  // namespace TeskLib
