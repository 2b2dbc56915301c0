#pragma once

#include "MFC/Platform.h"
#include "MFC/platform/FileDialog.h"

#include <TeskLib/FileDialog.h>

#include <string_view>

namespace TeskLib {

using FileTypes = std::vector<CFileDialog::FileType>;

/// Whether every second piece of the filter, empty pieces aside, is a list of patterns.
bool IsValidFilter(std::wstring_view filter);

/// The file types of a compact filter: "Text *.txt&*.log|All *.*".
FileTypes ConvertFilter(std::wstring_view filter);

/// The file types of a filter in the classic or the compact form.
FileTypes ReadFilter(std::wstring_view filter);

/// The file types of a classic filter, "Text|*.txt|All|*.*", without the pairs that have an empty half.
FileTypes ParseFilterSpec(std::wstring_view filter);

/// The first extension of the first file type, without its dot; empty when that is any extension or none.
std::wstring GetDefaultExtension(const FileTypes& types);

/// The extension of the path's last part, with its dot; empty when it has none.
std::wstring GetExtension(const zqkit::base_path<wchar_t>& path);

bool AllowsSeveralFiles(FileDialogFlags flags);

/// What every file dialog returns: the chosen paths, or one empty path.
std::vector<zqkit::base_path<wchar_t>> ToDialogResult(const std::vector<std::wstring>& paths);

}  // namespace TeskLib
