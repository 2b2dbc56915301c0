// Opens damaged copies of the examples' .ui files. The run is seeded; TESKLIB_FUZZ_SECONDS makes it go on for longer.
// TESKLIB_FUZZ_SEED=N starts at seed N; without a time it opens only that file, and prints it.

#include "support/DialogTest.h"

#include <filesystem>
#include <random>

namespace TeskLib::Testing {
namespace {

// Damages the texts of the example dialogs and opens each result, which may be refused but must
// not bring the process down. A Mutator draws both the example and the changes from its seed, so
// in one build a seed stands for one file as long as the examples stay the same. The test writes
// that text to a temporary file, opens it as a modeless dialog and resizes it if a window appears.
// These arrays hold the values that replace numbers, class names and object names.
constexpr std::array kAbsurdNumbers{"0", "-1", "1", "-2147483648", "2147483647", "16777215", "99999", "1e300", "x", ""};
constexpr std::array kClassNames{"QWidget",
                                 "QGroupBox",
                                 "QTabWidget",
                                 "QStackedWidget",
                                 "QSplitter",
                                 "QScrollArea",
                                 "QDialog",
                                 "QLabel",
                                 "QLineEdit",
                                 "QComboBox",
                                 "QComboBoxFS",
                                 "QRadioButton",
                                 "QDialogButtonBox",
                                 "QSpinBox",
                                 "QTreeView",
                                 "QListWidget",
                                 "QScrollBar",
                                 "QSlider",
                                 "QTextEdit",
                                 "QDoubleSpinBox",
                                 "QGridLayout",
                                 "QHBoxLayout",
                                 "QVBoxLayout",
                                 "QFormLayout",
                                 "Line",
                                 ""};
// With so few names, repeated changes can give several elements the same one.
constexpr std::array kObjectNames{"", "same", "dialog"};

/// Makes changes that mostly leave the XML well-formed, so that they reach the builder and the widgets.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // The limit must not be 0. FindAny passes the size of the text, so the text must not be empty.
    size_t Below(size_t limit) { return random_() % limit; }

    std::string Mutate(std::string text)
    {
        // Makes one to six changes, each on the result of the one before.
        for (size_t changes = 1 + Below(6); changes > 0; --changes) {
            // Both 4 and 5 fall to the default, so Transplant has 2 chances in 6 and the others
            // have 1 each.
            switch (Below(6)) {
            case 0:
                // The value ends at the next '<', so <number>12</number> can become
                // <number>-1</number> with its tags unharmed.
                ReplaceValue(text, Pick(std::array{"<number>", "<width>", "<height>", "<double>", "<x>"}), '<',
                             Pick(kAbsurdNumbers));
                break;
            case 1:
                ReplaceValue(text, Pick(std::array{"row=\"", "column=\"", "span=\"", "stretch=\""}), '"',
                             Pick(kAbsurdNumbers));
                break;
            case 2:
                ReplaceValue(text, "class=\"", '"', Pick(kClassNames));
                break;
            case 3:
                // The quote and space in front demand an earlier attribute, so class="QLabel"
                // name="a" matches and <property name="text"> does not.
                ReplaceValue(text, "\" name=\"", '"', Pick(kObjectNames));
                break;
            default:
                Transplant(text);
            }
        }
        return text;
    }

private:
    template <typename Choices>
    std::string Pick(const Choices& choices)
    {
        return choices[Below(choices.size())];
    }

    size_t FindAny(const std::string& text, const std::string& marker)
    {
        // Begins at a random place so that later matches get chosen too, and starts over from the
        // top if none follows.
        const size_t found = text.find(marker, Below(text.size()));
        return found == std::string::npos ? text.find(marker) : found;
    }

    void ReplaceValue(std::string& text, const std::string& before, char after, const std::string& value)
    {
        if (const size_t found = FindAny(text, before); found != std::string::npos) {
            const size_t start = found + before.size();
            // If the end mark is missing, the length becomes so large that replace cuts off the
            // rest of the text.
            text.replace(start, text.find(after, start) - start, value);
        }
    }

    /// Copies or moves a whole element to the end of another.
    void Transplant(std::string& text)
    {
        const std::string tag = Pick(std::array{"widget", "layout", "item", "property"});
        const size_t start = FindAny(text, '<' + tag);
        // If the tag does not occur, this is npos, the loop is skipped and the text stays as it
        // is.
        size_t end = start;
        // Finds the matching end tag by counting depth: <item><item></item></item> gives 1, 2, 1,
        // 0. A failed find yields npos, the largest value, so the other one wins; if both fail,
        // the element is given up.
        for (int depth = 1; depth > 0 && end != std::string::npos;) {
            const size_t open = text.find('<' + tag, end + 1);
            const size_t close = text.find("</" + tag, end + 1);
            depth += open < close ? 1 : -1;
            end = std::min(open, close);
        }
        if (end == std::string::npos)
            return;
        // The 3 stands for the characters of "</" and ">", so </item> adds 4 + 3 = 7.
        const std::string element = text.substr(start, end + tag.size() + 3 - start);
        // Half of the time this is a move. Erasing comes before the search below, so that the
        // place found is right for the shortened text. In a copy, the place can lie inside the
        // element itself.
        if (Below(2) == 0)
            text.erase(start, element.size());
        if (const size_t place = FindAny(text, "</" + Pick(std::array{"widget", "layout", "item"}));
            place != std::string::npos)
            text.insert(place, element);
    }

    std::mt19937 random_;
};

std::vector<std::string> ExampleDialogs()
{
    const wchar_t* const sources = _wgetenv(L"TESKLIB_SOURCE_DIR");
    std::vector<std::string> texts;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(sources ? sources : L".") / L"examples")) {
        if (entry.path().extension() == L".ui")
            texts.push_back(ReadWholeFile(entry.path()));
    }
    // The order of a directory listing is not fixed, and a seed picks its example by index.
    std::ranges::sort(texts);
    return texts;
}

using MutatedUiTest = DialogTest;

TEST_F(MutatedUiTest, DamagedFilesFailOrOpenAndClose)
{
    constexpr unsigned kLeastFiles = 40;
    const char* const seconds = std::getenv("TESKLIB_FUZZ_SECONDS");
    // Without the variable the deadline is already reached, and only the number of files ends the
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    const std::vector<std::string> examples = ExampleDialogs();
    ASSERT_FALSE(examples.empty());

    const char* const replay = std::getenv("TESKLIB_FUZZ_SEED");
    unsigned seed = replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : 0;
    const unsigned first = seed;
    // Seed 7 without a time runs 7 alone, and with a time goes on from 7 until the deadline.
    // Without a seed, at least 0 to 39 are run.
    const unsigned least = replay ? seed + 1 : kLeastFiles;
    int opened = 0;
    for (; seed < least || std::chrono::steady_clock::now() < deadline; ++seed) {
        // Printed first, since a crash would take it along.
        std::printf("seed %u\n", seed);
        // Buffered output would be lost in a crash, and with it the seed.
        std::fflush(stdout);
        Mutator mutator(seed);
        const std::string text = mutator.Mutate(examples[mutator.Below(examples.size())]);
        if (replay && !seconds)
            std::printf("%s\n", text.c_str());
        Dialog dialog(WriteTempFile(L"mutated.ui.zq", Protect(text)), nullptr, Resizable());
        dialog.DoModeless();
        // No window means that the damaged file was refused, which is a valid result.
        if (dialog.GetHandle()) {
            ++opened;
            Settle();
            ResizeClient(dialog, 500, 400);
        }
    }
    std::printf("%u mutated files, %d of them opened\n", seed - first, opened);
    // If none opened, the widgets were never put to the test. A replay is exempt, since its one
    // file may be among those refused.
    EXPECT_TRUE(replay || opened > 0);
}

}  // namespace
}  // namespace TeskLib::Testing
