#include "translation/LanguageFiles.h"

#include "translation/Protection.h"

#include <TeskLib/Config.h>
#include <TeskLib/Logger.h>

#include <new>
#include <utility>

namespace TeskLib {

FileText ReadLanguageText(const std::wstring& path)
{
    try {
        return ExpectsEncryptedLanguageFiles() ? ReadProtectedText(path) : ReadUtf8Text(path);
    } catch (const std::bad_alloc&) {
        return {.fault = L"too large to be read"};
    }
}

std::wstring ReadLanguageFile(const std::wstring& path)
{
    return ReadLanguageText(path).text;
}

TsFile LoadTsFile(const std::wstring& path, const std::wstring& module)
{
    const FileText text = ReadLanguageText(path);
    TsFile file;
    if (text.fault == kFileNotFound)
        return file;
    if (text.fault.empty())
        file = ParseTsFile(text.text, GetCurrentLanguage(), module);
    else
        file.fault = L"is " + text.fault + L"; it is not read";

    // Otherwise a dialog that stays untranslated, or keeps some of its texts, would give no hint of why.
    if (!file.fault.empty())
        TeskLibLogger::GetInstance().LogWarning(L"The translation file \"" + path + L"\" " + file.fault + L".");
    return file;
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
