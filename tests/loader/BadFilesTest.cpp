/*
 * Feeds the dialog loader files that are unreadable, broken or merely strange, and checks which of
 * them open. String builders assemble the documents without judging them, so wrong values pass
 * straight into the text. Failing cases must give no window and a modal result of -1, and two
 * tests compare the log line by line. Strange but valid documents must open, take a resize down to
 * nothing and close again, mostly through one fixture method that leaves no dialog behind for the
 * next source.
 */
#include "support/DialogTest.h"
#include "support/Heap.h"
#include "support/Log.h"
#include "support/Window.h"

#include <TeskLib/ButtonBox.h>
#include <TeskLib/Logger.h>

#include <algorithm>
#include <climits>

namespace TeskLib::Testing {
namespace {

using BadFilesTest = DialogTest;

// The default name matters: OpenResizeAndClose looks for "label", so its sources can use a plain
// Label(). The body follows the text property and can hold further properties.
std::string Label(const std::string& body = {}, const std::string& name = "label")
{
    return Ui::Widget("QLabel", name, Ui::Text("Text") + body);
}

// A count of zero or less gives an empty string. Nothing is put between the copies, so a list
// keeps its last comma: Repeated("1,", 3) is "1,1,1,".
std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

/// A layout of two labels, with one attribute.
std::string LayoutWith(const std::string& className, const std::string& attribute, const std::string& value)
{
    return "<layout class=\"" + className + "\" " + attribute + "=\"" + value + "\">" + Ui::Cell(0, 0, Label()) +
           Ui::Cell(1, 1, Label()) + "</layout>";
}

// ASSERT_FALSE leaves just this helper, so DoModal is skipped for a dialog that did open, and the
// calling test goes on with its next case.
void ExpectFailure(const std::wstring& path)
{
    Dialog dialog(path);
    dialog.DoModeless();
    ASSERT_FALSE(dialog.GetHandle());
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(BadFilesTest, UnreadableFilesFail)
{
    const std::string document = Ui::Document(Label());
    const std::string good = Protect(document);
    std::string flipped = good;
    // One changed bit in the middle byte keeps the length, so the damage can be noticed from the
    // content alone.
    flipped[good.size() / 2] ^= 1;

    ExpectFailure(TempDir() + L"missing.ui");
    ExpectFailure(TempDir());
    // In order: an empty file, a document without protection, one changed bit, the last byte
    // missing, the first nine bytes alone, a protected empty text, and an intact protected
    // document with the bytes FF FE, which occur in no valid UTF-8.
    for (const std::string& bytes :
         {std::string(), document, flipped, good.substr(0, good.size() - 1), good.substr(0, 9), Protect(""),
          Protect(Ui::Document(Label(Ui::Text("\xFF\xFE"))))})
        ExpectFailure(WriteTempFile(L"bad.ui", bytes));
}

TEST_F(BadFilesTest, DocumentCutShortAnywhereFails)
{
    const std::string document = Ui::Document(Ui::VBox({Label()}), Ui::TabStops({"label"}));
    // The position of the last '>' serves as a length, so the longest cut lacks that character;
    // one more would complete the document. Each cut is protected on its own, which leaves the XML
    // as the thing that fails.
    for (size_t length = 0; length <= document.rfind('>'); ++length) {
        SCOPED_TRACE(length);
        ExpectFailure(WriteTempFile(L"cut.ui", Protect(document.substr(0, length))));
    }
}

// These files are protected properly, so each failure comes from what the document says. The
// 10,001 frames fail although the library makes no QFrame: elements that would be left out still
// count as widgets.
TEST_F(BadFilesTest, MalformedDocumentsFail)
{
    // Several grids pass the limit of 100,000 cells in ways that are easy to miss. Row 400 makes
    // 401 rows and the other item spans 400 columns, together 160,400 cells, though neither is
    // large alone. The 50,001 row stretches over two columns come to 100,002. Each of the eleven
    // inner grids has 100,000 rows of one column, just the limit, so it takes several to fail. Row
    // 2 with a span of INT_MAX overflows int if simply added.
    const std::string documents[] = {
        "<ui><widget class=\"QWidget\"/></ui>",
        "<form><widget class=\"QDialog\"/></form>",
        Ui::Document(Ui::Widget("QUnknown", "combo", "<item>" + Ui::Property("icon", "iconset", "") + "</item>")),
        Ui::Document(Label(Ui::Property("geometry", "rect", "<x>99999999999</x>"))),
        Ui::Document(Label(Ui::Property("value", "double", "1e999"))),
        Ui::Document(Ui::VBox({Label()}, Ui::Property("spacing", "number", "wide"))),
        Ui::Document(LayoutWith("QHBoxLayout", "stretch", "1,,1")),
        Ui::Document(Ui::Grid(Ui::Cell(-1, 0, Label()))),
        Ui::Document(Ui::Grid(Ui::Cell(0, INT_MAX, Label()))),
        Ui::Document(Ui::Grid(Ui::Cell(2, 0, Label(), INT_MAX, 1))),
        Ui::Document(Ui::Grid(Ui::Cell(400, 0, Label()) + Ui::Cell(0, 0, Ui::VBox({Label()}), 1, 400))),
        Ui::Document(LayoutWith("QGridLayout", "rowstretch", Repeated("1,", 50'001))),
        Ui::Document(Ui::Grid(Repeated(Ui::Cell(0, 0, Ui::Grid(Ui::Cell(99'999, 0, Label()))), 11))),
        Ui::Document(Repeated("<widget class=\"QWidget\">\n", 20'000) + Repeated("</widget>\n", 20'000)),
        Ui::Document(Repeated(Ui::Widget("QFrame", "unknown"), 10'001)),
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 600));
        ExpectFailure(WriteTempFile(L"bad.ui", Protect(document)));
    }
}

/// Labels in a box and a group box, and a button box with so many standard buttons: as many widgets as the library
/// takes in one document, and one more for each of extraButtons.
std::string WidgetsUpToTheLimit(int extraButtons)
{
    constexpr int kLimit = 10'000;
    constexpr int kBoxes = 2;
    // Layouts do not count, but the group box, the button box and each of its buttons do: 9,997
    // labels + 2 boxes + 1 OK button = 10,000. With extraButtons at 1, Cancel makes it 10,001.
    const int labels = kLimit - kBoxes - 1;
    std::string inBox;
    std::string inGroup;
    // Even numbers go into the group box and odd ones into the outer layout, so label0 and
    // label9996 both lie in the group.
    for (int index = 0; index < labels; ++index)
        (index % 2 ? inBox : inGroup) += "<item>" + Label({}, "label" + std::to_string(index)) + "</item>";
    // Indexed by extraButtons, which must therefore be 0, 1 or 2.
    const char* buttons[] = {"QDialogButtonBox::Ok", "QDialogButtonBox::Ok|QDialogButtonBox::Cancel",
                             "QDialogButtonBox::Ok|QDialogButtonBox::Cancel|QDialogButtonBox::Yes"};
    return "<layout class=\"QVBoxLayout\" name=\"box\">" + inBox + "<item>" +
           Ui::Widget("QGroupBox", "group", "<layout class=\"QVBoxLayout\" name=\"inner\">" + inGroup + "</layout>") +
           "</item><item>" +
           Ui::Widget("QDialogButtonBox", "buttons", Ui::Set("standardButtons", buttons[extraButtons])) +
           "</item></layout>";
}

TEST_F(BadFilesTest, DocumentOfTooManyWidgetsFailsBeforeMakingAny)
{
    TestDialog& full = Load(WidgetsUpToTheLimit(0));
    EXPECT_TRUE(full.GetElementByName(L"label9996"));
    EXPECT_TRUE(full.Find<ButtonBox>(L"buttons")->GetButton(StandardButton::OK));
    DestroyDialogs();

    for (const int extra : {1, 2}) {
        const std::wstring path = WriteTempFile(L"many.ui", Protect(Ui::Document(WidgetsUpToTheLimit(extra))));
        // Measured after the full dialog is destroyed and the file written, so neither blurs the
        // figures.
        const double before = HeapInUse();
        {
            Dialog dialog(path);
            // For more than 10,000 widgets, a growth below 1e6 leaves less than 100 for each,
            // which holds if they are counted before being made.
            EXPECT_LT(HeapInUse() - before, 1e6);
            EXPECT_FALSE(dialog.GetElementByName(L"label0"));
            EXPECT_EQ(dialog.DoModal(), -1);
        }
        EXPECT_LT(HeapInUse() - before, 1e5);
    }
}

// The number "x" in the middle label stops the load there. What came earlier can still be found by
// name, what follows is not made, and the dialog refuses to run.
TEST_F(BadFilesTest, FailedDialogKeepsTheWidgetsBuiltSoFar)
{
    TestDialog& dialog = Load(Label({}, "before") + Label(Ui::Property("value", "number", "x")) + Label({}, "after"));
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(dialog.GetElementByName(L"before"));
    EXPECT_FALSE(dialog.GetElementByName(L"after"));
}

/// The log's lines, and an empty log after.
std::vector<std::wstring> TakeLog()
{
    // Read before Clear empties the log; without the clearing, lines of one case would turn up in
    // the next comparison.
    std::vector<std::wstring> lines = LogLines();
    TeskLibLogger::GetInstance().Clear();
    return lines;
}

/// A dialog as the designer writes it, one element to a line, with body from its fourth line on.
std::string Designed(const std::string& body)
{
    // The body has to end with its own line break, or the closing tag joins its last line.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <widget class=\"QDialog\" "
           "name=\"dialog\">\n" +
           body + " </widget>\n</ui>\n";
}

TEST_F(BadFilesTest, ADialogThatCannotOpenSaysWhy)
{
    const auto valued = [](const std::string& className, const std::string& property, const std::string& value) {
        return "  <widget class=\"" + className + "\" name=\"count\">\n   <property name=\"" + property +
               "\">\n    <number>" + value + "</number>\n   </property>\n  </widget>\n";
    };
    const std::string count = valued("QSpinBox", "value", "abc");
    const std::string distant = "  <widget class=\"QSpinBox\" name=\"distant\">\n   <property name=\"geometry\">\n"
                                "    <rect>\n     <x>99999999999</x>\n    </rect>\n   </property>\n  </widget>\n";
    const std::string combo =
        "  <widget class=\"QComboBox\" name=\"combo\">\n   <item>\n    <property name=\"icon\"/>\n"
        "   </item>\n  </widget>\n";
    const auto inRow = [](const std::string& row) {
        return "  <layout class=\"QGridLayout\" name=\"grid\">\n   <item row=\"" + row + "\" column=\"0\">\n" +
               Label() + "\n   </item>\n  </layout>\n";
    };
    // The literal is split because a hex escape takes in every hex digit after it, so the "e"
    // would become part of "\xDF".
    const std::string latin1 = Designed(Label(Ui::Text("Gr\xF6\xDF"
                                                       "e")) +
                                        "\n");
    // A little-endian byte order mark, then a zero byte after each character, which is proper
    // UTF-16 as long as the text is ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char unit : Designed(Label()))
        utf16 += std::string{unit, '\0'};
    std::string flipped = Protect(Designed(count));
    flipped[flipped.size() / 2] ^= 1;

    const std::pair<std::wstring, std::wstring> cases[] = {
        {TempDir() + L"missing.ui.zq", L"not found"},
        {WriteTempFile(L"plain.ui.zq", Designed(count)), L"not protected or damaged"},
        {WriteTempFile(L"flipped.ui.zq", flipped), L"not protected or damaged"},
        {WriteTempFile(L"widget.ui.zq", Protect("<ui><widget class=\"QWidget\"/></ui>")),
         L"the root widget is a QWidget, not a QDialog"},
        {WriteTempFile(L"form.ui.zq", Protect("<form><widget class=\"QDialog\"/></form>")),
         L"there is no \"ui\" element"},
        {WriteTempFile(L"cut.ui.zq", Protect(Designed(count).substr(0, 90))),
         L"not well-formed XML, line 3: expected ' or \""},
        {WriteTempFile(L"many.ui.zq", Protect(Ui::Document(WidgetsUpToTheLimit(1)))), L"more than 10,000 widgets"},
        {WriteTempFile(L"count.ui.zq", Protect(Designed(count))), L"line 6: 'abc' is no number"},
        {WriteTempFile(L"far.ui.zq", Protect(Designed(distant))), L"line 7: '99999999999' is out of range"},
        {WriteTempFile(L"combo.ui.zq", Protect(Designed(combo))),
         L"line 5: an item whose first property is not its text"},
        {WriteTempFile(L"grid.ui.zq", Protect(Designed(inRow("one")))), L"line 5: 'one' is no number"},
        {WriteTempFile(L"huge.ui.zq", Protect(Designed(valued("QSpinBox", "maximum", "1e23")))),
         L"line 6: '1e23' is out of range"},
        {WriteTempFile(L"long.ui.zq", Protect(Designed(valued("QSpinBox", "maximum", "4294967296")))),
         L"line 6: '4294967296' is out of range"},
        {WriteTempFile(L"slider.ui.zq", Protect(Designed(valued("QSlider", "maximum", "4294967296")))),
         L"line 6: '4294967296' is out of range"},
        {WriteTempFile(L"above.ui.zq", Protect(Designed(inRow("-1")))),
         L"line 5: a grid item in row -1, column 0, which cannot be negative"},
        {WriteTempFile(L"below.ui.zq", Protect(Designed(inRow("99999999")))),
         L"line 5: a grid item in row 99999999, column 0, which makes its grid larger than 100,000 cells"},
        {WriteTempFile(L"latin1.ui.zq", Protect(latin1)),
         L"not UTF-8 text, line " +
             std::to_wstring(1 + std::ranges::count(latin1.substr(0, latin1.find('\xF6')), '\n')) +
             L": the byte 0xF6 belongs to no UTF-8 character there"},
        {WriteTempFile(L"utf16.ui.zq", Protect(utf16)), L"UTF-16 text, not UTF-8"},
    };
    for (const auto& [path, cause] : cases) {
        ExpectFailure(path);
        // ExpectFailure tries to open the dialog twice, yet the whole log must be this one line.
        EXPECT_EQ(TakeLog(),
                  std::vector<std::wstring>{L"Error: The dialog \"" + path + L"\" cannot open: " + cause + L"."});
    }
}

TEST_F(BadFilesTest, EachElementOfAClassThatIsLeftOutIsLoggedOnce)
{
    // The frame holds a, inner and b, hence "the 3 widgets". The inner QFrame gets no line of its
    // own, as it is already counted in the outer one. The form holds a single widget, which
    // changes the wording, and the tree holds none.
    const std::string frame =
        Ui::Widget("QFrame", "frame", Ui::VBox({Label({}, "a"), Ui::Widget("QFrame", "inner", Label({}, "b"))}));
    const std::string form = "<layout class=\"QFormLayout\" name=\"form\"><item row=\"0\" column=\"0\">" +
                             Label({}, "c") + "</item></layout>";
    const std::wstring path = WriteTempFile(
        L"frames.ui.zq", Protect(Ui::Document(Ui::VBox({frame, Ui::Widget("QTreeWidget", "tree"), Label({}, "kept")}) +
                                              Ui::Widget("QWidget", "holder", form))));
    Dialog dialog(path);
    dialog.DoModeless();
    EXPECT_TRUE(dialog.GetElementByName(L"kept"));
    EXPECT_FALSE(dialog.GetElementByName(L"a"));
    const std::wstring in = L"Warning: In the dialog \"" + path + L"\", the ";
    EXPECT_EQ(
        TakeLog(),
        (std::vector<std::wstring>{
            in + L"QFrame \"frame\" is left out, and the 3 widgets in it, since the library makes no QFrame.",
            in + L"QTreeWidget \"tree\" is left out, since the library makes no QTreeWidget.",
            in + L"QFormLayout \"form\" is left out, and the widget in it, since the library makes no QFormLayout.",
        }));
}

// For documents that are odd but must open. Each source needs a widget named "label", whose
// platform handle shows that it was really made.
class OddFilesTest : public DialogTest {
protected:
    void OpenResizeAndClose(const std::string& source)
    {
        SCOPED_TRACE(source.substr(0, 900));
        TestDialog& dialog = Open(source, Resizable());
        EXPECT_TRUE(dialog.Find(L"label")->GetPlatformHandle());
        // Growing and then shrinking to nothing runs the layout once with spare room and once with
        // none.
        ResizeClient(dialog, 500, 400);
        ResizeClient(dialog, 0, 0);
        DestroyDialogs();
    }
};

TEST_F(OddFilesTest, OddNamesAndSpansOpen)
{
    // Among these are nested widgets that share a name or have none, two labels that are each
    // other's buddy, spans of zero and below, two items in one cell and a current tab far past the
    // last. 1e23 is fine for a double, while the same text as a whole number is refused in the log
    // test above.
    const std::string sources[] = {
        Ui::Widget("QWidget", "", Ui::Widget("QWidget", "", Label())),
        Ui::Widget("QWidget", "twin", Ui::Widget("QWidget", "twin", Label())),
        Ui::Document(Ui::Widget("QWidget", "a", Ui::Widget("QWidget", "b", Ui::Widget("QWidget", "a", Label()))),
                     Ui::TabStops({"label", "b", "a"})),
        Ui::String("windowTitle", "label") + Ui::VBox({Label(), Label()}),
        Label(Ui::Property("buddy", "cstring", "other")) + Label(Ui::Property("buddy", "cstring", "label"), "other"),
        Ui::Grid(Ui::Cell(0, 0, Label(), 0, 0) + Ui::Cell(1, 0, Label(), INT_MIN, -1) + Ui::Cell(0, 0, Label())),
        Ui::Widget("QTabWidget", "tabs", Ui::Number("currentIndex", INT_MAX) + Label() + Ui::VBox({Label()})) + Label(),
        Ui::Widget("QDoubleSpinBox", "label", Ui::Property("maximum", "double", "1e23")),
    };
    for (const std::string& source : sources)
        OpenResizeAndClose(source);
}

TEST_F(OddFilesTest, DeepNestingOpensWithoutTakingExponentialTime)
{
    // If each level asked its child for a size twice, the innermost label would be asked 2 to the
    // power of 100 times, and still 2 to the power of 40 in the group boxes. Word wrap makes the
    // label's height depend on its width.
    std::string boxes = Label(Ui::Bool("wordWrap", true));
    std::string grids = boxes;
    std::string groups = boxes;
    for (int depth = 0; depth < 100; ++depth) {
        boxes = depth % 2 ? Ui::HBox({boxes}) : Ui::VBox({boxes});
        grids = Ui::Grid(Ui::Cell(0, 0, grids));
        if (depth < 40)
            groups = Ui::Widget("QGroupBox", "group" + std::to_string(depth), Ui::Grid(Ui::Cell(0, 0, groups)));
    }
    for (const std::string& source : {boxes, grids, Ui::VBox({groups})})
        OpenResizeAndClose(source);
}

TEST_F(OddFilesTest, TitleOfAnyLengthOpensCutToItsLimit)
{
    // Counted in units of UTF-16. In the last case 65,534 letters and a smiley of two units make
    // 65,536; a cut at 65,535 would leave half a surrogate pair, so the whole smiley goes and
    // 65,534 letters remain.
    constexpr size_t kLimit = 65'535;
    const std::string smiley = "\xF0\x9F\x98\x80";  // Two units of UTF-16.
    const std::pair<std::string, std::wstring> titles[] = {
        {std::string(kLimit, 'a'), std::wstring(kLimit, L'a')},
        {std::string(1 << 20, 'a'), std::wstring(kLimit, L'a')},
        {std::string(kLimit - 1, 'a') + smiley, std::wstring(kLimit - 1, L'a')},
    };
    for (const auto& [title, shown] : titles) {
        TestDialog& dialog = Open(Ui::String("windowTitle", title) + Label(), Resizable());
        EXPECT_EQ(TextOf(dialog), shown);
        DestroyDialogs();
    }
}

class AbsurdNumberTest : public OddFilesTest, public testing::WithParamInterface<int> {};

TEST_P(AbsurdNumberTest, OpensWhereverItStands)
{
    const int n = GetParam();
    const std::string list = std::to_string(n) + ',' + std::to_string(n);
    const std::string spacer = "<spacer>" + Ui::Size("sizeHint", n, n) + "</spacer>";
    const std::string gaps = Ui::Number("horizontalSpacing", n) + Ui::Number("verticalSpacing", n);
    // The cell at (300, 300) makes a grid of 301 by 301, or 90,601 cells, which stays within the
    // 100,000 allowed, so the size of the grid is no reason to fail. A width of INT_MAX next to a
    // positive x overflows int when the right edge is worked out.
    const std::string sources[] = {
        Ui::Geometry(n, n, n, n) + Label(),
        Ui::FixedSize(n, n) + Ui::VBox({Label()}),
        Ui::Widget("QGroupBox", "group", Ui::Geometry(n, n, n, n) + Label(Ui::Geometry(n, n, INT_MAX, n))),
        Ui::HBox({Label(Ui::FixedSize(n, n)), Ui::VBox({Label(Ui::FixedSize(n, n)), spacer}), spacer}),
        Ui::HBox({Label(), Ui::VBox({Label(), Label()}, Ui::Margins(n, n))}, Ui::Margins(n, n)),
        Ui::Grid(Ui::Margins(n, n) + gaps + Ui::Cell(0, 0, Label(), 2, 2) + Ui::Cell(300, 300, Label())),
        LayoutWith("QVBoxLayout", "stretch", list),
        LayoutWith("QGridLayout", "rowstretch", list),
        LayoutWith("QGridLayout", "columnminimumwidth", Repeated(list + ',', 100)),
    };
    for (const std::string& source : sources)
        OpenResizeAndClose(source);
}

// INT_MIN has no positive counterpart in int, and 70,000 is more than 16 bits can hold.
INSTANTIATE_TEST_SUITE_P(Unscaled, AbsurdNumberTest, testing::Values(INT_MIN, -1, 0, 70'000, INT_MAX));
INSTANTIATE_TEST_SUITE_P(At144Dpi, AbsurdNumberTest, testing::Values(INT_MIN, INT_MAX));

}  // namespace
}  // namespace TeskLib::Testing
