/*
 * Checks how a button box places, sizes, names and skins its standard buttons, and how they answer
 * keys and clicks. Each test opens a dialog through OpenBox, which writes the .ui text and fills
 * the shared box pointer, so settings such as language or reading direction come before that call.
 * Places are then measured relative to the box on the screen and compared with exact pixels.
 */
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ButtonBox.h>

namespace TeskLib::Testing {
namespace {

using enum StandardButton;

class ButtonBoxTest : public DialogTest {
protected:
    /// The box is at the bottom of the dialog, under an edit.
    void OpenBox(std::initializer_list<std::string> roles, const std::string& properties = {})
    {
        // {"Cancel", "Ok"} becomes "QDialogButtonBox::Cancel|QDialogButtonBox::Ok", the form in
        // which a .ui file writes a set of flags.
        std::string set;
        for (const std::string& role : roles)
            set += (set.empty() ? "QDialogButtonBox::" : "|QDialogButtonBox::") + role;
        box = Open(Ui::VBox({Ui::Widget("QLineEdit", "edit"),
                             Ui::Widget("QDialogButtonBox", "box", Ui::Set("standardButtons", set) + properties)}),
                   Resizable())
                  .Find<ButtonBox>(L"box");
    }

    /// From the box's left edge on the screen, whether or not it is mirrored.
    CRect PlaceOf(StandardButton role) const
    {
        // Both rectangles are in screen coordinates, where x grows to the right even if the window
        // is mirrored, so a left of 0 means the left edge in either reading direction.
        CRect place = ScreenRectOf(box->GetButton(role));
        place.OffsetRect(-ScreenRectOf(box).left, -ScreenRectOf(box).top);
        return place;
    }

    int Width() const { return ClientRectOf(box).Width(); }

    // Empty until OpenBox has run; a second call in the same test replaces it.
    std::shared_ptr<ButtonBox> box;
};

TEST_F(ButtonBoxTest, RowEndsAtTheRightEdgeWithResetAtTheLeft)
{
    // The least height of 41 is more than a button's 23, which shows that the row is centred: (41
    // - 23) / 2 gives the top of 9.
    OpenBox({"Cancel", "Ok", "Reset"}, Ui::Size("minimumSize", 0, 41));
    for (const int width : {400, 500}) {
        ResizeClient(TheDialog(), width, 300);
        EXPECT_EQ(PlaceOf(Cancel), CRect(CPoint(Width() - 75, 9), CSize(75, 23)));
        EXPECT_EQ(PlaceOf(Cancel).right, Width());
        // Cancel's width of 75 and a gap of 6.
        EXPECT_EQ(PlaceOf(OK).right, Width() - 81);
        EXPECT_EQ(PlaceOf(Reset).left, 0);
    }
    EXPECT_FALSE(HasExStyle(box->GetButton(OK), WS_EX_LAYOUTRTL));
    EXPECT_EQ(box->GetButton(Yes), nullptr);

    // A hidden button gives up its gap as well as its width, so OK moves right by the whole 81.
    box->GetButton(Cancel)->Show(false);
    EXPECT_EQ(PlaceOf(OK).right, Width());

    // The width of 75 is a minimum that a long caption exceeds.
    box->GetButton(OK)->SetText(L"A caption that needs more room");
    Settle();
    EXPECT_EQ(PlaceOf(OK).Width(), box->GetButton(OK)->IdealSize().width);
}

TEST_F(ButtonBoxTest, RowStartsAtTheLeftEdgeWhenReadFromRightToLeft)
{
    // Set before the box is opened. The row is then the mirror image of the usual one: Cancel
    // takes the outer edge, now the left, and OK follows after 75 + 6.
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenBox({"Cancel", "Ok"});
    EXPECT_EQ(PlaceOf(Cancel).left, 0);
    EXPECT_EQ(PlaceOf(OK).left, 81);
}

TEST_F(ButtonBoxTest, ColumnIsScaledAndEndsWithResetAt144Dpi)
{
    // Reset is named first but expected last, so the order comes from the box and not from the
    // file. At 144 dpi lengths grow by 1.5: a height of 23 becomes 34 (34.5 cut off) and the gap
    // of 6 becomes 9, which puts the tops at 0, 43 and 86.
    OpenBox({"Reset", "Ok", "Cancel"}, Ui::Enum("orientation", "Qt::Vertical"));
    int top = 0;
    for (const StandardButton role : {OK, Cancel, Reset}) {
        EXPECT_EQ(PlaceOf(role), CRect(0, top, Width(), top + 34));
        top += 34 + 9;
        // The focus starts in the edit, so the first Tab reaches the top button and the next ones
        // go down the column.
        Press(VK_TAB);
        EXPECT_EQ(TheDialog().GetFocusedCtrlPtr(), box->GetButton(role));
    }
}

TEST_F(ButtonBoxTest, OkIsTheDefaultButtonAndEndsNothingByItself)
{
    OpenBox({"Cancel", "Ok"});
    EXPECT_EQ(GetDlgCtrlID(HandleOf(box->GetButton(OK))), 3000);
    EXPECT_EQ(GetDlgCtrlID(HandleOf(box->GetButton(Cancel))), 3001);
    // DM_GETDEFID returns the default button's ID in the low word and a flag in the high word. OK
    // is the default although Cancel is named first.
    EXPECT_EQ(LOWORD(SendMessageW(TheDialog().GetHandle(), DM_GETDEFID, 0, 0)), 3000);

    Recorder ok(box->GetButton(OK)->clicked);
    Recorder cancel(box->GetButton(Cancel)->clicked);
    // The focus is not on OK here; Return reaches it as the default button.
    Press(VK_RETURN);
    Click(*box->GetButton(Cancel));
    EXPECT_EQ(ok.Count(), 1);
    EXPECT_EQ(cancel.Count(), 1);
    // Neither click closes the dialog: that is left to whoever listens to clicked.
    EXPECT_NE(TheDialog().GetHandle(), nullptr);
}

TEST_F(ButtonBoxTest, IdealSizeAddsUpTheVisibleButtons)
{
    OpenBox({"Cancel", "Ok", "Yes"});
    box->GetButton(Yes)->Show(false);
    const Size ok = box->GetButton(OK)->IdealSize();
    // The hidden Yes adds neither its width nor a second gap of 6.
    EXPECT_EQ(box->IdealSize(), Size(ok.width + 6 + box->GetButton(Cancel)->IdealSize().width, ok.height));
}

TEST_F(ButtonBoxTest, FlagsAreMatchedByTheirWholeNames)
{
    // The designer writes NoButton for a box whose buttons were all taken away.
    OpenBox({"NoButton"});
    // "NoButton" begins with "No", so a match on part of the name would create a No button here.
    for (const StandardButton role : {OK, Cancel, Abort, Retry, Ignore, Yes, No, Reset})
        EXPECT_EQ(box->GetButton(role), nullptr) << static_cast<unsigned>(role);
    // With no button to stop at, Tab comes round to the edit again.
    Press(VK_TAB);
    EXPECT_EQ(TheDialog().GetFocusedCtrlPtr(), TheDialog().GetElementByName(L"edit"));

    // These two flags have no button of their own and appear as Yes and No.
    OpenBox({"YesToAll", "NoToAll"});
    EXPECT_NE(box->GetButton(Yes), nullptr);
    EXPECT_NE(box->GetButton(No), nullptr);
}

TEST_F(ButtonBoxTest, ButtonsAndBackgroundFollowTheDialogsSkin)
{
    OpenBox({"Ok"});
    // The switch comes after opening, so it must reach buttons that already exist.
    TheDialog().SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(box->GetButton(OK)->GetSkinManager().GetSkinMode(), SkinMode::Dark);
    TheDialog().SetBackgroundColor(kGreen);
    EXPECT_EQ(PixelAt(*box), kGreen);
}

TEST_F(ButtonBoxTest, CaptionsAreTranslatedWhereThereIsATranslation)
{
    // The table holds Cancel alone, so that OK shows the fallback to the built-in caption. File,
    // folder and language are all in place before the box is opened.
    WriteTempFile(L"lang\\de-DE\\strings_de-DE.xml.zq",
                  Protect(R"(<language language="de-DE"><StringTable>)"
                          R"(<string id="TeskLib::BBoxCancel">Abbrechen</string></StringTable></language>)"));
    SetWorkingDirPath(TempDir());
    SetCurrentLanguage(L"de-DE");
    OpenBox({"Cancel", "Ok"});
    EXPECT_EQ(TextOf(box->GetButton(Cancel)), L"Abbrechen");
    EXPECT_EQ(TextOf(box->GetButton(OK)), L"OK");
    // The name stays untranslated, so code can go on finding the button by it in any language.
    EXPECT_EQ(box->GetButton(Cancel)->GetName(), L"Cancel");
}

}  // namespace
}  // namespace TeskLib::Testing
