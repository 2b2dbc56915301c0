#pragma once

#include <TeskLib/platform/Win32.h>

#include <filesystem>

namespace Gallery {

/// Lets the window finish its layout and painting, then writes it, with its frame, to a PNG file. Throws on failure.
void SaveScreenshot(HWND window, const std::filesystem::path& file);

}  // namespace Gallery
