/*
 * Checks how a SkinManager reports to the implementation that owns it. Changed entries call
 * OnColorChanged at once, while UpdateColors waits until UpdateCustomColors finds the change flag
 * set. Listener counts both calls, so the tests can tell immediate from deferred notices.
 */
#include "MFC/core/BaseImplMFC.h"

#include <TeskLib/SkinManager.h>

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

/// An implementation without a window that counts what its palette tells it.
class Listener : public BaseImplMFC {
public:
    CWnd* GetPlatformWindow() override { return nullptr; }
    bool Create(HWND) override { return false; }
    void OnColorChanged() override { ++changes; }
    void UpdateColors() override { ++updates; }

    int changes = 0;
    int updates = 0;
};

TEST(SkinOwnerTest, EachAssignedEntryTellsTheOwnerAndTheUpdateWaitsForTheFlag)
{
    const auto listener = MakeImpl<Listener>();
    SkinManager& skin = listener->GetSkinManager();

    // Of the 26 entries named so, the light skin leaves 72, 74, 76, 80 and 84 unloaded, and so without an owner.
    skin.AssignColor(SkinMap::First, L"Primary_text", 0x123456);
    EXPECT_EQ(listener->changes, 21);
    EXPECT_TRUE(skin.GetColorChangeFlag());
    EXPECT_EQ(listener->updates, 0);

    skin.UpdateCustomColors();
    // The first call clears the flag, so the second one does nothing.
    skin.UpdateCustomColors();
    EXPECT_EQ(listener->updates, 1);
    EXPECT_FALSE(skin.GetColorChangeFlag());

    skin.SetColorChangeFlag(false);
    EXPECT_TRUE(skin.SetSkinMode(SkinMode::Dark));
    EXPECT_EQ(listener->changes, 21);
    // Changing the mode with the flag down told the owner nothing. Raising the flag is itself one
    // notice, hence 22.
    skin.SetColorChangeFlag(true);
    EXPECT_EQ(listener->changes, 22);
    skin.ResetInitilization();
    EXPECT_FALSE(skin.GetColorChangeFlag());
}

TEST(SkinOwnerTest, OnlyChangedEntriesOfACustomSkinNotifyAndACopyTellsNobody)
{
    const auto listener = MakeImpl<Listener>();
    SkinManager& skin = listener->GetSkinManager();

    // A fresh skin differs in no entry, so nothing is reported. The next one differs in a single
    // entry.
    skin.SetCustomSkin(SkinManager());
    EXPECT_EQ(listener->changes, 0);
    SkinManager custom;
    custom[Palette::DialogBackground] = 0x0000FF;
    skin.SetCustomSkin(custom);
    EXPECT_EQ(listener->changes, 1);
    EXPECT_EQ(skin.GetColor(Palette::DialogBackground), 0x0000FFU);

    // The copy raises its own flag but has no owner, so the listener's count stays at 1.
    SkinManager copy(skin);
    copy[Palette::LabelText] = 0x00FF00;
    EXPECT_TRUE(copy.GetColorChangeFlag());
    EXPECT_EQ(listener->changes, 1);
}

}  // namespace
}  // namespace TeskLib
