#include "translation/LanguageFiles.h"

#include "core/Files.h"
#include "translation/TsFile.h"

#include <TeskLib/Config.h>
#include <TeskLib/Encrypter.h>
#include <TeskLib/Logger.h>

#include <utility>

namespace TeskLib {

std::wstring ReadLanguageFile(const std::wstring& path)
{
    return ExpectsEncryptedLanguageFiles() ? Encrypter::ReadAndDecryptFile(path) : ReadUtf8File(path);
}

std::optional<TSTranslationUnit> LoadTsFile(const std::wstring& path, const std::wstring& module,
                                            bool* refusedForLanguage)
{
    const std::wstring language = GetCurrentLanguage();
    std::optional<std::wstring> otherLanguage;
    auto unit = ParseTsFile(ReadLanguageFile(path), language, module, &otherLanguage);
    if (otherLanguage) {
        // Otherwise a dialog that stays untranslated would give no hint of why.
        const std::wstring named =
            otherLanguage->empty() ? L"names no language" : L"is for the language \"" + *otherLanguage + L"\"";
        TeskLibLogger::GetInstance().LogWarning(L"The translation file \"" + path + L"\" " + named + L", not \"" +
                                                language + L"\"; it is not read.");
    }
    if (refusedForLanguage)
        *refusedForLanguage = otherLanguage.has_value();
    return unit;
}

void ReadStringsFile(const std::wstring& path, TextsById& texts)
{
    StringsFile file = ParseStringsFile(ReadLanguageFile(path), GetCurrentLanguage(), GetDefaultLanguage());
    texts.merge(file.texts);

    logFont& font = *GetFontInfo();
    if (file.fontFace)
        font.lfFaceName = *file.fontFace;
    if (file.fontHeight)
        font.lfHeight = *file.fontHeight;
    if (file.fontCharset)
        font.lfCharSet = static_cast<unsigned char>(*file.fontCharset);
}

void StringsTable::LoadFile(const std::wstring& path)
{
    if (files_.contains(path))
        return;

    TextsById texts;
    ReadStringsFile(path, texts);
    if (!texts.empty())
        files_.emplace(path, std::move(texts));
}

void StringsTable::AppendFile(const std::wstring& targetPath, const std::wstring& sourcePath)
{
    ReadStringsFile(sourcePath, files_[targetPath]);
}

std::optional<std::wstring> StringsTable::Find(const std::wstring& path, const std::wstring& id) const
{
    const auto file = files_.find(path);
    if (file == files_.end() || !file->second.contains(id))
        return std::nullopt;
    return file->second.at(id);
}

}  // namespace TeskLib
