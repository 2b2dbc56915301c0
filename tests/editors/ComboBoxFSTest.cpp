/*
 * Tests the folder combo box in three respects: the system folders it fills in itself, the records
 * a host adds, and its painting in the dark skin. Items carry an FSData record, which the tests
 * read back by index or for the current item to see what was stored. The painting test reads
 * single pixels while the mouse moves over the button and away.
 */
#include "support/DialogTest.h"

#include <TeskLib/ComboBoxFS.h>
#include <TeskLib/SkinManager.h>

#include <shlobj.h>

namespace TeskLib::Testing {
namespace {

using ComboBoxFSTest = DialogTest;
using ItemType = ComboBoxFS::ItemType;

TEST_F(ComboBoxFSTest, OffersTheSystemsFolders)
{
    const auto box = OpenWidget<ComboBoxFS>("QComboBoxFS");
    Recorder changed(box->currentIndexChanged);
    box->InitComboBoxFS();
    const int count = box->Count();
    // Filling a second time must not double the entries.
    box->InitComboBoxFS();
    EXPECT_EQ(box->Count(), count);

    std::array<wchar_t, MAX_PATH> documents{};
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents.data());
    ComboBoxFS::FSData data;
    ASSERT_TRUE(box->GetCurSearchFolderItem(data));
    EXPECT_TRUE(data.path.starts_with(documents.data()));
    ASSERT_TRUE(box->GetSearchFolderItem(data, 2));
    EXPECT_EQ(data.type, ItemType::Computer);
    ASSERT_TRUE(box->GetSearchFolderItem(data, 3));
    // The refused index comes between the fetch of item 3 and the checks on it, so these also show
    // that a failed call leaves data as it was.
    EXPECT_FALSE(box->GetSearchFolderItem(data, count));
    EXPECT_EQ(data.path, L"C:\\");
    EXPECT_EQ(data.indent, 1);

    Press(VK_DOWN);
    box->SetCurSel(1);
    box->SetCurSel(count);
    // Down has already chosen 1, so SetCurSel(1) reports nothing, and an index past the end clears
    // the selection. Filling the box reported nothing either, though the recorder was already
    // connected.
    EXPECT_EQ(changed.All(), (std::vector{1, -1}));
    EXPECT_FALSE(box->GetCurSearchFolderItem(data));
}

TEST_F(ComboBoxFSTest, KeepsTheHostsItems)
{
    const auto box = OpenWidget<ComboBoxFS>("QComboBoxFS");
    const std::wstring longName(60, L'w');
    // The indent of 258 is read back as 2 below, which is 258 - 256.
    EXPECT_NE(box->AddSearchFolderItem(L"", ItemType::WithoutIcon, 258, L"all", longName), CB_ERR);
    EXPECT_EQ(box->InsertSearchFolderItem(0, L"", {ItemType::RecentFolder, 1, L"D:\\work", L"Work", 3}), 0);
    EXPECT_EQ(box->InsertSearchFolderItem(9, L"", {}), CB_ERR);
    // A string added by plain message gets no FSData, so the lookup of item 2 fails below.
    SendMessageW(box->GetPlatformHandle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"no record"));

    ComboBoxFS::FSData data;
    ASSERT_TRUE(box->GetSearchFolderItem(data, 0));
    EXPECT_EQ(std::tie(data.type, data.indent, data.path, data.displayName, data.iconIndex),
              std::tuple(ItemType::RecentFolder, 1, L"D:\\work", L"Work", 3));
    ASSERT_TRUE(box->GetSearchFolderItem(data, 1));
    EXPECT_EQ(data.indent, 2);
    EXPECT_FALSE(box->GetSearchFolderItem(data, 2));

    for (int more = 0; more < 20; ++more)
        box->AddSearchFolderItem(L"", ComboBoxFS::FSData{.displayName = L"more"});
    Click(*box);
    const CRect list = ScreenRectOf(FindPopup(L"ComboLBox"));
    EXPECT_GT(list.Width(), 40 + box->GetWidthForText(longName));
    EXPECT_NEAR(list.Height(), 250, 30);
}

TEST_F(ComboBoxFSTest, DrawsItsOwnFrameInTheDarkSkin)
{
    TestDialog& dialog = Open(Ui::Widget("QLineEdit", "edit", Ui::Geometry(10, 50, 200, 24)) +
                              Ui::Widget("QComboBoxFS", "box", Ui::Geometry(10, 10, 200, 24)));
    const auto box = dialog.Find<ComboBoxFS>(L"box");
    const auto color = [&box](Palette entry) { return box->GetSkinManager().GetColor(entry); };
    dialog.SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(PixelAt({*box, 50, 0}), color(Palette::FolderComboBorder));
    EXPECT_EQ(PixelAt(*box), color(Palette::FolderComboBackground));

    box->InitComboBoxFS();
    // At 195 of 200 across, this spot is on the drop-down button.
    const Spot button(*box, 195, 4);
    MoveMouse(button);
    EXPECT_EQ(PixelAt({*box, 50, 0}), color(Palette::FolderComboActiveBorder));
    EXPECT_EQ(PixelAt(button), color(Palette::FolderComboHighlight));
    MoveMouse(dialog);
    EXPECT_EQ(PixelAt(button), color(Palette::FolderComboBackground));
    EXPECT_EQ(GetCapture(), nullptr);

    Click(button);
    EXPECT_NE(FindPopup(L"ComboLBox"), nullptr);
}

}  // namespace
}  // namespace TeskLib::Testing
