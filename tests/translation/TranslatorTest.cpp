/*
 * Checks how translations reach dialogs and strings, from files on disk to the texts of real
 * windows. Each test writes .ui files, .ts files or string tables below a temporary working
 * directory, then opens a dialog or asks the translator, and compares texts and log lines. The
 * translator is one object for the process and keeps what it has read, so the order of writing,
 * language changes and lookups is part of what is tested. The builders at the top fix the line
 * numbers that many expectations rest on.
 */
#include "support/DialogTest.h"
#include "support/Log.h"

#include <TeskLib/Encrypter.h>
#include <TeskLib/Label.h>
#include <TeskLib/Logger.h>
#include <TeskLib/Translator.h>

#include <algorithm>
#include <regex>
#include <vector>

namespace TeskLib::Testing {
namespace {

// Builds a string table, with font placed before it. Ids and texts go in unescaped, so they must
// already be valid XML.
std::string Strings(const std::string& language, std::initializer_list<std::pair<std::string, std::string>> texts,
                    const std::string& font = {})
{
    std::string table;
    for (const auto& [id, text] : texts)
        table += "<string id='" + id + "'>" + text + "</string>";
    return "<strings language='" + language + "'>" + font + "<StringTable>" + table + "</StringTable></strings>";
}

// The whole message stands on one line with single-quoted attributes, unlike LinguistMessage, so
// both layouts get read. Markup in source and translation must come escaped.
std::string Message(const std::string& file, int line, const std::string& source, const std::string& translation)
{
    return "<message><location filename='../ui/" + file + "' line='" + std::to_string(line) + "'/><source>" + source +
           "</source><translation>" + translation + "</translation></message>";
}

// The context has no name here, and the language is written with a hyphen.
std::string GermanTs(const std::string& messages)
{
    return "<TS language='de-DE'><context>" + messages + "</context></TS>";
}

// Starts each test in German, with the temporary directory as the working directory that the
// relative lang and teskresources paths belong to. In these tests the second argument of
// SetCurrentLanguage goes with the files: true where they are protected, false where they are
// plain.
class TranslatorTest : public DialogTest {
protected:
    TranslatorTest()
    {
        SetWorkingDirPath(TempDir());
        SetCurrentLanguage(L"de-DE", true);
    }

    // Adds ".zq" to the name and returns the path with it; that full path is what dialogs are
    // opened with and what log lines quote.
    static std::wstring WriteProtected(const std::wstring& name, const std::string& text)
    {
        return WriteTempFile(name + L".zq", Protect(text));
    }

    // A missing id is expected to give an empty text, so "ignored" would show up as a failure if
    // it ever came back.
    std::wstring Text(const std::wstring& module, const std::wstring& id)
    {
        return translator_.GetText(module, id, L"ignored");
    }

    Translator& translator_ = Translator::GetInstance();
};

TEST_F(TranslatorTest, ADialogShowsItsTranslatedTexts)
{
    const std::wstring path = WriteProtected(LR"(teskresources\Print\ui\dialog.ui)", R"(<ui version="4.0">
<widget class="QDialog" name="dialog">
 <widget class="QLabel" name="bySource"><property name="text"><string>A &amp;
    B</string></property></widget>
 <widget class="QLabel" name="byLine"><property name="text"><string>Reworded</string></property></widget>
 <widget class="QLabel" name="fixed"><property name="text"><string notr="true">A &amp; B</string></property></widget>
</widget>
</ui>)");
    WriteProtected(LR"(lang\de-DE\Print_de-DE.ts)",
                   GermanTs(Message("dialog.ui", 99, "A &amp; B", "\u043C &lt; \u4E00 \U0001F600") +
                            Message("dialog.ui", 5, "Old wording", "Zeile")));

    Dialog dialog(path);
    dialog.DoModeless();
    // Covers an escaped '<' and a character beyond 16 bits, which takes two wchar_t.
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"bySource")), L"\u043C < \u4E00 \U0001F600");
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"byLine")), L"Zeile");
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"fixed")), L"A & B");

    // No file is written for en-US, and an empty result means that there is no translated version
    // of the dialog.
    SetCurrentLanguage(L"en-US", true);
    EXPECT_EQ(translator_.TranslateUIFile(path), L"");
}

/// A message as Qt Linguist writes it, with the location of the text in the .ui file.
std::string LinguistMessage(const std::string& file, int line, const std::string& source,
                            const std::string& translation)
{
    // Takes five lines, with the location on the second and the translation on the fourth.
    // Expected warnings count on this.
    return "    <message>\n        <location filename=\"../ui/" + file + "\" line=\"" + std::to_string(line) +
           "\"/>\n        <source>" + source + "</source>\n        <translation>" + translation +
           "</translation>\n    </message>\n";
}

/// A translation file as Qt Linguist writes it, the language named with an underscore.
std::string LinguistTs(const std::string& language, const std::string& context, const std::string& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language +
           "\">\n<context>\n    <name>" + context + "</name>\n" + messages + "</context>\n</TS>\n";
}

/// The 1-based line of a .ui text on which text stands.
int LineOf(const std::string& ui, const std::string& text)
{
    return 1 + static_cast<int>(std::count(ui.begin(), ui.begin() + static_cast<std::ptrdiff_t>(ui.find(text)), '\n'));
}

/// An options dialog as the designer writes it: one property to a line.
std::string OptionsUi(const std::vector<std::pair<std::string, std::string>>& boxes)
{
    std::string widgets;
    for (const auto& [name, text] : boxes) {
        widgets += "   <item>\n    <widget class=\"QCheckBox\" name=\"" + name +
                   "\">\n     <property name=\"text\">\n      <string>" + text +
                   "</string>\n     </property>\n    </widget>\n   </item>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>options</class>\n"
           " <widget class=\"QDialog\" name=\"options\">\n  <property name=\"geometry\">\n   <rect>\n"
           "    <x>0</x>\n    <y>0</y>\n    <width>300</width>\n    <height>200</height>\n   </rect>\n"
           "  </property>\n  <layout class=\"QVBoxLayout\" name=\"column\">\n" +
           widgets + "  </layout>\n </widget>\n <resources/>\n <connections/>\n</ui>\n";
}

TEST_F(TranslatorTest, AStringThatTheFileDoesNotKnowYetKeepsItsOwnText)
{
    // The file was made before "Delete files after upload" was added above "Keep a local copy", and "Color:" has
    // since been reworded as "Colour:".
    const std::string before = OptionsUi({{"colour", "Color:"}, {"keep", "Keep a local copy"}});
    const std::string now =
        OptionsUi({{"colour", "Colour:"}, {"delete", "Delete files after upload"}, {"keep", "Keep a local copy"}});
    const std::wstring path = WriteProtected(LR"(teskresources\Upload\ui\options.ui)", now);
    WriteProtected(LR"(lang\de-DE\Upload_de-DE.ts)",
                   LinguistTs("de_DE", "options",
                              LinguistMessage("options.ui", LineOf(before, "Keep a local copy"), "Keep a local copy",
                                              "Eine lokale Kopie behalten") +
                                  LinguistMessage("options.ui", LineOf(before, "Color:"), "Color:", "Farbe:")));
    // The test proves something only if the new text really sits on the line that the old message
    // names, and the reworded one on its old line. A change to OptionsUi that broke this would
    // stop the test here.
    ASSERT_EQ(LineOf(now, "Delete files after upload"), LineOf(before, "Keep a local copy"));
    ASSERT_EQ(LineOf(now, "Colour:"), LineOf(before, "Color:"));

    Dialog dialog(path);
    dialog.DoModeless();
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"delete")), L"Delete files after upload");
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"keep")), L"Eine lokale Kopie behalten");
    // "Color:" is no longer in the dialog, so here the line alone links the message to the
    // reworded text.
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"colour")), L"Farbe:");
}

TEST_F(TranslatorTest, ATranslatedDialogThatCannotOpenNamesTheLineOfItsFile)
{
    // A multi-line string above the fault, as the designer writes long texts, joins its lines when translated.
    const std::string ui = OptionsUi({{"keep", "Keep a local copy"}, {"long", "A text\n      over two lines"}});
    // A number property whose value is no number, so that the dialog cannot be built.
    const std::string spin =
        "   <item>\n    <widget class=\"QSpinBox\" name=\"count\">\n     <property "
        "name=\"value\">\n      <number>abc</number>\n     </property>\n    </widget>\n   </item>\n";
    const std::string bad = ui.substr(0, ui.find("  </layout>")) + spin + ui.substr(ui.find("  </layout>"));
    const std::wstring path = WriteProtected(LR"(teskresources\Upload\ui\options.ui)", bad);
    WriteProtected(LR"(lang\de-DE\Upload_de-DE.ts)",
                   LinguistTs("de_DE", "options",
                              LinguistMessage("options.ui", LineOf(bad, "Keep"), "Keep a local copy", "Behalten")));
    // Without a translated text the dialog would not put the line numbers to the test at all.
    ASSERT_FALSE(translator_.TranslateUIFile(path).empty());

    Dialog dialog(path);
    // Opening fails before any message loop runs, so DoModal returns at once and needs no Drive.
    EXPECT_EQ(dialog.DoModal(), -1);
    // The line must be that of the .ui file on disk, not that of the translated text.
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Error: The dialog \"" + path + L"\" cannot open: line " +
                                                    std::to_wstring(LineOf(bad, "abc")) + L": 'abc' is no number."});
}

TEST_F(TranslatorTest, ADialogThatIsOpenedAgainLogsWhatItLeavesOutOnce)
{
    const std::wstring path = WriteProtected(LR"(teskresources\Upload\ui\frames.ui)",
                                             Ui::Document(Ui::VBox({Ui::Widget("QFrame", "frame")})));
    // Each round makes a new Dialog, so remembering the warning cannot be left to the object. No
    // translation file is written either, and that must add no line to the log.
    for (int round = 0; round < 3; ++round) {
        Dialog dialog(path);
        dialog.DoModeless();
    }
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Warning: In the dialog \"" + path +
                                                    L"\", the QFrame \"frame\" is left out, since the library makes "
                                                    L"no QFrame."});
}

TEST_F(TranslatorTest, AFileIsReadWhateverWayItNamesTheLanguageAndOneForAnotherIsLogged)
{
    const std::string ui = OptionsUi({{"keep", "Keep a local copy"}});
    const std::string keep = LinguistMessage("options.ui", LineOf(ui, "Keep"), "Keep a local copy", "Behalten");
    for (const std::string language : {"de_DE", "de", "de_de", "DE"}) {
        // Going to another language and back makes the translator drop what it holds, so each
        // round reads the file just written and not the one of the round before.
        SetCurrentLanguage(L"en-US", true);
        SetCurrentLanguage(L"de-DE", true);
        const std::wstring path = WriteProtected(LR"(teskresources\Upload\ui\options.ui)", ui);
        WriteProtected(LR"(lang\de-DE\Upload_de-DE.ts)", LinguistTs(language, "options", keep));
        Dialog dialog(path);
        dialog.DoModeless();
        EXPECT_EQ(TextOf(dialog.GetElementByName(L"keep")), L"Behalten") << language;
    }
    // A bare "de" and any mix of upper and lower case count as de-DE, without a warning.
    EXPECT_EQ(LogLines(), std::vector<std::wstring>());

    // Both files lie where German ones are looked for but declare something else. Unlike a bare
    // "de", "de_AT" names a different region and is refused.
    const std::wstring french = WriteProtected(LR"(lang\de-DE\Print_de-DE.ts)", LinguistTs("fr_FR", "print", keep));
    WriteProtected(LR"(lang\de-DE\de-DE.ts)", LinguistTs("de_AT", "common", keep));
    // Asked twice so that a warning given on each lookup would show up as extra lines.
    Text(L"Print", L"any");
    Text(L"Print", L"any");
    // The order counts: the warning about the common file comes before the one about the module's
    // own, though the module was asked for.
    EXPECT_EQ(LogLines(), (std::vector<std::wstring>{L"Warning: The translation file \"" + TempDir() +
                                                         LR"(lang\de-DE\de-DE.ts.zq" is for the language )"
                                                         L"\"de_AT\", not \"de-DE\"; it is not read.",
                                                     L"Warning: The translation file \"" + french +
                                                         L"\" is for the language \"fr_FR\", not \"de-DE\"; it "
                                                         L"is not read."}));
}

TEST_F(TranslatorTest, AStringWithACommentTakesTheMessageOfTheSameComment)
{
    // The attributes follow "<string" directly, so each non-empty value starts with a space.
    const auto label = [](const std::string& name, const std::string& attributes) {
        return "   <item>\n    <widget class=\"QLabel\" name=\"" + name +
               "\">\n     <property name=\"text\">\n      <string" + attributes +
               ">To:</string>\n     </property>\n    </widget>\n   </item>\n";
    };
    const std::string ui = OptionsUi({});
    // The three labels share the source "To:" and differ only in their comments. The extracomment
    // of "end" repeats the comment of "receiver", so a reader that took one attribute for the
    // other would choose the wrong message.
    const std::string labels = label("receiver", " comment=\"To receiver\"") +
                               label("end", " extracomment=\"To receiver\" comment=\"To end time\"") +
                               label("plain", "");
    const std::string designed = ui.substr(0, ui.find("  </layout>")) + labels + ui.substr(ui.find("  </layout>"));
    const std::wstring path = WriteProtected(LR"(teskresources\Mail\ui\options.ui)", designed);
    // The name stands on the widget's line and the text two lines below it, hence + 2: for
    // "receiver" 15 + 2 = 17. The quotes around the name keep LineOf from stopping at the same
    // word inside a comment.
    const auto message = [&](const std::string& name, const std::string& comment, const std::string& translation) {
        return "    <message>\n        <location filename=\"../ui/options.ui\" line=\"" +
               std::to_string(LineOf(designed, "\"" + name + "\"") + 2) + "\"/>\n        <source>To:</source>\n" +
               "        <comment>" + comment + "</comment>\n        <translation>" + translation +
               "</translation>\n    </message>\n";
    };
    WriteProtected(LR"(lang\de-DE\Mail_de-DE.ts)",
                   LinguistTs("de_DE", "options",
                              message("receiver", "To receiver", "An:") + message("end", "To end time", "Bis:")));

    Dialog dialog(path);
    dialog.DoModeless();
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"receiver")), L"An:");
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"end")), L"Bis:");
    // No message is without a comment, so a text without one takes the first message of the same
    // source.
    EXPECT_EQ(TextOf(dialog.GetElementByName(L"plain")), L"An:");
    EXPECT_EQ(LogLines(), std::vector<std::wstring>());
}

TEST_F(TranslatorTest, ATranslationFileSaysOnceWhatItLeavesUntranslated)
{
    const std::string ui = OptionsUi({{"keep", "Keep a local copy"}, {"colour", "Colour:"}});
    const std::string keep = LinguistMessage("options.ui", LineOf(ui, "Keep"), "Keep a local copy", "Behalten");
    const std::string colour = LinguistMessage("options.ui", LineOf(ui, "Colour"), "Colour:", "Farbe:");
    // Covers only one of the two boxes, so the other must keep its own text.
    const std::string unlocated = "    <message>\n        <source>Keep a local copy</source>\n        "
                                  "<translation>Behalten</translation>\n    </message>\n";
    const std::string badLine =
        "    <message>\n        <location filename=\"../src/main.cpp\" line=\"x\"/>\n        <source>Save</source>\n"
        "        <translation>Sichern</translation>\n    </message>\n";
    // Relative lines, as Qt Linguist writes them by default: each counts from the one before, and only the first
    // of a run names the file.
    const std::string relative =
        std::regex_replace(keep, std::regex(R"(line="\d+")"), "line=\"+12\"") +
        std::regex_replace(colour, std::regex(R"(filename="[^"]*" line="\d+")"), "line=\"+6\"");
    // Lines that merely begin with a number, each on the line of another message, which would take its place.
    const auto onLineOf = [&](const std::string& text, const std::string& line) {
        return "    <message>\n        <location filename=\"../ui/options.ui\" line=\"" + line +
               "\"/>\n        <source>" + text +
               " (old)</source>\n        <translation>Falsch</translation>\n"
               "    </message>\n";
    };
    // Gives the lines "17x" and " 24". A lenient conversion would read them as 17 and 24 and show
    // "Falsch" in both boxes. The sources end in " (old)" and match nothing, so the line is the
    // only way these messages could be used.
    const std::string looseLines = onLineOf("Keep", std::to_string(LineOf(ui, "Keep")) + "x") +
                                   onLineOf("Colour", " " + std::to_string(LineOf(ui, "Colour")));
    const std::string whole = LinguistTs("de_DE", "options", keep + colour);
    // One translation file, what the two boxes then show, and the one warning it must leave in the
    // log.
    struct Case {
        std::string name;
        // The file's contents as they go to disk, already protected where the case wants that.
        std::string bytes;
        // Whether the language is set for plain files, which also leaves ".zq" off the file's
        // name. The case named "plain" has false here: it puts unprotected bytes under a protected
        // name.
        bool plain;
        std::wstring keep;
        std::wstring colour;
        // What follows the file's path in the log line. A warning that ends in a quotation mark is
        // completed with the dialog's path by the loop below.
        std::wstring warning;
    };
    const Case cases[] = {
        {"no locations", Protect(LinguistTs("de_DE", "options", unlocated)), false, L"Behalten", L"Colour:",
         L"has a message without a location, which is found by its source alone."},
        {"a bad line", Protect(LinguistTs("de_DE", "options", badLine + keep + colour)), false, L"Behalten", L"Farbe:",
         L"has a location whose line is no number (line 7: 'x'), which is passed over."},
        {"relative locations", Protect(LinguistTs("de_DE", "options", relative)), false, L"Behalten", L"Farbe:",
         L"has 2 relative locations (the first on line 7: '+12'), which are passed over; their messages are found by "
         L"their source alone."},
        {"lines not wholly numbers", Protect(LinguistTs("de_DE", "options", looseLines + keep + colour)), false,
         L"Behalten", L"Farbe:",
         L"has 2 locations whose line is no number (the first on line 7: '" + std::to_wstring(LineOf(ui, "Keep")) +
             L"x'), which are passed over."},
        {"cut off", Protect(whole.substr(0, whole.find("Farbe"))), false, L"Keep a local copy", L"Colour:",
         L"is not well-formed XML, line 14: unexpected end of data; it is not read."},
        {"not well-formed", Protect("<TS language=de_DE/>"), false, L"Keep a local copy", L"Colour:",
         L"is not well-formed XML, line 1: expected ' or \"; it is not read."},
        {"plain", whole, false, L"Keep a local copy", L"Colour:", L"is not protected or damaged; it is not read."},
        {"Latin-1",
         "<TS language='de'>\n<!-- Gr\xF6\xDF"
         "e -->\n</TS>",
         true, L"Keep a local copy", L"Colour:",
         L"is not UTF-8 text, line 2: the byte 0xF6 belongs to no UTF-8 character there; it is not read."},
        {"for other dialogs", Protect(LinguistTs("de_DE", "other", LinguistMessage("other.ui", 9, "Keep", "B"))), false,
         L"Keep a local copy", L"Colour:", L"translates none of the texts of the dialog \""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Leaves German for a moment, so that the file of the case before and the warning about it
        // are forgotten.
        SetCurrentLanguage(L"en-US", true);
        SetCurrentLanguage(L"de-DE", !test.plain);
        // Only this case's lines may be in the log when it is compared.
        TeskLibLogger::GetInstance().Clear();
        const std::wstring path = WriteProtected(LR"(teskresources\Upload\ui\options.ui)", ui);
        const std::wstring ts =
            WriteTempFile(std::wstring(LR"(lang\de-DE\Upload_de-DE.ts)") + (test.plain ? L"" : L".zq"), test.bytes);
        // The dialog and the string lookup both turn to the module's files, and both do so twice;
        // the log must still hold a single warning.
        for (int round = 0; round < 2; ++round) {
            Dialog dialog(path);
            dialog.DoModeless();
            EXPECT_EQ(TextOf(dialog.GetElementByName(L"keep")), test.keep);
            EXPECT_EQ(TextOf(dialog.GetElementByName(L"colour")), test.colour);
            Text(L"Upload", L"any");
        }
        const std::wstring warning = L"Warning: The translation file \"" + ts + L"\" " + test.warning;
        // Only "for other dialogs" ends in a quotation mark and gets the dialog's path and a
        // closing quote and full stop.
        EXPECT_EQ(LogLines(), std::vector<std::wstring>{warning.ends_with(L'"') ? warning + path + L"\"." : warning});
    }
}

TEST_F(TranslatorTest, UiMessagesComeFromTheModuleElseFromTheCommonFile)
{
    const std::string text = "<string>x</string>\n<end/>";
    const std::wstring own = WriteProtected(LR"(teskresources\Print\ui\own.ui)", text);
    const std::wstring common = WriteProtected(LR"(teskresources\Print\ui\common.ui)", text);
    const std::wstring late = WriteProtected(LR"(teskresources\Print\ui\late.ui)", text);
    const std::string ownMessage = Message("own.ui", 1, "x", "own");
    WriteProtected(LR"(lang\de-DE\Print_de-DE.ts)", GermanTs(ownMessage));
    // Has a message for own.ui as well, so the first expectation shows that the module's file goes
    // before the common one.
    WriteProtected(LR"(lang\de-DE\de-DE.ts)",
                   GermanTs(Message("own.ui", 1, "x", "common") + Message("common.ui", 1, "x", "common")));

    EXPECT_EQ(translator_.TranslateUIFile(own), L"<string>own</string><end/>");
    EXPECT_EQ(translator_.TranslateUIFile(common), L"<string>common</string><end/>");

    // The translator has read the module's file by now, so the new message stays unseen until
    // LoadStrings reads the file again. The empty result also shows that messages for other .ui
    // files do not count, though their source "x" is the same.
    WriteProtected(LR"(lang\de-DE\Print_de-DE.ts)", GermanTs(ownMessage + Message("late.ui", 1, "x", "late")));
    EXPECT_EQ(translator_.TranslateUIFile(late), L"");
    translator_.LoadStrings(L"Print");
    EXPECT_EQ(translator_.TranslateUIFile(late), L"<string>late</string><end/>");
}

TEST_F(TranslatorTest, ATrStringFallsBackToTheDefaultLanguageThenToItsOwnText)
{
    // Asked before any file exists. The later lookups of the same id must find the files written
    // since, so a failed lookup must not be remembered.
    EXPECT_EQ(Text(L"Print", L"both"), L"");
    WriteProtected(LR"(lang\de-DE\Print_strings_de-DE.xml)", Strings("de-DE", {{"both", "beide"}}));
    WriteProtected(LR"(lang\en-US\Print_strings_en-US.xml)", Strings("en-US", {{"both", "B"}, {"english", "E"}}));
    WriteProtected(LR"(lang\de-DE\strings_de-DE.xml)", Strings("de-DE", {{"common", "gemeinsam"}}));
    // The en-US file holds this id, yet the result is empty at this point. The TrString below does
    // find it, so this line has to stay ahead of the conversions.
    EXPECT_EQ(translator_.GetDefaultText(L"Print", L"english"), L"");

    // Both languages have this id, and the current one wins. The next id is only in the en-US
    // file.
    EXPECT_EQ(std::wstring(TrString(L"Print", L"both", L"own")), L"beide");
    EXPECT_EQ(std::wstring(TrString(L"Print", L"english", L"own")), L"E");
    // A module's lookup does not turn to the common string table, so the text given in the code is
    // used. The same id is found when the module's name is empty. For .ui messages the common file
    // does step in, as the test above shows.
    EXPECT_EQ(std::wstring(TrString(L"Print", L"common", L"own")), L"own");
    EXPECT_EQ(Text(L"", L"common"), L"gemeinsam");
}

TEST_F(TranslatorTest, AppendedModulesFillTheGapsUntilTheLanguageChanges)
{
    // "a" is in both tables and "b" only in the appended one, which tells filling a gap from
    // overwriting. Third has a .ts file and no table, so .ui messages must be appended too.
    WriteProtected(LR"(lang\de-DE\Main_strings_de-DE.xml)", Strings("de-DE", {{"a", "main"}}));
    WriteProtected(LR"(lang\de-DE\Extra_strings_de-DE.xml)", Strings("de-DE", {{"a", "extra"}, {"b", "extra"}}));
    WriteProtected(LR"(lang\de-DE\Third_de-DE.ts)", GermanTs(Message("a.ui", 1, "x", "third")));
    const std::wstring ui = WriteProtected(LR"(teskresources\Main\ui\a.ui)", "<string>x</string>\n<end/>");

    translator_.AppendStrings(L"Main", L"Extra");
    translator_.AppendStrings(L"Main", L"Third");
    EXPECT_EQ(Text(L"Main", L"a"), L"main");
    EXPECT_EQ(Text(L"Main", L"b"), L"extra");
    // The message comes from Third, though the .ui file belongs to Main, which has no .ts file of
    // its own.
    EXPECT_EQ(translator_.TranslateUIFile(ui), L"<string>third</string><end/>");

    // Coming back to German reads Main afresh without the appended modules, so a caller must
    // append them again after each change of language.
    SetCurrentLanguage(L"fr-FR", true);
    SetCurrentLanguage(L"de-DE", true);
    EXPECT_EQ(Text(L"Main", L"b"), L"");
}

TEST_F(TranslatorTest, PlainFilesAreReadWhenDeclaredAndMaySetTheFont)
{
    // Written without protection and with a byte order mark in front, as editors on Windows may
    // save it.
    const std::wstring path =
        WriteTempFile(LR"(lang\ru-RU\strings_ru-RU.xml)",
                      "\uFEFF" + Strings("ru-RU", {{"id", "\u0438\u043C\u044F"}},
                                         "<Font><PreFont FaceName='Arial' Charset='460'/></Font>"));
    // The fixture has declared protected files, so a plain one gives nothing, and the same path
    // works once the language is set with false.
    EXPECT_EQ(translator_.ReadTranslationFile(path), L"");

    SetCurrentLanguage(L"ru-RU", false);
    // The byte order mark stays in the text that is returned, and the lookup below shows that it
    // does not disturb the parsing.
    EXPECT_TRUE(translator_.ReadTranslationFile(path).starts_with(L"\uFEFF<strings"));
    EXPECT_EQ(Text(L"", L"id"), L"\u0438\u043C\u044F");
    EXPECT_EQ(GetFontInfo()->lfFaceName, L"Arial");
    // lfCharSet is a single byte, so 460 keeps only its low eight bits: 460 - 256 = 204, which is
    // RUSSIAN_CHARSET.
    EXPECT_EQ(GetFontInfo()->lfCharSet, RUSSIAN_CHARSET);
    // The Font element gives no height, and this value is expected all the same.
    EXPECT_EQ(GetFontInfo()->lfHeight, 90);
}

TEST_F(TranslatorTest, OnlyAProtectedFileIsDeciphered)
{
    // The name has a character outside the usual code pages, so the path must stay wide all the
    // way to the file.
    EXPECT_EQ(Encrypter::ReadAndDecryptFile(WriteProtected(L"\u4E00.txt", "text")), L"text");
    // Plain text, an empty file, a missing one, a directory and an empty path all give an empty
    // text and no exception, so a caller cannot tell these cases apart by the result.
    for (const std::wstring& path : {WriteTempFile(L"plain", "<ui>a plain file, long enough</ui>"),
                                     WriteTempFile(L"empty", ""), TempDir() + L"missing", TempDir(), std::wstring()})
        EXPECT_EQ(Encrypter::ReadAndDecryptFile(path), L"") << path;
}

}  // namespace
}  // namespace TeskLib::Testing
