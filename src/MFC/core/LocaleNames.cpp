#include "core/LocaleNames.h"

#include <TeskLib/Config.h>
#include <TeskLib/platform/Win32.h>

namespace TeskLib {

namespace {

LocaleNames UserLocaleNames()
{
    LocaleNames names;
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0)
        names.localeName = name;
    names.UpdateLanguageName();
    return names;
}

}  // namespace

void LocaleNames::UpdateLanguageName()
{
    const bool neutral = localeName.empty() || localeName == L"C";
    languageName = neutral ? GetDefaultLanguage() : localeName.substr(0, localeName.find(L'.'));
}

LocaleNames& GetLocaleNames()
{
    static LocaleNames names = UserLocaleNames();
    return names;
}

}  // namespace TeskLib
