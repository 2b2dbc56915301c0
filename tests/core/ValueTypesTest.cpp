/*
 * Checks the small value types: sizes, rectangles, size policies, regions, colours, the any
 * container and events. Most tests build values directly and compare them with worked results, and
 * the rectangle test uses the system's own CRect as the reference. The colour tests also involve
 * SkinManager, because a colour taken from it can go on following the manager it falls back to.
 */
#include "support/WindowTest.h"

#include <TeskLib/Any.h>
#include <TeskLib/Event.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/Region.h>
#include <TeskLib/SizePolicy.h>
#include <TeskLib/SkinManager.h>

#include <array>
#include <climits>
#include <list>

namespace TeskLib::Testing {
namespace {

using Policy = SizePolicy::Policy;
using Channels = std::array<int, 4>;

// Collects the channels through the getters, so that one comparison covers all four and a failure
// prints them together.
Channels ChannelsOf(const RGBColor& color)
{
    return {color.GetR(), color.GetG(), color.GetB(), color.GetA()};
}

TEST(SizeTest, ScalingRoundsHalvesAwayFromZeroAndSaturates)
{
    // 4.5 becomes 5 and 7.5 becomes 8, while -1.5 becomes -2. Division by zero does not fail: 1 /
    // 0 is infinite and ends at INT_MAX, and 0 / 0 is not a number and gives 0.
    EXPECT_EQ(Size(3, 5) * 1.5, Size(5, 8));
    EXPECT_EQ(Size(-3, 5) / 2.0, Size(-2, 3));
    EXPECT_EQ(Size(1, 0) / 0.0, Size(INT_MAX, 0));
    // Inflating takes the larger value in each dimension and deflating the smaller; nothing is
    // added or subtracted.
    EXPECT_EQ(Size(1, 9).GetInflated({4, 2}), Size(4, 9));
    EXPECT_EQ(Size(1, 9).GetDeflated({4, 2}), Size(1, 2));
}

TEST(RectTest, AgreesWithTheSystem)
{
    // The samples are given as position and size, and include empty, zero-width and negative ones.
    // Each is paired with each, itself included, so results that depend on the order of the
    // operands are covered too.
    const Rect samples[] = {{}, {10, 20, 30, 40}, {40, 20, 5, 5}, {15, 25, 100, 3}, {7, 7, 0, 9}, {50, 50, -30, -30}};
    for (const Rect& first : samples) {
        for (const Rect& second : samples) {
            EXPECT_EQ(first.Intersected(second), Rect(first.PlatformRect() & second.PlatformRect()));
            EXPECT_EQ(first | second, Rect(first.PlatformRect() | second.PlatformRect()));
            const CRect system = first.PlatformRect();
            const POINT corner{second.left, second.top};
            // PtInRect counts the left and top edges as inside but not the right and bottom ones,
            // and Contains has to agree.
            EXPECT_EQ(first.Contains(corner), PtInRect(&system, corner) != FALSE);
        }
    }
}

TEST(RectTest, SomeOperationsCopyAndOthersChangeIt)
{
    Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.OffsetRect(1, -2), Rect(11, 18, 30, 40));
    // The width grows by the left and right margins, 30 + 1 + 3, and the height by the top and
    // bottom ones, 40 + 2 + 4. The next line shows that the original is unchanged.
    EXPECT_EQ(rect.MarginsAdded(1, 2, 3, 4), Rect(9, 18, 34, 46));
    EXPECT_EQ(rect, Rect(Point(10, 20), Point(40, 60)));

    rect.Inflate(1, 2);
    EXPECT_EQ(rect, Rect(9, 18, 32, 44));
    // The left edge moves alone and passes the right one at 41, which makes the width negative.
    // Normalize swaps the two, giving 41 to 50.
    rect.SetLeft(50);
    EXPECT_EQ(rect.Normalize(), Rect(Point(41, 18), Point(50, 62)));
    // The rectangle reaches from -3 to 0. Its centre of -1.5 is cut towards zero, not rounded
    // down.
    EXPECT_EQ(Rect(-3, 0, 3, 0).CenterPoint().x, -1);
}

TEST(SizePolicyTest, FieldsAreIndependent)
{
    SizePolicy policy(Policy::Ignored, Policy::MinimumExpanding);
    policy.SetHeightForWidth(true);
    // A stretch is limited to 0 to 255. The values out of range must not spill over into the
    // policies or the flag, which are read back afterwards.
    policy.SetHorizontalStretch(300);
    policy.SetVerticalStretch(-1);
    EXPECT_EQ(policy.GetHorizontalStretch(), 255);
    EXPECT_EQ(policy.GetVerticalStretch(), 0);
    EXPECT_EQ(policy.GetHorizontalPolicy(), Policy::Ignored);
    EXPECT_TRUE(policy.HasHeightForWidth());
    EXPECT_EQ(policy.ExpandingDirections(), Orientation::Vertical);
    EXPECT_EQ(SizePolicy(Policy::Expanding, Policy::Preferred).ExpandingDirections(), Orientation::Horizontal);
}

using RegionTest = WindowTest;

TEST_F(RegionTest, SetOperations)
{
    // The two overlap from x = 10 to 20. Removing that strip from their union leaves two separate
    // pieces, which is what Xored returns.
    const Region left(0, 0, 20, 10);
    const Region right(10, 0, 20, 10);
    EXPECT_TRUE(left.Interselected(right) == Region(10, 0, 10, 10));
    EXPECT_TRUE(left.United(right) == Region(0, 0, 30, 10));
    EXPECT_TRUE(left.Substracted(right) == Region(0, 0, 10, 10));
    EXPECT_TRUE(left.Xored(right) == Region(0, 0, 10, 10).United(Region(20, 0, 10, 10)));
    EXPECT_TRUE(left.Interselected(Region(50, 50, 5, 5)) == Region());
    EXPECT_TRUE(Region(left.PlatformRegion()) == left);
    EXPECT_TRUE(Region(Rect(0, 0, 20, 10), RegionType::Ellipse) != left);

    // A type outside the known shapes gives a region without any shape. It differs even from
    // itself, and uniting with it gives an empty region.
    const Region shapeless(0, 0, 20, 10, static_cast<RegionType>(2));
    EXPECT_TRUE(shapeless != shapeless);
    EXPECT_TRUE(left.United(shapeless) == Region());
}

TEST(RGBColorTest, AlphaIsStoredInvertedAndOtherSettersMakeItOpaque)
{
    EXPECT_EQ(ChannelsOf(RGBColor()), (Channels{0, 0, 0, 255}));
    EXPECT_EQ(ChannelsOf(RGBColor(255)), (Channels{255, 0, 0, 255}));

    RGBColor color(10, 20, 30, 0);
    // The top byte holds 255 - alpha, so alpha 0 is stored as FF. Blue, green and red follow as
    // 1E, 14 and 0A.
    EXPECT_EQ(color.GetPlatformColor().GetOwnColor(), 0xFF1E140AUL);
    color.SetA(128);
    EXPECT_EQ(ChannelsOf(color), (Channels{10, 20, 30, 128}));
    // Setting a colour channel discards the alpha of 128 and makes the colour opaque.
    color.SetR(5);
    color.SetG(6);
    EXPECT_EQ(ChannelsOf(color), (Channels{5, 6, 30, 255}));
}

TEST(RGBColorTest, FollowsAFallbackUntilItIsSetOrThatIsGone)
{
    auto parent = std::make_unique<SkinManager>();
    SkinManager child;
    child.InitSkinManager(parent.get(), SkinMode::Default);
    // Both copies are taken before the parent's colour changes. Setting alpha on the first takes
    // over the parent's colour of that moment, and the second, never set, shows the new colour
    // just by being read.
    RGBColor translucent = child[Palette::MenuText];
    const RGBColor following = child[Palette::MenuText];

    (*parent)[Palette::MenuText] = RGB(1, 2, 3);
    translucent.SetA(100);
    EXPECT_EQ(ChannelsOf(translucent), (Channels{1, 2, 3, 100}));
    EXPECT_TRUE(child.GetColorChangeFlag());
    EXPECT_EQ(following.GetB(), 3);

    RGBColor orphan = (*parent)[Palette::MenuText];
    // With the manager gone, the colour keeps the last values it had, so the setter changes blue
    // and leaves 1 and 2. The copy that followed the parent through the child now reads its own
    // stored colour.
    parent.reset();
    orphan.SetB(9);
    EXPECT_EQ(ChannelsOf(orphan), (Channels{1, 2, 9, 255}));
    EXPECT_EQ(following.GetB(), GetBValue(following.GetPlatformColor().GetOwnColor()));
}

TEST(RGBColorTest, LockStopsAssignmentButNotTheSetters)
{
    SkinManagerColor entry;
    entry.SetDefaultColor(0x0F000000 | RGB(1, 2, 3), nullptr, true, nullptr);
    RGBColor color = entry;
    // The assignment is ignored because the entry was set up as locked and the copy took the lock
    // along. The setters below still get through.
    color = RGBColor(9, 9, 9);
    color.SetA(0x0F);
    EXPECT_EQ(ChannelsOf(color), (Channels{1, 2, 3, 0}));
    color.SetR(7);
    EXPECT_EQ(ChannelsOf(color), (Channels{7, 2, 3, 255}));
}

TEST(AnyTest, CastsOnlyToTheExactType)
{
    any value = 5;
    EXPECT_EQ(any_cast<int>(value), 5);
    // On Windows int and long have the same size, but the types differ, so the cast fails. The
    // pointer form answers with null and the value form throws; an empty any throws as well.
    EXPECT_EQ(any_cast<long>(&value), nullptr);
    EXPECT_THROW(any_cast<long>(value), bad_any_cast);
    try {
        any_cast<int>(any());
        FAIL();
    } catch (const std::bad_cast& error) {
        EXPECT_STREQ(error.what(), "tesk::bad_any_cast: failed conversion using std::any_cast");
    }
}

TEST(AnyTest, CopiesCloneTheContent)
{
    const auto shared = std::make_shared<int>();
    any row = std::list<any>{shared, 1};
    {
        any copy;
        copy = row;
        // One reference is the test's, one is in the row and one in the copy, so the nested list
        // was cloned too. Changing the copy's last element to 2 therefore leaves the row's at 1.
        EXPECT_EQ(shared.use_count(), 3);
        any_cast<std::list<any>>(&copy)->back() = 2;
    }
    EXPECT_EQ(shared.use_count(), 2);
    EXPECT_EQ(any_cast<int>(any_cast<std::list<any>>(row).back()), 1);
}

TEST(EventTest, SpecialKeysHaveNoText)
{
    // The last argument is the character from which the text is derived when none is given.
    const auto pressed = [](int key, const std::wstring& text) {
        return KeyEvent(Event::Type::KeyPress, static_cast<Event::Key>(key), Event::Modifier::NoModifier, text, 'A');
    };
    for (int key = 0; key <= 163; ++key) {
        const auto within = [key](int first, int last) { return key >= first && key <= last; };
        // For these keys no text is derived and CorrectedText stays empty. Text passed in
        // explicitly is still returned by GetText, even for them.
        const bool special = key == 2 || within(4, 6) || key == 9 || key == 17 || within(23, 30) || within(34, 36) ||
                             (within(77, 118) && key != 102) || within(125, 126);
        EXPECT_EQ(pressed(key, L"").GetText(), special ? L"" : L"A") << key;
        EXPECT_EQ(pressed(key, L"x").GetText(), L"x") << key;
        EXPECT_EQ(pressed(key, L"x").CorrectedText(L"y"), special ? L"" : L"y") << key;
    }
}

TEST(EventTest, MovingEventWritesToTheMessagesRectangle)
{
    CRect proposed(1, 2, 3, 4);
    // The event keeps the pointer, not a copy, so SetRect works on a const event and its result
    // lands in the caller's rectangle: moved by 10 and 20, with the size unchanged.
    const MovingEvent event(&proposed);
    event.SetRect(event.GetRect().OffsetRect(10, 20));
    EXPECT_EQ(proposed, CRect(11, 22, 13, 24));
}

}  // namespace
}  // namespace TeskLib::Testing
