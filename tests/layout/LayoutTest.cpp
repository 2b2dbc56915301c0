/*
 * Opens dialogs built from .ui text and checks where the layout puts their widgets, how large the
 * dialogs may become and how often windows are moved. The Ui helpers compose the text, Open or
 * Load turns it into a dialog, and Place reads a widget's rectangle relative to it. Changes made
 * through Show are followed by Settle before places are read, since the layout pass they ask for
 * runs later. The expected pixels follow from a dialog margin of 11, an inner margin of 9 and a
 * spacing of 6, unless a test sets its own.
 */
#include "support/DialogTest.h"

#include <TeskLib/ChildDialog.h>
#include <TeskLib/ComboBox.h>
#include <TeskLib/Config.h>
#include <TeskLib/DateEdit.h>
#include <TeskLib/GroupBox.h>
#include <TeskLib/Label.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/ToolBar.h>

#include <climits>

namespace TeskLib::Testing {
namespace {

std::string Panel(const std::string& name, const std::string& body = {})
{
    return Ui::Widget("QWidget", name, body);
}

// The prefix is fixed, so passing "SizeConstraint::SetMinAndMaxSize" yields the longer, scoped
// spelling of the same value.
std::string Constraint(const std::string& name)
{
    return Ui::Enum("sizeConstraint", "QLayout::" + name);
}

// Three blocks of 75 x 23 in a row need 3 * 75 + 2 * 6 + 2 * 11 = 259 by 23 + 2 * 11 = 45. With
// one block hidden, the width drops to 178. The tests below rely on these numbers.
std::string ThreeBlocks(const std::string& properties = {})
{
    const std::string block = Ui::FixedSize(75, 23);
    return Ui::HBox({Panel("a", block), Panel("b", block), Panel("c", block)}, properties);
}

/// The size of a text in a window's font; with a width, wrapped at words to it.
CSize TextSizeIn(HWND window, const std::wstring& text, int width = 0)
{
    const HDC dc = GetDC(window);
    // A DC from GetDC starts with the system font, so the window's own font has to be selected or
    // the measured size would not match what is drawn.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT room{0, 0, width, 0};
    // DT_CALCRECT draws nothing and writes the size back into room. Word breaking grows the height
    // for the given width, while a single line grows the width.
    DrawTextW(dc, text.c_str(), -1, &room, DT_CALCRECT | DT_NOPREFIX | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return {room.right, room.bottom};
}

std::string Wrapped(const std::string& name, const std::string& text)
{
    return Ui::Widget("QLabel", name, Ui::Text(text) + Ui::Bool("wordWrap", true));
}

class LayoutTest : public DialogTest {
protected:
    // The dialog is looked up anew on each call, so the helper also serves tests that open several
    // dialogs one after another.
    CRect Place(const std::wstring& name) { return RectOf(TheDialog().Find(name), TheDialog()); }

    /// A dialog that asks for rights, drawn at 460 x 200: a question, a check box, a warning beside its sign and a
    /// note, and the buttons. Shrunk as far as a drag goes, each wrapped label keeps the lines that its text needs, and
    /// nothing lies over what follows it, in either reading direction.
    void ExpectWrappedLabelsToKeepTheirLines()
    {
        const std::string grid =
            Ui::Grid(Ui::Cell(0, 0, Ui::Widget("QLabel", "sign", Ui::Text("Warning:"))) +
                     Ui::Cell(0, 1,
                              Wrapped("warning",
                                      "Without these rights it cannot save your work, and all you changed is lost.")) +
                     Ui::Cell(1, 1, Ui::Widget("QLabel", "note", Ui::Text("You can change this later."))));
        const std::string body =
            Ui::Geometry(0, 0, 460, 200) +
            Ui::VBox({Wrapped("question", "This program asks to read your files, to use your camera and to record with "
                                          "your microphone."),
                      Ui::Widget("QCheckBox", "remember", Ui::Text("Remember my choice")), grid,
                      Ui::HBox({Ui::Widget("QPushButton", "cancel", Ui::Text("Cancel")),
                                Ui::Widget("QPushButton", "continue", Ui::Text("Continue"))})});
        const double scale = TeskLibUtils::GetScaleFactor();
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            TestDialog& dialog = Open(body, Resizable());
            SCOPED_TRACE(direction == ReadingDirection::LeftToRight ? "left to right" : "right to left");
            const CSize drawn = ClientRectOf(dialog).Size();
            // The cast truncates as the expected size is scaled: at a factor of 1.5 the client
            // area is 690 x 300.
            EXPECT_EQ(drawn, CSize(static_cast<int>(460 * scale), static_cast<int>(200 * scale)));

            ShrinkByTheCorner(dialog);
            EXPECT_LT(ClientRectOf(dialog).Width(), drawn.cx);
            const auto place = [&](const wchar_t* name) { return RectOf(dialog.Find(name), dialog); };
            for (const auto* name : {L"question", L"warning"}) {
                const auto label = dialog.Find<Label>(name);
                // The text is wrapped again at the width the label really got, so a label that
                // became narrower must also have become taller.
                EXPECT_GE(place(name).Height(), TextSizeIn(HandleOf(label), label->GetText(), place(name).Width()).cy)
                    << name;
            }
            // These follow one another from top to bottom. The sign and the cancel button are left
            // out because they stand beside an entry of this list, not above or below one.
            const wchar_t* const column[] = {L"question", L"remember", L"warning", L"note", L"continue"};
            for (std::size_t index = 1; index < std::size(column); ++index)
                EXPECT_LE(place(column[index - 1]).bottom, place(column[index]).top) << column[index];
            // The button must keep its ideal height, so room for the wrapped lines may not be
            // taken from it.
            EXPECT_EQ(place(L"continue").Height(), dialog.Find(L"continue")->IdealSize().height);
            EXPECT_LE(place(L"continue").bottom, ClientRectOf(dialog).bottom);
            DestroyDialogs();
        }
        // The reading direction is set apart from the dialogs and outlasts them, so it is put back
        // for whatever runs next.
        SetReadingDirection(ReadingDirection::LeftToRight);
    }

    /// Shrunk as far as a drag goes, a date edit shows its date and its button, a combo box its arrow and a few
    /// characters, a group box its title and frame, also when disabled, and a line its thickness and some length.
    void ExpectEveryWidgetToKeepRoomToBeUsed()
    {
        const std::string expanding = Ui::Policy("Expanding", "Fixed");
        TestDialog& dialog =
            Open(Ui::VBox({Ui::HBox({Ui::Widget("QDateEdit", "date"), Ui::Widget("QDateEdit", "moment"),
                                     Ui::Widget("QComboBox", "choice", expanding)}),
                           Ui::HBox({Ui::Widget("QLabel", "advanced", Ui::Text("Advanced")),
                                     Ui::Widget("Line", "rule", Ui::Enum("orientation", "Qt::Horizontal"))}),
                           Ui::Widget("QGroupBox", "options", Ui::String("title", "Options"))}),
                 Resizable());
        const auto date = dialog.Find<DateEdit>(L"date");
        const auto moment = dialog.Find<DateEdit>(L"moment");
        // With a time added, this field shows a longer text than the other, so one fixed least
        // width would not do for both.
        moment->SetMode(DateEdit::DateEditMode::DateTime);
        const auto choice = dialog.Find<ComboBox>(L"choice");
        choice->AddItem(L"Somewhat longer than the least");
        const auto options = dialog.Find<GroupBox>(L"options");
        options->Enable(false);
        Settle();

        ShrinkByTheCorner(dialog);
        const auto place = [&](const wchar_t* name) { return RectOf(dialog.Find(name), dialog); };
        for (const auto& field : {date, moment}) {
            const CRect room = place(field->GetName().c_str());
            // The height is added to the width of the text as room for the button, taken to be
            // about as wide as the field is high.
            EXPECT_GE(room.Width(), TextSizeIn(HandleOf(field), field->GetDateTimeString()).cx + room.Height())
                << field->GetName();
        }
        EXPECT_GE(place(L"choice").Width(), TextSizeIn(HandleOf(choice), L"xxxx").cx + GetSystemMetrics(SM_CXVSCROLL));
        const CSize title = TextSizeIn(HandleOf(options), options->GetText());
        EXPECT_GT(place(L"options").Width(), title.cx);
        EXPECT_GT(place(L"options").Height(), title.cy);
        // The thickness stays at one pixel at either scale, whereas the least length grows with
        // the scale factor.
        EXPECT_EQ(place(L"rule").Height(), 1);
        EXPECT_GE(place(L"rule").Width(), 4 * TeskLibUtils::GetScaleFactor());
    }
};

TEST_F(LayoutTest, AFixedSizeDialogFollowsItsWidgetsInOnePass)
{
    auto& dialog = Open(ThreeBlocks(Constraint("SetFixedSize")), Resizable());
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));
    // The second block starts at 11 + 75 + 6 = 92 and ends 75 further on, at 167.
    EXPECT_EQ(Place(L"b"), CRect(92, 11, 167, 34));

    // The recorder and the log start after the dialog is open, so the passes and moves of opening
    // it are not counted.
    const EventRecorder passes(dialog, {Event::Type::LayoutsUpdated});
    const MessageLog unmoved(dialog.Find(L"a"));
    // Ten changes pile up before Settle lets messages run, and they must merge into one pass. The
    // last one leaves the block hidden.
    for (int count = 0; count < 5; ++count) {
        dialog.Find(L"b")->Show(true, true);
        dialog.Find(L"b")->Show(false, true);
    }
    Settle();
    EXPECT_EQ(ClientRectOf(dialog).Width(), 178);
    EXPECT_EQ(Place(L"c").left, 92);
    EXPECT_EQ(passes.Count(), 1);
    // Block a has the same place before and after, so it should not even be asked to move.
    EXPECT_EQ(unmoved.Count(WM_WINDOWPOSCHANGING), 0);
}

TEST_F(LayoutTest, AFixedSizeDialogCannotBeResized)
{
    auto& dialog = Open(ThreeBlocks(Constraint("SetFixedSize")), Resizable());
    ASSERT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));
    // The sizing frame is still there, so the drags below do take hold of an edge and it is the
    // size limits that must stop them.
    EXPECT_TRUE(HasStyle(dialog, WS_THICKFRAME));
    ResizeClient(dialog, 100, 10);
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));

    const CRect frame = ScreenRectOf(dialog);
    const Spot corner = CPoint(frame.right - 2, frame.bottom - 2);
    // One drag would shrink the dialog and the other enlarge it, so both limits are put to the
    // test.
    for (const CSize by : {CSize(-150, -30), CSize(150, 60)}) {
        Drive([&] { Drag(corner, corner.Moved(by.cx, by.cy)); });
        EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(259, 45));
    }
    EXPECT_EQ(Place(L"c"), CRect(173, 11, 248, 34));
}

TEST_F(LayoutTest, AFixedSizeDialogMakesRoomForAToolBarMadeLater)
{
    // One block alone needs 45 in height, and the bar's height comes on top of that. Six items
    // with long texts need more width than the block, so the dialog has to grow both ways.
    auto& dialog = Open(Ui::HBox({Panel("a", Ui::FixedSize(75, 23))}, Constraint("SetFixedSize")), Resizable());
    ToolBar bar;
    ASSERT_TRUE(bar.Create(dialog.GetHandle()));
    std::string ran;
    const Bytes picture = Picture(16, 16, kRed).Png();
    for (const char letter : std::string("abcdef")) {
        bar.AddItem(picture.data(), static_cast<int>(picture.size()), ImageTypes::Png, std::wstring(6, letter),
                    [&ran, letter] { ran += letter; });
    }
    Settle();
    EXPECT_GE(ClientRectOf(dialog).Width(), bar.IdealSize().width);
    EXPECT_EQ(ClientRectOf(dialog).Height(), 45 + bar.IdealSize().height);
    const CRect last = bar.GetItemRect(5).PlatformRect();
    // A rectangle that equals its intersection with the bar lies wholly inside it, so the last
    // item is not cut off.
    EXPECT_EQ(last & ClientRectOf(bar), last);
    Click({bar, last.CenterPoint()});
    EXPECT_EQ(ran, "f");
}

TEST_F(LayoutTest, MarginsAndSpacingAreScaledAt144Dpi)
{
    // At 150 percent, 11 becomes 16.5 and is cut to 16, 6 becomes 9, and the inner margin of 9
    // becomes 13.5, cut to 13. The layout nested directly in another adds no margin, or the last
    // distance would be double.
    Open(Ui::HBox({Panel("a"), Panel("b", Ui::VBox({Ui::HBox({Panel("inner")})}))}));
    EXPECT_EQ(Place(L"a").TopLeft(), CPoint(16, 16));
    EXPECT_EQ(Place(L"b").left - Place(L"a").right, 9);
    EXPECT_EQ(Place(L"inner").TopLeft() - Place(L"b").TopLeft(), CSize(13, 13));
}

TEST_F(LayoutTest, SizeConstraintsSetTheDialogsLimits)
{
    constexpr int kNone = 16777215;
    // The dialog asks for a minimum of 300 x 0, and the zero leaves the height open. The default
    // constraint then fills in 45 from the layout, no constraint leaves 0, and SetMinimumSize
    // replaces even the 300 with the layout's 259.
    const struct {
        const char* constraint;
        Size minimum;
        Size maximum;
    } cases[] = {
        {"SetDefaultConstraint", {300, 45}, {kNone, kNone}}, {"SetNoConstraint", {300, 0}, {kNone, kNone}},
        {"SetMinimumSize", {259, 45}, {kNone, kNone}},       {"SetMaximumSize", {300, 0}, {259, 45}},
        {"SetMinAndMaxSize", {259, 45}, {259, 45}},          {"SizeConstraint::SetMinAndMaxSize", {259, 45}, {259, 45}},
    };
    for (const auto& each : cases) {
        // Load leaves the dialog unopened, so the minimum is in place before the layout's
        // constraint is applied.
        auto& dialog = Load(ThreeBlocks(Constraint(each.constraint)), Resizable());
        dialog.SetMinimumSize({300, 0});
        dialog.Open();
        EXPECT_EQ(dialog.MinimumSize(), each.minimum) << each.constraint;
        EXPECT_EQ(dialog.MaximumSize(), each.maximum) << each.constraint;
    }
}

TEST_F(LayoutTest, AMinimumOfZeroLeavesThatDimensionToTheLayout)
{
    const auto edit = [](const char* name) { return Ui::Widget("QLineEdit", name); };
    const std::string form =
        Ui::VBox({edit("a"), edit("b"), edit("c"), Ui::Widget("QPushButton", "ok", Ui::Text("OK"))});
    enum class Given { BeforeOpening, InTheFile, OnTheOpenDialog };
    for (const Size given : {Size(250, 0), Size(0, 150)}) {
        // This outlives the inner loop because the first way of giving the minimum sets the
        // measure for the other two. BeforeOpening must therefore stay first in the list.
        Size beforeOpening;
        for (const Given where : {Given::BeforeOpening, Given::InTheFile, Given::OnTheOpenDialog}) {
            SCOPED_TRACE(testing::Message() << given.width << " x " << given.height << ", " << static_cast<int>(where));
            const bool inFile = where == Given::InTheFile;
            auto& dialog = Load(inFile ? Ui::Size("minimumSize", given.width, given.height) + form : form, Resizable());
            if (where == Given::BeforeOpening)
                dialog.SetMinimumSize(given);
            dialog.Open();
            if (where == Given::OnTheOpenDialog) {
                dialog.SetMinimumSize(given);
                Settle();
            }
            // The size asked for is far too small on purpose, so the dialog ends up at its
            // minimum.
            ResizeClient(dialog, 20, 20);
            // The margin of the dialog's layout lies beyond the button.
            EXPECT_GE(ClientRectOf(dialog).right, Place(L"ok").right + 11);
            EXPECT_GE(ClientRectOf(dialog).bottom, Place(L"ok").bottom + 11);
            if (where == Given::BeforeOpening)
                beforeOpening = dialog.MinimumSize();
            EXPECT_EQ(dialog.MinimumSize(), beforeOpening);
            DestroyDialogs();
        }
    }
}

TEST_F(LayoutTest, AnImposedMinimumGoesDownAgain)
{
    auto& dialog = Open(ThreeBlocks(), Resizable());
    // The dialog is held at 259 although 100 was asked for. Once a block is hidden, that minimum
    // must drop to 178 and not stay at the largest value reached.
    ResizeClient(dialog, 100, 100);
    EXPECT_EQ(ClientRectOf(dialog).Width(), 259);
    dialog.Find(L"c")->Show(false, true);
    Settle();
    EXPECT_EQ(dialog.MinimumSize(), Size(178, 45));
}

TEST_F(LayoutTest, ABoxSharesItsLengthByPolicyAndLimits)
{
    // Of the 360 pixels, 12 go to spacing and 348 remain. Shared alike, that is 116 for each
    // panel. If only the middle one expands, the outer two stay at 100 and it gets 148.
    const std::string least = Ui::Size("minimumSize", 100, 0);
    // With equal least and greatest widths, a width of 400 leaves 400 - 12 - 300 = 88 that no
    // panel may take. It is spread over the four gaps, 22 each, so the second panel starts at 22 +
    // 100 + 6 + 22 = 150.
    const std::string most = least + Ui::Size("maximumSize", 100, 1000);
    const struct {
        const char* name;
        std::string side;
        std::string middle;
        int width;
        std::vector<int> lefts;
        std::vector<int> widths;
    } cases[] = {
        {"all grow alike", least, least, 360, {0, 122, 244}, {116, 116, 116}},
        {"only the expanding one grows",
         least,
         least + Ui::Policy("Expanding", "Preferred"),
         360,
         {0, 106, 260},
         {100, 148, 100}},
        {"what none may take is spread", most, most, 400, {22, 150, 278}, {100, 100, 100}},
    };
    for (const auto& each : cases) {
        auto& dialog =
            Open(Ui::HBox({Panel("a", each.side), Panel("b", each.middle), Panel("c", each.side)}, Ui::Margins(0, 6)),
                 Resizable());
        ResizeClient(dialog, each.width, 100);
        std::vector<int> lefts;
        std::vector<int> widths;
        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            lefts.push_back(Place(name).left);
            widths.push_back(Place(name).Width());
        }
        EXPECT_EQ(lefts, each.lefts) << each.name;
        EXPECT_EQ(widths, each.widths) << each.name;
        DestroyDialogs();
    }
}

TEST_F(LayoutTest, GridRowsKeepTheirRatioWhenTheFrameIsDragged)
{
    const std::string grid = R"(<layout class="QGridLayout" name="grid" rowstretch="1,2">)" + Ui::Margins(0, 0) +
                             Ui::Number("verticalSpacing", 0) + Ui::Cell(0, 0, Panel("a")) +
                             Ui::Cell(1, 0, Panel("b")) + "</layout>";
    auto& dialog = Open(grid, Resizable());
    ResizeClient(dialog, 400, 300);
    // A stretch of 1 to 2 splits 300 into 100 and 200, so the second row starts at 100.
    EXPECT_EQ(Place(L"b"), CRect(0, 100, 400, 300));

    const CRect frame = ScreenRectOf(dialog);
    const Spot edge = CPoint(frame.CenterPoint().x, frame.bottom - 2);
    Drive([&] { Drag(edge, edge.Moved(0, 150)); });
    const int height = ClientRectOf(dialog).Height();
    // The drag moves the mouse, not the client area directly, so the height may be off by a few
    // pixels. The ratio is checked against the height that really resulted.
    EXPECT_NEAR(height, 450, 4);
    EXPECT_NEAR(Place(L"a").Height(), height / 3.0, 1);
    EXPECT_EQ(Place(L"b").bottom, height);
}

TEST_F(LayoutTest, AResizeMovesEachNestedWidgetOnce)
{
    auto& dialog = Open(Ui::VBox({Panel("outer", Ui::Grid(Ui::Cell(0, 0, Panel("inner", Ui::HBox({Panel("leaf")})))))}),
                        Resizable());
    const MessageLog leaf(dialog.Find(L"leaf"));
    ResizeClient(dialog, 500, 350);
    // The leaf lies inside the dialog's margin of 11 and two inner ones of 9, which makes 29 from
    // each edge.
    EXPECT_EQ(Place(L"leaf"), CRect(29, 29, 471, 321));
    // A second move or paint would mean that an outer container was laid out again after its
    // contents.
    EXPECT_EQ(leaf.Count(WM_WINDOWPOSCHANGING), 1);
    EXPECT_EQ(leaf.Count(WM_PAINT), 1);
}

TEST_F(LayoutTest, AResizeLeavesNoStalePixelsInEitherDirection)
{
    const std::string label = Ui::Widget("QLabel", "label", Ui::Text("Stays") + Ui::FixedSize(60, 20));
    const std::string group = Ui::Widget("QGroupBox", "group", Ui::VBox({Ui::Widget("QLabel", "in", Ui::Text("In"))}));
    for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
        SetReadingDirection(direction);
        auto& dialog = Open(Ui::VBox({label, group}), Resizable());
        for (const int width : {500, 350}) {
            ResizeClient(dialog, width, 350);
            const Picture resized = Picture::Of(dialog);
            // Redrawing everything gives the picture as it should be. If it differs from the one
            // taken right after the resize, the resize left old pixels behind.
            RedrawWindow(dialog.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            EXPECT_TRUE(Picture::Of(dialog) == resized) << static_cast<int>(direction) << ", width " << width;
        }
        DestroyDialogs();
    }
}

TEST_F(LayoutTest, ContentsThatDoNotFitAreStillMovedOnce)
{
    // The two panels need over 1800 pixels, and the tight panel gets about 478. Its own minimum of
    // 1 x 1 lets it be smaller than its contents.
    const std::string contents = Ui::HBox({Panel("a", Ui::FixedSize(900, 20)), Panel("b", Ui::FixedSize(900, 20))});
    auto& dialog = Open(Ui::VBox({Panel("tight", Ui::Size("minimumSize", 1, 1) + contents)}), Resizable());
    const MessageLog moves(dialog.Find(L"b"));
    ResizeClient(dialog, 500, 350);
    EXPECT_EQ(moves.Count(WM_WINDOWPOSCHANGING), 1);
}

TEST_F(LayoutTest, AbsurdNumbersOpenAndResizeWithoutHarm)
{
    // Sums with the two extreme values would overflow an int, and -7 stands for an ordinary
    // negative number.
    for (const int number : {INT_MAX, INT_MIN, -7}) {
        const std::string spacing = Ui::Margins(number, number) + Ui::Number("verticalSpacing", number);
        // The name is put before those of the contents, so they stay distinct across the
        // containers. The first cell spans two rows and two columns, and the wrapped label sits
        // below it.
        const auto holder = [&](const std::string& name) {
            const std::string cells = Ui::Cell(0, 0, Panel(name + "a", Ui::FixedSize(number, number)), 2, 2) +
                                      Ui::Cell(2, 0, Ui::Widget("QLabel", name + "b", Ui::Bool("wordWrap", true)));
            return Panel(name, Ui::Grid(spacing + cells));
        };
        for (const char* constraint : {"SetDefaultConstraint", "SetFixedSize"}) {
            auto& dialog = Open(Ui::VBox({holder("plain"), Ui::Widget("QTabWidget", "tabs", holder("tab")),
                                          Ui::Widget("QStackedWidget", "stack", holder("page")),
                                          Ui::Widget("QSplitter", "splitter", holder("pane") + holder("other"))},
                                         spacing + Constraint(constraint)),
                                Resizable());
            ResizeClient(dialog, 300, 200);
            // Finding a live window deep inside the splitter shows that the whole tree was built
            // and outlived the resize.
            EXPECT_TRUE(IsWindow(HandleOf(dialog.Find(L"paneb"))));
            DestroyDialogs();
        }
    }
}

TEST_F(LayoutTest, ChangesInAnyContainerAreLaidOutTimeAndAgain)
{
    // The fixed geometry gives the holder a size where no layout above it sets one.
    const std::string free = Ui::Geometry(10, 10, 300, 100) + Ui::HBox({Panel("a"), Panel("b")});
    for (const std::string& ui : {
             Panel("holder", free),
             Ui::Widget("QGroupBox", "holder", free),
             Ui::VBox({Panel("holder", free)}),
             Ui::VBox({Ui::Widget("QGroupBox", "holder", free)}),
             Ui::VBox({Panel("plain", Panel("holder", free))}),
             Ui::VBox({Ui::Widget("QTabWidget", "tabs", Panel("holder", free))}),
             Ui::VBox({Ui::Widget("QTabWidget", "tabs", Panel("page", Panel("holder", free)))}),
             Ui::VBox({Ui::Widget("QStackedWidget", "stack", Panel("holder", free))}),
             Ui::VBox({Ui::Widget("QSplitter", "splitter", Panel("holder", free))}),
             Ui::VBox({Ui::Widget("QSplitter", "splitter", Ui::Widget("QGroupBox", "holder", free))}),
         }) {
        SCOPED_TRACE(ui);
        auto& dialog = Open(ui);
        // This is the place of b while a is visible, to which it must return when a is shown
        // again.
        const CRect beside = Place(L"b");
        EXPECT_GT(beside.Width(), 100);
        EXPECT_EQ(beside & Place(L"holder"), beside);
        for (const bool show : {false, true, false}) {
            // Read before the change: when a is hidden, b must move to where a began.
            const int left = Place(L"a").left;
            dialog.Find(L"a")->Show(show, true);
            Settle();
            EXPECT_EQ(Place(L"b").left, show ? beside.left : left);
        }
        DestroyDialogs();
    }
}

TEST_F(LayoutTest, AChildDialogLeavesTheRequestToItsDialog)
{
    auto& dialog = Open(Ui::VBox({Panel("holder", ThreeBlocks())}));
    const MessageLog outer(dialog);
    const MessageLog inner(dialog.Find(L"holder"));
    dialog.Find<ChildDialog>(L"a")->SetVisible(false);
    Settle();
    // The change is made two levels down, but the request must reach the outermost dialog, and
    // just once. A holder that took it for itself would lay out its own part without the dialog.
    EXPECT_EQ(outer.Count(WM_APP + 2), 1);
    EXPECT_EQ(inner.Count(WM_APP + 2), 0);
}

TEST_F(LayoutTest, ASecondRunIsLaidOutLikeTheFirst)
{
    const std::string holder = Panel("holder", Ui::Geometry(10, 10, 300, 100) + Ui::HBox({Panel("a"), Panel("b")}));
    for (const std::string& ui : {holder, Ui::VBox({holder}), Ui::VBox({Ui::Widget("QStackedWidget", "s", holder)})}) {
        auto& dialog = Load(ui);
        std::vector<CRect> places;
        for (int run = 0; run < 2; ++run) {
            // The same dialog object runs twice. Each run notes the place of b and then ends
            // itself with Escape.
            dialog.RunModal([&] {
                places.push_back(Place(L"b"));
                Press(VK_ESCAPE);
            });
        }
        // Two empty rectangles would also be equal, so the first one must have an area.
        EXPECT_FALSE(places.at(0).IsRectEmpty());
        EXPECT_EQ(places.at(0), places.at(1)) << ui;
    }
}

TEST_F(LayoutTest, APassInAScrolledDialogLeavesWidgetsWhereTheyAre)
{
    const std::string group = Ui::Widget("QGroupBox", "group", Ui::VBox({Panel("a"), Panel("b")}));
    // The dialog is made larger than it can be shown, so that it scrolls in both directions.
    auto& dialog = Open(Ui::Geometry(0, 0, 3000, 2000) +
                        Ui::VBox({group, Ui::Widget("QSplitter", "splitter"), Ui::Widget("QScrollArea", "area")}));
    const auto places = [&] { return std::vector{Place(L"group"), Place(L"a"), Place(L"b"), Place(L"splitter")}; };
    const auto layOut = [&] {
        dialog.Find(L"group")->Show(true, true);
        Settle();
    };
    layOut();
    auto expected = places();
    SendMessageW(dialog.GetHandle(), WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageW(dialog.GetHandle(), WM_HSCROLL, SB_LINERIGHT, 0);
    // One line of scrolling moves the contents by 60 pixels each way, so the expected places shift
    // with them.
    for (CRect& place : expected)
        place.OffsetRect(-60, -60);

    // Hiding and showing a forces two real passes while scrolled. A pass that forgot the scroll
    // offset would put the widgets back at their unscrolled places.
    dialog.Find(L"a")->Show(false, true);
    layOut();
    dialog.Find(L"a")->Show(true, true);
    layOut();
    EXPECT_EQ(places(), expected);
}

TEST_F(LayoutTest, AWrappedLabelKeepsItsLinesAtTheLeastSize)
{
    ExpectWrappedLabelsToKeepTheirLines();
}

TEST_F(LayoutTest, AWrappedLabelKeepsItsLinesAtTheLeastSizeAt144Dpi)
{
    // The shared check works from measured text and the scale factor, so the same expectations
    // hold at this scale too.
    ExpectWrappedLabelsToKeepTheirLines();
}

TEST_F(LayoutTest, EveryWidgetKeepsRoomToBeUsedAtTheLeastSize)
{
    ExpectEveryWidgetToKeepRoomToBeUsed();
}

TEST_F(LayoutTest, EveryWidgetKeepsRoomToBeUsedAtTheLeastSizeAt144Dpi)
{
    ExpectEveryWidgetToKeepRoomToBeUsed();
}

TEST_F(LayoutTest, TheHostMayChangeOrDestroyTheDialogDuringAPass)
{
    auto& dialog = Open(Ui::HBox({Panel("a", Ui::VBox({Panel("first"), Panel("second")})), Panel("b")}), Resizable());
    const auto whenResized = [&](std::function<void()> act) {
        // The action runs inside the resize event, that is, while the pass is still placing
        // widgets. It is captured by value because the parameter is gone when the event arrives.
        dialog.Find(L"first")->SetEventProcedure([act](BaseGUIObject*, Event* event) mutable {
            if (event->GetType() == Event::Type::Resize)
                act();
            return false;
        });
    };
    whenResized([&] { dialog.Find(L"second")->Show(false, true); });
    // Hiding b widens a and so resizes first, which in turn hides second. The remaining panel must
    // then reach down to the margins, 11 + 9 = 20 above the bottom.
    dialog.Find(L"b")->Show(false, true);
    Settle();
    EXPECT_EQ(Place(L"first").bottom, ClientRectOf(dialog).bottom - 20);

    // The handle is saved now because the dialog reference must not be used once the action has
    // destroyed the dialog.
    const HWND window = dialog.GetHandle();
    whenResized([this] { DestroyDialogs(); });
    // Showing b narrows a again, which sends first the resize event that sets off the destruction
    // in the middle of the pass.
    dialog.Find(L"b")->Show(true, true);
    Settle();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace TeskLib::Testing
