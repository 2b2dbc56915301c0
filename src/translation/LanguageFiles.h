#pragma once

#include "translation/StringsFile.h"

#include <TeskLib/TSTranslationUnit.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace TeskLib {

/// The text of a language file, protected or plain as the configuration expects; empty on any failure.
std::wstring ReadLanguageFile(const std::wstring& path);

/// The messages of a Qt Linguist file of the current language, filed under module; nothing on any failure. A file for
/// another language is logged, and sets refusedForLanguage.
std::optional<TSTranslationUnit> LoadTsFile(const std::wstring& path, const std::wstring& module,
                                            bool* refusedForLanguage = nullptr);

/// Adds the texts of a strings file whose identifiers are new, and applies its font settings to the dialog font.
void ReadStringsFile(const std::wstring& path, TextsById& texts);

/// The texts of one language, by the path of their strings file.
class StringsTable {
public:
    /// Reads the file unless its path has an entry. A file without texts gets none, and so is tried again.
    void LoadFile(const std::wstring& path);

    /// Reads the file at sourcePath into the entry of targetPath, whose own texts win.
    void AppendFile(const std::wstring& targetPath, const std::wstring& sourcePath);

    std::optional<std::wstring> Find(const std::wstring& path, const std::wstring& id) const;

private:
    std::unordered_map<std::wstring, TextsById> files_;
};

}  // namespace TeskLib
