#pragma once

#include <TeskLib/platform/Win32.h>

#include <span>
#include <vector>

namespace TeskLib::Platform {

/// A copy of a dialog template that names a font: the default GUI font, unless it has one. Without any, the system
/// would measure dialog units by its old bitmap font. Empty when the template is cut short.
std::vector<BYTE> CopyWithFont(std::span<const BYTE> dialogTemplate);

/// Changes the window style in the header of a template.
void ModifyTemplateStyle(std::span<BYTE> dialogTemplate, DWORD remove, DWORD add);

}  // namespace TeskLib::Platform
