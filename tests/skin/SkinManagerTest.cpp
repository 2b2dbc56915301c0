/*
 * Drives SkinManager through its public calls and reads the result back as colours. Most checks go
 * through GetColor or through EntriesShowing, which turns a whole palette into the list of indices
 * that show one colour. Many tests link two managers as parent and child, change one, and look at
 * what the other shows, so the order of the calls matters within a test. Each test builds its own
 * managers.
 */
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Win32.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TeskLib {
namespace {

// Colours have the COLORREF layout, 0x00BBGGRR, so red is the lowest byte.
constexpr unsigned long kRed = 0x0000FF;
constexpr unsigned long kGreen = 0x00FF00;
constexpr unsigned long kDarkBackground = 0x333333;

// Lists the indices in ascending order, so the result can be compared with a sorted literal. It
// asks GetColor, so an entry that follows a parent counts with the parent's colour.
std::vector<int> EntriesShowing(const SkinManager& skin, unsigned long color)
{
    std::vector<int> entries;
    for (int index = 0; index < static_cast<int>(kPaletteSize); ++index) {
        if (skin.GetColor(static_cast<Palette>(index)) == color)
            entries.push_back(index);
    }
    return entries;
}

TEST(SkinManagerTest, EachSkinLoadsItsOwnEntriesAndLeavesTheOthers)
{
    SkinManager skin;
    // A new manager already holds the default skin, which leaves these 11 entries unset. The dark
    // skin leaves only two unset, and a manager made as Custom has no colours at all.
    EXPECT_EQ(EntriesShowing(skin, kUnsetColor), (std::vector{72, 73, 74, 75, 76, 78, 79, 80, 82, 83, 84}));
    EXPECT_EQ(skin.GetColor(Palette::TreeSelection), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(skin.GetColor(Palette::ComboHighlight), 0xD77800U);
    EXPECT_EQ(EntriesShowing(SkinManager(SkinMode::Dark), kUnsetColor), (std::vector{38, 66}));
    EXPECT_EQ(EntriesShowing(SkinManager(SkinMode::Custom), kUnsetColor).size(), kPaletteSize);

    // The dark skin has no value for entry 66, ButtonPressedBorder, so switching to it keeps what
    // the default skin had put there.
    EXPECT_TRUE(skin.SetSkinMode(SkinMode::Dark));
    EXPECT_EQ(skin.GetColor(Palette::ComboButtonBackground), 0x999999U);
    EXPECT_EQ(skin.GetColor(Palette::ButtonPressedBorder), 0x995400U);

    // Custom cannot be chosen by mode alone, and neither can a value outside the enumeration. Both
    // calls return false and leave Dark in force.
    EXPECT_FALSE(skin.SetSkinMode(SkinMode::Custom));
    EXPECT_FALSE(skin.SetSkinMode(static_cast<SkinMode>(-1)));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Dark);

    // HCMDark is accepted, yet the manager then reports Default: a true result does not promise
    // that GetSkinMode returns the mode asked for.
    EXPECT_TRUE(skin.SetSkinMode(SkinMode::HCMDark));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Default);
    EXPECT_FALSE(skin.GetColorChangeFlag());
}

TEST(SkinManagerTest, ARefusedModeChangesOnlyTheLock)
{
    SkinManager parent(SkinMode::Dark);
    SkinManager skin;
    skin.InitSkinManager(&parent, SkinMode::Default);
    // The refusal leaves the mode, the parent and the colours shown as they were, but the lock
    // that the call asked for stays in effect for the next loader.
    EXPECT_FALSE(skin.LoadSkin(SkinMode::Custom, true, true));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Default);
    EXPECT_EQ(&skin.GetParentSkinManager(), &parent);
    EXPECT_EQ(skin.GetColor(Palette::DialogBackground), kDarkBackground);

    // The loaders lock what they load as the last LoadSkin said.
    skin.LoadDefaultSkin(true);
    // A locked entry ignores the assignment of a SkinManagerColor. The plain number assigned below
    // goes through in spite of the lock.
    skin[Palette::DialogBackground] = SkinManagerColor(kRed);
    EXPECT_EQ(skin.GetColor(Palette::DialogBackground), 0xFFFFFFU);
    skin[Palette::DialogBackground] = kRed;
    EXPECT_EQ(skin.GetColor(Palette::DialogBackground), kRed);
}

TEST(SkinManagerTest, AnEntryFollowsItsParentUntilItIsAssigned)
{
    SkinManager parent(SkinMode::Dark);
    SkinManager child;
    SkinManagerColor& entry = child[Palette::DialogBackground];
    child.SetParentSkinManager(&parent);
    // Setting the parent alone does not make the entries follow it. InitSkinManager below does
    // that, and the reference taken earlier stays valid through it.
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), 0xFFFFFFU);

    EXPECT_TRUE(child.InitSkinManager(&parent, SkinMode::Default));
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), kDarkBackground);
    EXPECT_FALSE(entry.IsChanged());

    // The child sees its parent's new colour without another call. Its entry counts as changed,
    // but the child's own change flag stays down.
    parent[Palette::DialogBackground] = kRed;
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), kRed);
    EXPECT_TRUE(entry.IsChanged());
    // The comparisons look at the value stored in the entry, still 0xFFFFFF, and not at the
    // inherited red that GetColor returns.
    EXPECT_TRUE(entry == 0xFFFFFF && entry != kRed);
    EXPECT_FALSE(child.GetColorChangeFlag());

    entry = kGreen;
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), kGreen);
    EXPECT_TRUE(child.GetColorChangeFlag());

    child.UpdateCustomColors();
    // Assigning an empty colour gives up the entry's own green, so it follows the parent again and
    // shows the parent's red.
    entry = SkinManagerColor();
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), kRed);
    EXPECT_FALSE(child.GetColorChangeFlag());
}

TEST(SkinManagerTest, OperatorsWorkOnTheLeftOperand)
{
    SkinManager skin;
    SkinManagerColor& entry = skin[Palette::EditBackground];
    // The literal 0xFF00 is an int, and with it the operator only computes: the entry keeps its
    // value and the flag stays down.
    EXPECT_TRUE((entry & 0xFF00) == kGreen);
    EXPECT_FALSE(skin.GetColorChangeFlag());

    // With kRed, an unsigned long, the operator stores its result in the entry, and the next lines
    // build on that: 0xFF + 1 = 0x100, then 0x100 - 0x101 = -1, which reads back as 0xFFFFFFFF.
    EXPECT_TRUE((entry & kRed) == kRed);
    EXPECT_TRUE(skin.GetColorChangeFlag());
    EXPECT_TRUE(entry + SkinManagerColor(1) == 0x100);
    EXPECT_TRUE(entry - SkinManagerColor(0x101) == -1);
    EXPECT_EQ(skin.GetColor(Palette::EditBackground), 0xFFFFFFFF);
}

TEST(SkinManagerTest, NamesReachEntriesThroughTheChosenTable)
{
    // Assigns a marker colour by name in a fresh manager and returns the entries that took it, so
    // no call sees the effect of an earlier one.
    const auto assigned = [](SkinMap map, const std::wstring& name) {
        SkinManager skin;
        skin.LoadSkin(SkinMode::Default, true, false);
        skin.AssignColor(map, name, 0x123456);
        return EntriesShowing(skin, 0x123456);
    };
    // One name may stand for many entries, and its case does not matter.
    EXPECT_EQ(assigned(SkinMap::First, L"primary_TEXT").size(), 26U);
    EXPECT_EQ(assigned(SkinMap::First, L"White_BG"), (std::vector{81, 97, 121}));
    EXPECT_EQ(assigned(SkinMap::Second, L"Hover_BG"), (std::vector{16, 40, 100}));
    EXPECT_EQ(assigned(static_cast<SkinMap>(7), L"Input_border"), std::vector{4});
    // The same name reached three entries through the first table. A name that the chosen table
    // lacks changes nothing.
    EXPECT_TRUE(assigned(SkinMap::Second, L"White_BG").empty());
    EXPECT_TRUE(assigned(SkinMap::First, L"").empty());
}

TEST(SkinManagerTest, TheMapSkinFollowsOrCopiesItsParent)
{
    SkinManager source;
    // Both spellings are the same name, and the second one's red is what ComboText shows below.
    source.InitSkinColorByMap(SkinMap::First, {{L"BUTTON_TEXT", kGreen}, {L"Button_text", kRed}});
    EXPECT_TRUE(source.IsFilledFromMap());

    SkinManager following;
    following.InitSkinManager(&source, SkinMode::XML);
    SkinManager detached;
    detached.SetParentSkinManager(&source);
    // Without InitSkinManager, choosing XML copies the parent's colours and drops the parent. This
    // manager therefore keeps red when the source turns green, while the other one follows.
    detached.SetSkinMode(SkinMode::XML);
    EXPECT_EQ(&detached.GetParentSkinManager(), &detached);

    source[Palette::ComboText] = kGreen;
    EXPECT_EQ(following.GetColor(Palette::ComboText), kGreen);
    EXPECT_EQ(detached.GetColor(Palette::ComboText), kRed);
    EXPECT_EQ(following.GetColor(Palette::ComboSeparatorLine), 0U);

    // With no parent filled from a map, the XML mode is still accepted, but the colours of the
    // dark skin stay.
    SkinManager orphan(SkinMode::Dark);
    EXPECT_TRUE(orphan.SetSkinMode(SkinMode::XML));
    EXPECT_EQ(orphan.GetSkinMode(), SkinMode::XML);
    EXPECT_EQ(orphan.GetColor(Palette::DialogBackground), kDarkBackground);
}

TEST(SkinManagerTest, ACustomSkinSparesLockedEntries)
{
    SkinManager custom;
    custom[Palette::DialogBackground] = kRed;
    custom[Palette::ButtonPressedBorder] = kRed;

    SkinManager skin;
    // Loads the dark skin and locks the entries it sets. DialogBackground is among them and keeps
    // its colour; entry 66 is not, so it takes the custom red.
    skin.LoadSkin(SkinMode::Dark, true, false);
    EXPECT_TRUE(skin.SetCustomSkin(custom));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Custom);
    EXPECT_EQ(EntriesShowing(skin, kRed), std::vector{66});
}

TEST(SkinManagerTest, ACopyOwnsItsEntries)
{
    SkinManager original;
    SkinManager copy(original);
    copy[Palette::EditText] = kRed;
    // Writing to an entry of the copy must raise the copy's flag and not the original's.
    EXPECT_TRUE(copy.GetColorChangeFlag());
    EXPECT_FALSE(original.GetColorChangeFlag());
}

TEST(SkinManagerTest, InitialisingWithItselfLoadsOnlyOnce)
{
    SkinManager skin;
    EXPECT_FALSE(skin.InitSkinManager(nullptr, SkinMode::Custom));
    // This returns true but loads nothing, so the mode stays Default. The same call loads the dark
    // skin once ResetInitilization has run.
    EXPECT_TRUE(skin.InitSkinManager(&skin, SkinMode::Dark));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Default);

    skin.ResetInitilization();
    EXPECT_TRUE(skin.InitSkinManager(&skin, SkinMode::Dark));
    EXPECT_EQ(skin.GetSkinMode(), SkinMode::Dark);
}

TEST(SkinManagerTest, NoChainOfFallbacksCloses)
{
    SkinManager first(SkinMode::Dark);
    SkinManager second;
    second.InitSkinManager(&first, SkinMode::Dark);

    // The second manager already falls back on the first. Each of these three calls would close a
    // loop, and after them the first is still its own parent.
    first.SetParentSkinManager(&second);
    first = second;
    first.InitSkinManager(&second, SkinMode::Dark);
    EXPECT_EQ(&first.GetParentSkinManager(), &first);

    // The light skin skips the group box's entries, which so keep their fallbacks while the two change places.
    second.SetSkinMode(SkinMode::Default);
    first.InitSkinManager(&second, SkinMode::Dark);
    EXPECT_EQ(&first.GetParentSkinManager(), &second);
    // Reading this entry has to end at a stored colour, although each manager has followed the
    // other at some time.
    EXPECT_EQ(first.GetColor(Palette::GroupBoxFrame), 0x767676U);
}

TEST(SkinManagerTest, ChildrenAndCopiedEntriesOutliveTheirManager)
{
    auto parent = std::make_unique<SkinManager>(SkinMode::Dark);
    SkinManager child;
    child.InitSkinManager(parent.get(), SkinMode::Default);
    // Two copies by value: one of an entry that holds its colour, one of an entry that follows the
    // parent about to be destroyed.
    SkinManagerColor ownedByParent = (*parent)[Palette::DialogBackground];
    const SkinManagerColor followingParent = child[Palette::DialogBackground];

    // Once the parent is gone, the child is its own parent again, and both the child and the
    // copied follower fall back to the light 0xFFFFFF.
    parent.reset();
    EXPECT_EQ(&child.GetParentSkinManager(), &child);
    EXPECT_EQ(child.GetColor(Palette::DialogBackground), 0xFFFFFFU);
    EXPECT_EQ(static_cast<unsigned long>(followingParent), 0xFFFFFFU);
    // A copied entry can still be assigned when the manager it came from no longer exists.
    EXPECT_TRUE((ownedByParent = kRed) == kRed);
}

}  // namespace
}  // namespace TeskLib
