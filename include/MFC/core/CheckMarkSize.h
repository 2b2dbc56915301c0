#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Geometry.h>
#include <TeskLib/platform/Handles.h>

#include <vsstyle.h>

#include <optional>

namespace TeskLib {

class SkinManager;

/// The size of the box (BP_CHECKBOX) or the circle (BP_RADIOBUTTON) of a button; nothing without a theme.
inline std::optional<CSize> ThemedBoxSize(HWND button, HDC dc, int part)
{
    static_assert(int{CBS_CHECKEDNORMAL} == int{RBS_CHECKEDNORMAL});
    CSize size;
    const UniqueTheme theme(::OpenThemeData(button, L"BUTTON"));
    if (!theme || FAILED(::GetThemePartSize(theme, dc, part, CBS_CHECKEDNORMAL, nullptr, TS_TRUE, &size)))
        return std::nullopt;
    return size;
}

/// Draws a skinned check box on the window of one, as TeskLibUtils::DrawCheckBox does, with the size of its box known
/// already: the size that the theme gives, or nothing when there is no theme.
void DrawButtonCheckBox(CWnd& button, CDC& dc, SkinManager& skin, int state, bool hovered,
                        std::optional<CSize> themedBox, int radius);

/// The size of either in the look without a theme.
inline CSize ClassicBoxSize()
{
    return {::GetSystemMetrics(SM_CXMENUCHECK) - ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXBORDER),
            ::GetSystemMetrics(SM_CYMENUCHECK) - ::GetSystemMetrics(SM_CYEDGE) - ::GetSystemMetrics(SM_CYBORDER)};
}

/// The size in the theme, or else the classic one, which is worked out only then: it takes a measure of the menu font.
inline CSize ThemedOrClassicBoxSize(HWND button, HDC dc, int part)
{
    const std::optional<CSize> themed = ThemedBoxSize(button, dc, part);
    return themed ? *themed : ClassicBoxSize();
}

}  // namespace TeskLib
