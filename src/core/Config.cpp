/*
 * Reads and writes the settings of the one TeskLibConfig object through free functions, so that
 * callers need not handle it themselves. Most functions touch a single field, without a lock.
 * Setting a language does more: it also derives the decimal character and the reading direction,
 * renames the locale and resets the translator's strings table. A decimal character or reading
 * direction that differs from the language's own must therefore be set after the language, or it
 * is overwritten.
 */
#include <TeskLib/Config.h>

#include "core/LocaleNames.h"
#include "core/TeskLibConfig.h"

#include <TeskLib/Translator.h>

#include <algorithm>
#include <string_view>

namespace TeskLib {

namespace {

constexpr std::wstring_view kDecimalCommaLanguages[] = {L"es-419", L"pt-BR", L"nl-NL", L"pl-PL", L"de-DE", L"fr-FR",
                                                        L"ru-RU",  L"da-DK", L"fi-FI", L"sv-SE", L"nb-NO", L"it-IT"};

TeskLibConfig& Config()
{
    return TeskLibConfig::Instance();
}

// Takes a pointer to member so that the four radius setters share one rule: a negative radius is
// ignored and the former one stays. 0 is accepted, and there is no upper limit.
void SetRadius(int TeskLibConfig::*setting, int radius)
{
    if (radius >= 0)
        Config().*setting = radius;
}

}  // namespace

void SetWorkingDirPath(const std::wstring& path)
{
    Config().workingDir = path;
}

std::wstring GetWorkingDirPath()
{
    return Config().workingDir;
}

void SetCurrentLanguage(const std::wstring& language, bool expectsProtectedFiles)
{
    TeskLibConfig& config = Config();
    // The same language again changes nothing, so a decimal character forced in the meantime
    // survives. The flag covers a name that is already stored while the settings that follow from
    // it have not been made; comparing names alone would skip them.
    if (config.languageApplied && language == config.language)
        return;

    config.language = language;
    config.languageApplied = true;
    config.expectsProtectedFiles = expectsProtectedFiles;
    // Only an exact match counts: "de-DE" gives a comma, while "de-AT" or "de_DE" gives a point.
    config.decimalChar = std::ranges::count(kDecimalCommaLanguages, language) > 0 ? ',' : '.';
    config.readingDirection = language == L"ar-SA" ? ReadingDirection::RightToLeft : ReadingDirection::LeftToRight;

    LocaleNames& names = GetLocaleNames();
    // UpdateLanguageName derives its result from localeName, so the name must be assigned first.
    names.localeName = language + L".UTF-8";
    names.UpdateLanguageName();

    // Comes last, so that the reset runs with the new language and locale names in place.
    Translator::GetInstance().ResetStringsTable();
}

std::wstring GetDefaultLanguage()
{
    return L"en-US";
}

std::wstring GetCurrentLanguage()
{
    return Config().language;
}

bool ExpectsEncryptedLanguageFiles()
{
    return Config().expectsProtectedFiles;
}

void SetReadingDirection(ReadingDirection direction)
{
    Config().readingDirection = direction;
}

ReadingDirection GetReadingDirection()
{
    return Config().readingDirection;
}

void SetForcedDecimalChar(char decimal)
{
    Config().decimalChar = decimal;
}

char GetDecimalChar()
{
    return Config().decimalChar;
}

void SetLayoutRTL(bool mirrored)
{
    Config().layoutRtl = mirrored;
}

bool GetLayoutRTL()
{
    return Config().layoutRtl;
}

bool SetGlobalSkinMode(SkinMode mode)
{
    return Config().globalSkin.LoadSkin(mode, /*lockColors=*/true, /*detachParent=*/false);
}

SkinMode GetGlobalSkinMode()
{
    return Config().globalSkin.GetSkinMode();
}

bool SetGlobalCustomSkin(const SkinManager& skin)
{
    return Config().globalSkin.SetCustomSkin(skin);
}

void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, SkinManagerColor>& colors)
{
    Config().paletteMapSkin.InitSkinColorByMap(map, colors);
}

// The caller shares ownership of the configured font and gets no copy of it, so a change made
// through the pointer shows up everywhere the font is used.
std::shared_ptr<logFont> GetFontInfo()
{
    return Config().font;
}

void SetComboboxRadius(int radius)
{
    SetRadius(&TeskLibConfig::comboboxRadius, radius);
}

int GetComboboxRadius()
{
    return Config().comboboxRadius;
}

void SetCheckboxRadius(int radius)
{
    SetRadius(&TeskLibConfig::checkboxRadius, radius);
}

int GetCheckboxRadius()
{
    return Config().checkboxRadius;
}

void SetEditRadius(int radius)
{
    SetRadius(&TeskLibConfig::editRadius, radius);
}

int GetEditRadius()
{
    return Config().editRadius;
}

void SetContextMenuRadius(int radius)
{
    SetRadius(&TeskLibConfig::contextMenuRadius, radius);
}

int GetContextMenuRadius()
{
    return Config().contextMenuRadius;
}

}  // namespace TeskLib
