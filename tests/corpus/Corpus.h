#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TeskLib::Testing {

enum class Files { Corpus, OwnOnly };

/// The .ui files below TESKLIB_CORPUS where it is set, else (and always for OwnOnly) those of the examples and the
/// tests, in order.
std::vector<std::filesystem::path> CorpusFiles(Files which = Files::Corpus);

/// A widget of a .ui file, with the layout that places it: the layouts are numbered in the order of the file, and -1
/// stands for none. The content of a scroll area takes the area's place.
struct UiWidget {
    std::wstring name;
    int layout = -1;
};

/// The widgets of a .ui file's text, in the order of the file.
std::vector<UiWidget> ReadWidgets(const std::string& text);

}  // namespace TeskLib::Testing
