#pragma once

#include <TeskLib/Export.h>

#include <string>
#include <utility>
#include <vector>

namespace zqkit {

/// The text of a path, with the separator that it uses.
template <typename Char>
struct base_path {
    std::basic_string<Char> path;
    Char separator = '\\';  ///< '/' when the path contains one, else '\'.

    base_path() = default;
    explicit base_path(std::basic_string<Char> text)
        : path(std::move(text)), separator(path.find('/') != path.npos ? '/' : '\\')
    {
    }
};

}  // namespace zqkit

namespace TeskLib {

namespace Platform {
class CWnd;
}

/// What a file dialog asks for.
enum class FileDialogType { Open = 0, Save = 1, Folder = 2 };

/// MultiSelect lets the user open several files at once.
enum class FileDialogFlags : unsigned { None = 0, MultiSelect = 1 };

/// Asks for one file or folder as FileDialogEx does. The path is empty when the user chose nothing.
TESKLIB_API zqkit::base_path<wchar_t> FileDialog(Platform::CWnd* parent, FileDialogType type,
                                                 std::wstring initialDir = {}, std::wstring fileName = {},
                                                 std::wstring filter = {});

/// Shows the system's file dialog, mirrored when the reading direction is right to left, and returns the chosen
/// paths. A dialog that is cancelled or cannot be shown gives one empty path.
///
/// fileName is the name offered at first; for a folder dialog, the folder. The filter has one of two forms:
/// "Text|*.txt;*.log|All|*.*" or "Text *.txt&*.log|All *.*". A folder dialog ignores filter and flags; a type that is
/// none of the three shows a save dialog.
TESKLIB_API std::vector<zqkit::base_path<wchar_t>> FileDialogEx(Platform::CWnd* parent, FileDialogType type,
                                                                std::wstring initialDir = {},
                                                                std::wstring fileName = {}, std::wstring filter = {},
                                                                FileDialogFlags flags = FileDialogFlags::None);

}  // namespace TeskLib
