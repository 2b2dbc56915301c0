#include <TeskLib/Config.h>

namespace TeskLib {

namespace {

std::wstring LanguageFolderName(bool defaultLanguage)
{
    std::wstring name = defaultLanguage ? GetDefaultLanguage() : GetCurrentLanguage();
    // Turns "de_DE" into "de-DE". Only the first underscore is replaced, and only in this copy;
    // the configured language stays as it is.
    if (const size_t underscore = name.find(L'_'); underscore != std::wstring::npos)
        name[underscore] = L'-';
    return name;
}

std::wstring ModulePrefix(const std::wstring& module, wchar_t separator)
{
    // Without a module the separator is dropped too, so the name starts with the kind, as in
    // strings_de-DE.xml.
    return module.empty() ? module : module + separator;
}

std::wstring LanguageFilePath(const std::wstring& module, const wchar_t* kind, const wchar_t* extension,
                              bool defaultLanguage)
{
    // The language occurs twice, as folder and in the file name; both come from LanguageFolderName
    // with the same flag and so agree.
    return GetTranslationDirPath(defaultLanguage) + ModulePrefix(module, L'_') + kind +
           LanguageFolderName(defaultLanguage) + extension + (ExpectsEncryptedLanguageFiles() ? L".zq" : L"");
}

std::wstring ResourceDirPath(const std::wstring& module, const wchar_t* kind)
{
    return GetWorkingDirPath() + L"teskresources\\" + ModulePrefix(module, L'\\') + kind + L'\\';
}

}  // namespace

std::wstring GetTranslationDirPath(bool defaultLanguage)
{
    return GetWorkingDirPath() + L"lang\\" + LanguageFolderName(defaultLanguage) + L'\\';
}

std::wstring GetTranslationFilePath(const std::wstring& module)
{
    return LanguageFilePath(module, L"", L".ts", false);
}

std::wstring GetStringsFilePath(const std::wstring& module, bool defaultLanguage)
{
    return LanguageFilePath(module, L"strings_", L".xml", defaultLanguage);
}

std::wstring GetUiDirPath(const std::wstring& module)
{
    return ResourceDirPath(module, L"ui");
}

std::wstring GetImageDirPath(const std::wstring& module)
{
    return ResourceDirPath(module, L"img");
}

}  // namespace TeskLib
