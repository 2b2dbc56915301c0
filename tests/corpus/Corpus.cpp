/*
 * Gathers the .ui files that the corpus tests run over and reads from a file's text which layout
 * places each widget. The reader is one pass over the tags with a stack of the open widgets,
 * layouts and items; other elements are skipped. A widget's layout follows from the nearest open
 * widget or layout when its tag is met, so the result keeps the order of the file.
 */
#include "corpus/Corpus.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace TeskLib::Testing {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(Files which)
{
    std::vector<fs::path> folders;
    if (const wchar_t* const folder = _wgetenv(L"TESKLIB_CORPUS"); folder && which == Files::Corpus) {
        folders.emplace_back(folder);
    } else {
        const wchar_t* const sources = _wgetenv(L"TESKLIB_SOURCE_DIR");
        const fs::path root = sources ? sources : L".";
        folders = {root / L"examples", root / L"tests"};
    }

    std::vector<fs::path> files;
    for (const fs::path& folder : folders) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() == L".ui")
                files.push_back(file);
        }
    }
    // A directory iterator promises no order, so sorting keeps the order of the tests the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

namespace {

std::string_view AttributeOf(std::string_view tag, std::string_view attribute)
{
    // The leading space keeps "name" from matching the end of a longer attribute name.
    const std::string key = " " + std::string(attribute) + "=\"";
    const size_t start = tag.find(key);
    if (start == std::string_view::npos)
        return {};
    const size_t from = start + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

}  // namespace

std::vector<UiWidget> ReadWidgets(const std::string& text)
{
    struct Element {
        std::string_view kind;
        int layout = -1;  ///< Of a layout, its number; of a widget, the layout that places it.
        bool isScrollArea = false;
    };
    std::vector<Element> open;
    std::vector<UiWidget> widgets;
    int layouts = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            break;
        std::string_view tag(text.data() + at + 1, end - at - 1);
        if (tag.starts_with('/')) {
            // For "/widget" nothing is found, and substr cuts the huge count down to what is left:
            // "widget".
            const std::string_view kind = tag.substr(1, tag.find_first_of(" \t\r\n") - 1);
            // The end tag of a skipped element, such as a property, doesn't match the top and
            // leaves the stack alone.
            if (!open.empty() && open.back().kind == kind)
                open.pop_back();
            continue;
        }
        const std::string_view kind = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (kind != "widget" && kind != "layout" && kind != "item")
            continue;

        // Items only wrap what a layout holds, so the search goes past them.
        const auto outer =
            std::ranges::find_if(open.rbegin(), open.rend(), [](const Element& each) { return each.kind != "item"; });
        Element element{kind};
        if (kind == "layout") {
            element.layout = layouts++;
        } else if (kind == "widget") {
            // With a scroll area in layout 0, the area and its content both get 0; a widget
            // directly inside that content gets -1.
            if (outer != open.rend() && (outer->kind == "layout" || outer->isScrollArea))
                element.layout = outer->layout;
            element.isScrollArea = AttributeOf(tag, "class") == "QScrollArea";
            const std::string_view name = AttributeOf(tag, "name");
            widgets.push_back({std::wstring(name.begin(), name.end()), element.layout});
        }
        // A self-closed tag has no end tag to pop it again.
        if (!tag.ends_with('/'))
            open.push_back(element);
    }
    return widgets;
}

}  // namespace TeskLib::Testing
