#pragma once

#include <TeskLib/platform/Win32.h>

#include <optional>
#include <string>
#include <vector>

namespace TeskLib {

/// What a widget's window is to be created with.
struct WidgetCreateInfo {
    std::wstring text;
    std::wstring parentName;  ///< The widget whose window is to be the parent.
    std::wstring ownerName;   ///< The enclosing widget or layout of the .ui file.
    RECT rect{};
    UINT id = 0;
    DWORD style = 0;
    std::wstring buddy;  ///< The widget that a label's mnemonic leads to.
    std::vector<std::wstring> items;
    std::optional<double> value;
    std::optional<double> minimum;
    std::optional<double> maximum;
    bool isDefault = false;
};

}  // namespace TeskLib
