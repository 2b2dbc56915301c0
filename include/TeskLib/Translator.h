#pragma once

#include <TeskLib/Export.h>

#include <memory>
#include <string>

namespace TeskLib {

/// The process-wide translation service, for the user-interface thread.
///
/// Texts are grouped in modules, each with its own strings files and Qt Linguist file (see GetStringsFilePath and
/// GetTranslationFilePath), which are read on demand. The module with the empty name holds the common texts. A file
/// that is missing, damaged or for another language contributes nothing. Of a missing file nothing is reported; what
/// other Qt Linguist files leave unread goes to the log as a warning, once for each file (see TeskLibLogger).
class TESKLIB_API Translator {
public:
    static Translator& GetInstance();

    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;
    ~Translator();

    /// Forgets every text and every AppendStrings rule. A change of language does this.
    void ResetStringsTable();

    /// Has the files of module, and the common ones, looked at again at the next request.
    void LoadStrings(const std::wstring& module);

    /// Merges the texts of module into target at the next request for target, whose own texts win.
    void AppendStrings(const std::wstring& target, const std::wstring& module);

    /// The text of id in module alone, or an empty one. It is in the current language, whatever language says.
    std::wstring GetText(const std::wstring& module, const std::wstring& id, const std::wstring& language);

    /// The text of id in the default language, or an empty one. Sees only what earlier requests have loaded.
    std::wstring GetDefaultText(const std::wstring& module, const std::wstring& id);

    /// The text of a protected .ui file with its strings translated; empty when there are no messages for that file.
    /// The module is the folder between "teskresources" and "ui" in uiPath. A message counts for the file that its
    /// location names together with a line, so the Qt Linguist file must be written with absolute locations, not
    /// relative ones. A message without any location, or with only relative ones, counts by its source alone, for
    /// every file of its module, and one of the common file for every file. A string with a comment takes the message
    /// with the same source and comment first.
    std::wstring TranslateUIFile(const std::wstring& uiPath);

    /// The whole text of a language file, protected or plain as the configuration expects; empty on any failure.
    std::wstring ReadTranslationFile(const std::wstring& path) const;

private:
    class Catalog;

    Translator();

    // The library reads its dialogs from a translation that keeps the file's lines, so that a fault names its line.
    friend std::wstring TranslateUiFile(Translator& translator, const std::wstring& uiPath, bool keepLines);

    std::unique_ptr<Catalog> catalog_;
};

/// A text in the current language, else in the default language, else the fallback. It is looked up once, when made.
class TESKLIB_API TrString {
public:
    TrString(const std::wstring& module, const std::wstring& id, const std::wstring& fallback);

    operator std::wstring() const { return text_; }

private:
    std::wstring text_;
};

}  // namespace TeskLib
