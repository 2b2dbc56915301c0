#pragma once

#include <TeskLib/platform/Win32.h>

#include <string_view>
#include <vector>

namespace TeskLib {

/// The template of a dialog without menu and controls. An empty className stands for the system's dialog class.
std::vector<BYTE> BuildDialogTemplate(const DLGTEMPLATE& header, std::wstring_view className, std::wstring_view title,
                                      std::wstring_view faceName);

}  // namespace TeskLib
