// Tries every .ui file below the folder that TESKLIB_CORPUS names, or else those of the examples. A screenshot of each
// is left in the folder "corpus" beside this program.

#include "support/DialogTest.h"

#include <filesystem>

namespace TeskLib::Testing {
namespace {

namespace fs = std::filesystem;

using CorpusTest = DialogTest;

fs::path CorpusFolder()
{
    if (const wchar_t* const folder = _wgetenv(L"TESKLIB_CORPUS"))
        return folder;
    const wchar_t* const sources = _wgetenv(L"TESKLIB_SOURCE_DIR");
    return fs::path(sources ? sources : L".") / L"examples";
}

void OpenLayOutAndClose(const fs::path& file, const fs::path& screenshot)
{
    Dialog dialog(UiPath(ReadWholeFile(file)), nullptr, Dialog::GetDefaultDialogStyle() | Dialog::kResizable);
    dialog.DoModeless();
    ASSERT_TRUE(IsWindowVisible(dialog.GetHandle()));
    Picture::Of(dialog).Save(screenshot);

    const CRect client = ClientRectOf(dialog);
    ResizeClient(dialog, client.Width() + 120, client.Height() + 80);
    ResizeClient(dialog, client.Width(), client.Height());

    // Not by Escape, which a list or tree that has the focus keeps for itself.
    SendMessageW(dialog.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_FALSE(dialog.GetHandle());
}

TEST_F(CorpusTest, EveryDialogOpensLaysOutAndCloses)
{
    const fs::path screenshots = GetWorkingDirPath() + L"corpus";
    fs::create_directories(screenshots);

    int count = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(CorpusFolder())) {
        if (file.extension() != L".ui")
            continue;
        SCOPED_TRACE(file.string());
        const std::wstring name = file.parent_path().filename().wstring() + L'-' + file.stem().wstring();
        OpenLayOutAndClose(file, screenshots / (name + L".png"));
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace TeskLib::Testing
