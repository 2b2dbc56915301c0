#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/FileDialog.h>
#include <TeskLib/Signal.h>
#include <TeskLib/WeakLink.h>

#include <memory>
#include <string>
#include <vector>

namespace TeskLib {

class FileDialogExCustomImpl;

/// What FileDialogExCustom shows.
struct FileDialogOptions {
    FileDialogType type = FileDialogType::Open;  ///< A value that is none of the three shows an open dialog.
    std::wstring title;                          ///< Empty keeps the system's title.
    /// The folder and the file name to start with. The name's extension selects the first file type that has it.
    std::wstring initialPath;
    std::wstring filter;            ///< Descriptions and patterns in turn: "Text|*.txt;*.log|All|*.*".
    std::wstring customButtonText;  ///< Empty for no button.
    bool customButtonEnabled = true;
    int fileTypeIndex = -1;  ///< From 0; when it names a file type, it wins over the extension of initialPath.
    FileDialogFlags flags = FileDialogFlags::None;  ///< Only for an open dialog.
};

/// The system's file dialog with a push button of the host's own. The host must have initialised COM on the thread.
class TESKLIB_API FileDialogExCustom : public Linkable {
public:
    Signal<> customButtonClicked;               ///< The dialog stays open.
    Signal<int, std::wstring> fileTypeChanged;  ///< The index of the file type, from 0, and its description.

    /// parent need not have its window before Show.
    explicit FileDialogExCustom(Platform::CWnd* parent = nullptr);
    FileDialogExCustom(const FileDialogExCustom&) = delete;
    FileDialogExCustom& operator=(const FileDialogExCustom&) = delete;
    ~FileDialogExCustom();

    /// Runs the dialog modally, during which the signals fire, and returns the chosen paths. A dialog that is
    /// cancelled, cannot be shown or is already running gives one empty path.
    std::vector<zqkit::base_path<wchar_t>> Show(FileDialogOptions options);

    /// For a slot to call; does nothing unless the dialog is running and has the button.
    void EnableCustomButton(bool enable);

private:
    std::shared_ptr<FileDialogExCustomImpl> impl_;
};

}  // namespace TeskLib
