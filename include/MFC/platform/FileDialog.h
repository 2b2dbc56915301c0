#pragma once

#include <TeskLib/platform/ComPtr.h>

#include <shobjidl.h>

#include <span>
#include <string>
#include <vector>

namespace TeskLib::Platform {

/// The shell's item dialog, for paths of the file system. COM must be initialised for as long as it lives.
class CFileDialog {
public:
    enum class Kind { Open, Save, Folder };

    struct FileType {
        std::wstring description;
        std::wstring patterns;  ///< Separated by ';'.
    };

    explicit CFileDialog(Kind kind);

    /// Null when the dialog could not be made; nothing else may be called then.
    const CComPtr<IFileDialog>& Get() const { return dialog_; }
    IFileDialog* operator->() const { return dialog_; }

    void ModifyOptions(FILEOPENDIALOGOPTIONS remove, FILEOPENDIALOGOPTIONS add);

    /// Does nothing when the shell does not know the folder.
    void SetFolder(const std::wstring& path);

    void SetFileTypes(std::span<const FileType> types);

    /// The chosen paths; none when the dialog was cancelled or failed.
    std::vector<std::wstring> DoModal(HWND owner);

private:
    CComPtr<IFileDialog> dialog_;
};

}  // namespace TeskLib::Platform
