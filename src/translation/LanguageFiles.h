#pragma once

#include "core/Files.h"
#include "translation/StringsFile.h"
#include "translation/TsFile.h"

#include <TeskLib/TSTranslationUnit.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace TeskLib {

/// The text of a language file, protected or plain as the configuration expects, or why it has none.
FileText ReadLanguageText(const std::wstring& path);

/// The text of ReadLanguageText; empty on any failure.
std::wstring ReadLanguageFile(const std::wstring& path);

/// The messages of a Qt Linguist file of the current language, filed under module. A missing file gives none. What a
/// file that is there leaves unread is logged: all of it, when it cannot be read, is not well-formed or is for another
/// language, or the locations that it passes over.
TsFile LoadTsFile(const std::wstring& path, const std::wstring& module);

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
