/*
 * Drives the system's file dialogs as a user would and checks the paths they return. Each test
 * pairs a function that shows a dialog, and blocks until it closes, with a user function that
 * receives the dialog's window and has to close it. RunDialog runs the pair through Drive and
 * flattens the result to plain strings. The first fixture covers the free functions, and the
 * second builds on it for the FileDialogExCustom object, whose options a test changes before each
 * Show. Both work on two real files in a temporary folder, so opening succeeds and saving asks
 * before it overwrites.
 */
#include "dialogs/SystemDialog.h"
#include "support/Recorders.h"

#include <TeskLib/Config.h>
#include <TeskLib/FileDialogExCustom.h>
#include <TeskLib/platform/ComPtr.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Testing {
namespace {

using Paths = std::vector<std::wstring>;
using User = std::function<void(HWND dialog)>;

// A cancelled dialog yields one empty path and not an empty list.
const Paths kNothing = {L""};

void Confirm(HWND dialog)
{
    Click(GetDlgItem(dialog, IDOK));
}

void Cancel(HWND dialog)
{
    Click(GetDlgItem(dialog, IDCANCEL));
}

// The name is copied into the returned function, which may run later. It ignores the window,
// because the keys go to whatever has the focus.
User TypeAndEnter(const std::wstring& name)
{
    return [name](HWND) {
        Type(name);
        Press(VK_RETURN);
    };
}

HWND FileTypeBox(HWND dialog)
{
    return ChildrenOf(dialog, L"ComboBox").back();
}

class FileDialogTest : public WindowTest {
protected:
    // Show blocks inside the dialog's modal loop, so the user's part is a separate function that
    // first waits for the dialog to appear. The separator is checked for each path, since the
    // returned strings no longer carry it.
    static Paths RunDialog(const std::function<std::vector<zqkit::base_path<wchar_t>>()>& show, const User& user)
    {
        Paths paths;
        Drive(
            [&] {
                for (const auto& chosen : show()) {
                    EXPECT_EQ(chosen.separator, L'\\');
                    paths.push_back(chosen.path);
                }
            },
            [&] { user(AwaitSystemDialog()); });
        return paths;
    }

    Platform::CWnd* Parent() const { return Platform::CWnd::FromHandle(host_); }

    HostWindow host_;
    const std::wstring first_ = WriteTempFile(L"files\\a.txt", "a");
    const std::wstring second_ = WriteTempFile(L"files\\b.txt", "b");
    const std::wstring folder_ = TempDir() + L"files";
};

TEST_F(FileDialogTest, OpensTheOfferedFileOrNothing)
{
    const auto show = [&] {
        // FileDialog returns a single path, which is put into a vector to fit RunDialog. In this
        // filter form a space parts the name from its patterns, and an ampersand parts the
        // patterns.
        return std::vector{FileDialog(Parent(), FileDialogType::Open, folder_, L"a.txt", L"Text *.txt&*.log|All *.*")};
    };
    const User lookAndConfirm = [&](HWND dialog) {
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), host_);
        EXPECT_FALSE(HasExStyle(dialog, WS_EX_LAYOUTRTL));
        EXPECT_EQ(TextOf(FileTypeBox(dialog)), L"Text  (*.txt;*.log)");
        Confirm(dialog);
    };
    EXPECT_EQ(RunDialog(show, lookAndConfirm), Paths{first_});
    EXPECT_EQ(RunDialog(show, Cancel), kNothing);
}

TEST_F(FileDialogTest, SeveralFilesComeInOrderAndTheNameIsStillOffered)
{
    const auto show = [&] {
        return FileDialogEx(Parent(), FileDialogType::Open, folder_, L"b.txt", L"Text|*.txt",
                            FileDialogFlags::MultiSelect);
    };
    // Confirming without typing returns the offered name even when several files may be chosen.
    EXPECT_EQ(RunDialog(show, Confirm), Paths{second_});
    EXPECT_EQ(RunDialog(show, TypeAndEnter(L"\"a.txt\" \"b.txt\"")), (Paths{first_, second_}));
}

TEST_F(FileDialogTest, ChoosesAFolder)
{
    // The folder is passed as the name, with the initial path left empty, and there is no parent.
    EXPECT_EQ(RunDialog([&] { return FileDialogEx(nullptr, FileDialogType::Folder, {}, folder_); }, Confirm),
              Paths{folder_});
}

TEST_F(FileDialogTest, AnUnknownTypeSavesAndItsQuestionIsMirroredToo)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    const auto show = [&] {
        // 5 is no known type and falls back to saving, as the question about overwriting shows.
        // The name "a" gains the extension of the filter and so meets the existing a.txt.
        return FileDialogEx(Parent(), static_cast<FileDialogType>(5), folder_, L"a", L"Text|*.txt");
    };
    const User overwrite = [](HWND dialog) {
        EXPECT_TRUE(HasExStyle(dialog, WS_EX_LAYOUTRTL));
        Confirm(dialog);
        const HWND question = AwaitSystemDialog(dialog);
        EXPECT_TRUE(HasExStyle(question, WS_EX_LAYOUTRTL));
        Click(GetDlgItem(question, IDYES));
    };
    EXPECT_EQ(RunDialog(show, overwrite), Paths{first_});

    // The reading direction is still right to left here, yet an ordinary message box must not be
    // mirrored: the mirroring ends with the file dialog.
    Drive([&] { ::MessageBoxW(host_, L"", L"", MB_OK); },
          [] {
              EXPECT_FALSE(HasExStyle(AwaitSystemDialog(), WS_EX_LAYOUTRTL));
              Press(VK_RETURN);
          });
}

class CustomFileDialogTest : public FileDialogTest {
protected:
    Paths Show(const User& user)
    {
        return RunDialog([&] { return dialog_->Show(options_); }, user);
    }

    // Declared before the dialog, so COM is initialised before the dialog is made and released
    // after it is destroyed.
    Platform::ComScope com_;
    std::unique_ptr<FileDialogExCustom> dialog_ = std::make_unique<FileDialogExCustom>(Parent());
    FileDialogOptions options_{.title = L"Pick",
                               .initialPath = folder_ + L"\\",
                               .filter = L"Text|*.txt|All|*.*",
                               .customButtonText = L"Extra"};
};

TEST_F(CustomFileDialogTest, ReportsItsButtonAndTheFileType)
{
    Recorder clicks(dialog_->customButtonClicked);
    Recorder types(dialog_->fileTypeChanged);
    // Index 1 is the "All" entry, so the button works for that type alone. It starts disabled, and
    // the first click must not be counted.
    dialog_->fileTypeChanged.connect([&](int index, std::wstring) { dialog_->EnableCustomButton(index == 1); });
    options_.customButtonEnabled = false;

    const Paths paths = Show([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Pick");
        // The name box has the focus when the dialog opens. Its window is kept so that the focus
        // can return there after the other controls were used.
        const HWND name = GetFocus();
        const HWND button = ControlLabelled(dialog, L"Extra");
        Click(button);
        EXPECT_EQ(clicks.Count(), 0);

        Focus(FileTypeBox(dialog));
        Press(VK_DOWN);
        EXPECT_EQ(types.Last(), std::tuple(1, L"All"));
        Click(button);
        EXPECT_EQ(clicks.Count(), 1);

        Click(name);
        TypeAndEnter(L"a.txt")(dialog);
    });
    EXPECT_EQ(paths, Paths{first_});
    // The same object can be shown again, and the earlier choice does not leak into a cancelled
    // run.
    EXPECT_EQ(Show(Cancel), kNothing);
}

TEST_F(CustomFileDialogTest, AnIndexWinsOverTheExtensionOfTheInitialName)
{
    options_.filter = L"Logs|*.log|Text|*.txt|All|*.*";
    options_.initialPath += L"a.TXT";
    options_.customButtonText.clear();
    // The valid indices are 0 to 2. Both -1 and 3 are out of range and leave the choice to the
    // extension, where "TXT" matches *.txt in spite of its case. With 2 the index decides, though
    // the extension would give "Text".
    for (const auto& [index, type] : {std::pair(-1, L"Text"), std::pair(2, L"All"), std::pair(3, L"Text")}) {
        options_.fileTypeIndex = index;
        Show([&, type = type](HWND dialog) {
            EXPECT_EQ(TextOf(FileTypeBox(dialog)), type);
            EXPECT_TRUE(ControlLabelled(dialog, L"a.TXT"));
            // There is no button in this run, because its text is empty, so the call has nothing
            // to enable and must simply be tolerated.
            dialog_->EnableCustomButton(true);
            Cancel(dialog);
        });
    }
}

TEST_F(CustomFileDialogTest, ReturnsSeveralFilesAFolderOrAFileToOverwrite)
{
    options_.flags = FileDialogFlags::MultiSelect;
    EXPECT_EQ(Show(TypeAndEnter(L"\"a.txt\" \"b.txt\"")), (Paths{first_, second_}));

    options_.type = FileDialogType::Save;
    const User overwrite = [](HWND dialog) {
        TypeAndEnter(L"b.txt")(dialog);
        Click(GetDlgItem(AwaitSystemDialog(dialog), IDYES));
    };
    EXPECT_EQ(Show(overwrite), Paths{second_});

    // Assigning a whole new set of options also resets the flags and the filter, so nothing of the
    // earlier runs remains.
    options_ = {.type = FileDialogType::Folder, .initialPath = folder_};
    EXPECT_EQ(Show(Confirm), Paths{folder_});
}

TEST_F(CustomFileDialogTest, ItsParentMayBeAControlThatGetsItsWindowLater)
{
    Platform::CWnd control;
    // The control has no window yet when the dialog object receives it, so the handle has to be
    // looked up at Show and not here.
    dialog_ = std::make_unique<FileDialogExCustom>(&control);
    ASSERT_TRUE(control.CreateChild(L"Static", {}, WS_VISIBLE, CRect(0, 0, 50, 20), host_, 1));
    Show([&](HWND dialog) {
        // A child window cannot own another window, so the owner is the control's top-level
        // window, which is disabled while the dialog runs.
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), host_);
        EXPECT_FALSE(IsWindowEnabled(host_));
        Cancel(dialog);
    });
}

TEST_F(CustomFileDialogTest, ASlotMayShowAgainAndDestroyTheObject)
{
    dialog_->customButtonClicked.connect([&] {
        // The outer dialog is still open, so this nested call returns at once with one empty path.
        // The slot then destroys the object while its own Show is still running.
        const auto nested = dialog_->Show(options_);
        EXPECT_TRUE(nested.size() == 1 && nested.front().path.empty());
        dialog_.reset();
    });
    options_.initialPath = first_;
    const Paths paths = Show([](HWND dialog) {
        Click(ControlLabelled(dialog, L"Extra"));
        // The object is gone by now, so this click must not reach the slot again, which would call
        // Show through a null pointer. Confirming still has to return the file.
        Click(ControlLabelled(dialog, L"Extra"));
        Confirm(dialog);
    });
    EXPECT_FALSE(dialog_);
    EXPECT_EQ(paths, Paths{first_});
}

}  // namespace
}  // namespace TeskLib::Testing
