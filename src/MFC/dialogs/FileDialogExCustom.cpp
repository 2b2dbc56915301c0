/*
 * Shows the system's file dialog, with a push button of the host's own if it has a text, and
 * reports type changes and clicks on that button as signals. Each Show builds a Run on the stack,
 * fills in the dialog, listens to its events while it is modal and returns the chosen paths. A
 * weak link to that Run is how EnableCustomButton reaches the open dialog from a slot. Links to
 * the owner are weak too, because a slot may destroy it in the middle of a call.
 */
#include <TeskLib/FileDialogExCustom.h>

#include "MFC/dialogs/FileDialogSupport.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>
#include <cwctype>

namespace TeskLib {

namespace {

constexpr DWORD kCustomButtonId = 3000;

/// Turns the events of the system's dialog into signals.
class CDialogEvents final : public ComObject<IFileDialogEvents, IFileDialogControlEvents> {
public:
    // Holds its own list of types, since the events carry only a number.
    CDialogEvents(WeakLink<FileDialogExCustom> owner, FileTypes types) : owner_(owner), types_(std::move(types)) {}

    IFACEMETHODIMP OnTypeChange(IFileDialog* dialog) override
    {
        UINT number = 0;
        // The system counts types from 1 and the signal from 0: number 2 is emitted as 1 with the
        // description of types_[1]. The range check also covers a dialog without types.
        if (owner_ && SUCCEEDED(dialog->GetFileTypeIndex(&number)) && number >= 1 && number <= types_.size())
            Barrier(
                [&] { owner_->fileTypeChanged.emit(static_cast<int>(number - 1), types_[number - 1].description); });
        return S_OK;
    }

    IFACEMETHODIMP OnButtonClicked(IFileDialogCustomize*, DWORD id) override
    {
        if (owner_ && id == kCustomButtonId)
            Barrier([&] { owner_->customButtonClicked.emit(); });
        return S_OK;
    }

    // The default response leaves the question to the system's dialog, as in OnOverwrite below.
    IFACEMETHODIMP OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE* response) override
    {
        *response = FDESVR_DEFAULT;
        return S_OK;
    }

    IFACEMETHODIMP OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE* response) override
    {
        *response = FDEOR_DEFAULT;
        return S_OK;
    }

    // S_OK accepts the choice and lets the dialog close.
    IFACEMETHODIMP OnFileOk(IFileDialog*) override { return S_OK; }
    IFACEMETHODIMP OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
    IFACEMETHODIMP OnFolderChange(IFileDialog*) override { return S_OK; }
    IFACEMETHODIMP OnSelectionChange(IFileDialog*) override { return S_OK; }
    IFACEMETHODIMP OnItemSelected(IFileDialogCustomize*, DWORD, DWORD) override { return S_OK; }
    IFACEMETHODIMP OnCheckButtonToggled(IFileDialogCustomize*, DWORD, BOOL) override { return S_OK; }
    IFACEMETHODIMP OnControlActivating(IFileDialogCustomize*, DWORD) override { return S_OK; }

private:
    WeakLink<FileDialogExCustom> owner_;
    FileTypes types_;
};

CFileDialog::Kind OpenUnlessTold(FileDialogType type)
{
    if (type == FileDialogType::Save)
        return CFileDialog::Kind::Save;
    return type == FileDialogType::Folder ? CFileDialog::Kind::Folder : CFileDialog::Kind::Open;
}

std::wstring Lowered(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Splits at the last separator: "C:\a\b.txt" gives the folder "C:\a" and the name "b.txt". A path
// that ends in a separator sets no name.
void SetInitialPath(CFileDialog& dialog, const zqkit::base_path<wchar_t>& initial)
{
    const size_t separator = initial.path.rfind(initial.separator);
    dialog.SetFolder(initial.path.substr(0, separator));
    const std::wstring name = initial.path.substr(separator == std::wstring::npos ? 0 : separator + 1);
    if (!name.empty())
        dialog->SetFileName(name.c_str());
}

// Takes an index from 0, while the dialog counts from 1. An empty extension leaves the dialog's
// present default alone.
void SelectFileType(CFileDialog& dialog, size_t index, const std::wstring& defaultExtension)
{
    dialog->SetFileTypeIndex(static_cast<UINT>(index + 1));
    if (!defaultExtension.empty())
        dialog->SetDefaultExtension(defaultExtension.c_str());
}

// Preselects the first type whose patterns contain the initial file's extension, ignoring case:
// ".TXT" becomes "*.txt" and is found in "*.csv;*.txt". The types must be set first, because the
// index refers to them.
void SetFileTypes(CFileDialog& dialog, const FileTypes& types, const std::wstring& extension, int selected)
{
    if (types.empty())
        return;
    dialog.SetFileTypes(types);

    const std::wstring pattern = L"*" + Lowered(extension);
    const auto match = std::ranges::find_if(
        types, [&](const auto& type) { return Lowered(type.patterns).find(pattern) != std::wstring::npos; });
    // An empty extension would search for a bare "*", which nearly every type contains. The dot is
    // cut off because the dialog wants the extension without it.
    if (!extension.empty() && match != types.end())
        SelectFileType(dialog, match - types.begin(), extension.substr(1));
    // Applied last, so a valid index wins over the match by extension. A negative or too large one
    // leaves that match in place.
    if (selected >= 0 && selected < std::ssize(types))
        SelectFileType(dialog, selected, GetDefaultExtension(types));
}

}  // namespace

class FileDialogExCustomImpl {
public:
    FileDialogExCustomImpl(FileDialogExCustom* owner, CWnd* parent) : owner_(owner), parent_(parent) {}

    std::vector<std::wstring> Show(const FileDialogOptions& options)
    {
        // A slot that calls Show again while the dialog is open gets an empty result and no second
        // dialog.
        if (running_)
            return {};
        Run run(options);
        CFileDialog& dialog = run.dialog;
        if (!dialog.Get())
            return {};
        // Has to be set before CustomControls is used below, which finds the dialog through this
        // link. Nothing clears it by hand: it empties when run goes out of scope.
        running_ = &run;

        if (options.type == FileDialogType::Open && AllowsSeveralFiles(options.flags))
            dialog.ModifyOptions(0, FOS_ALLOWMULTISELECT);
        if (!options.title.empty())
            dialog->SetTitle(options.title.c_str());
        const zqkit::base_path<wchar_t> initialPath(options.initialPath);
        SetInitialPath(dialog, initialPath);
        const FileTypes types = ParseFilterSpec(options.filter);
        SetFileTypes(dialog, types, GetExtension(initialPath), options.fileTypeIndex);
        if (const auto controls = CustomControls()) {
            controls->AddPushButton(kCustomButtonId, options.customButtonText.c_str());
            EnableCustomButton(options.customButtonEnabled);
        }

        const auto events = MakeComObject<CDialogEvents>(owner_, types);
        DWORD cookie = 0;
        // The cookie means something only if Advise succeeded, hence the test before Unadvise.
        const bool advised = SUCCEEDED(dialog->Advise(events, &cookie));
        // Signals are emitted inside this call, so the owner may be gone when it returns. The code
        // after it must not rely on owner_.
        std::vector<std::wstring> paths = dialog.DoModal(parent_ ? parent_->GetSafeHwnd() : nullptr);
        if (advised)
            dialog->Unadvise(cookie);
        return paths;
    }

    // Acts only while a dialog with the button is open and remembers nothing: the next Show starts
    // from its options. A disabled button stays visible.
    void EnableCustomButton(bool enable)
    {
        if (const auto controls = CustomControls())
            controls->SetControlState(kCustomButtonId, enable ? CDCS_ENABLEDVISIBLE : CDCS_VISIBLE);
    }

private:
    /// One call of Show. The system's dialog ends with it, so that the host may end COM while this object lives on.
    struct Run : Linkable {
        explicit Run(const FileDialogOptions& options)
            : dialog(OpenUnlessTold(options.type)), hasCustomButton(!options.customButtonText.empty())
        {
        }

        CFileDialog dialog;
        bool hasCustomButton;
    };

    CComPtr<IFileDialogCustomize> CustomControls() const
    {
        return running_ && running_->hasCustomButton ? running_->dialog.Get().As<IFileDialogCustomize>() : nullptr;
    }

    WeakLink<FileDialogExCustom> owner_;
    WeakLink<CWnd> parent_;
    WeakLink<Run> running_;
};

FileDialogExCustom::FileDialogExCustom(CWnd* parent) : impl_(std::make_shared<FileDialogExCustomImpl>(this, parent)) {}

FileDialogExCustom::~FileDialogExCustom() = default;

std::vector<zqkit::base_path<wchar_t>> FileDialogExCustom::Show(FileDialogOptions options)
{
    // A slot may destroy this object.
    const auto impl = impl_;
    // The result has at least one entry, and a cancelled dialog gives a single empty path.
    return ToDialogResult(impl->Show(options));
}

void FileDialogExCustom::EnableCustomButton(bool enable)
{
    impl_->EnableCustomButton(enable);
}

}  // namespace TeskLib
