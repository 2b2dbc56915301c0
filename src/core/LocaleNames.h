#pragma once

#include <string>

namespace TeskLib {

/// The locale that the library speaks; at first the user's.
struct LocaleNames {
    std::wstring localeName;    ///< Such as "de-DE.UTF-8".
    std::wstring languageName;  ///< Such as "de-DE".

    /// Takes languageName from localeName. A locale that names no language gives the default language.
    void UpdateLanguageName();
};

LocaleNames& GetLocaleNames();

}  // namespace TeskLib
