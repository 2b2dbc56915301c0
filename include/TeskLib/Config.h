#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/Export.h>

#include <map>
#include <memory>
#include <string>

// The settings of the whole library. They are held in memory only, and belong to the user-interface thread.

namespace TeskLib {

class SkinManager;
class SkinManagerColor;
enum class SkinMap;
enum class SkinMode;

/// The dialog font: the system's LOGFONTW with the face name as a string. The library reads the height, the
/// character set and the face name.
struct logFont {
    long lfHeight = 0;  ///< In tenths of a point.
    long lfWidth = 0;
    long lfEscapement = 0;
    long lfOrientation = 0;
    long lfWeight = 0;
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfCharSet = 0;
    unsigned char lfOutPrecision = 0;
    unsigned char lfClipPrecision = 0;
    unsigned char lfQuality = 0;
    unsigned char lfPitchAndFamily = 0;
    std::wstring lfFaceName;
};

/// The folder below which resources and language files lie; at first that of the host's executable. It is used as
/// given, so it should end with a separator.
TESKLIB_API void SetWorkingDirPath(const std::wstring& path);
TESKLIB_API std::wstring GetWorkingDirPath();

/// Switches to a language such as "de-DE", and with it sets the decimal character and the reading direction (right
/// to left for "ar-SA") and drops the translations read so far. expectsProtectedFiles tells whether the language
/// files are protected (".zq") or plain. Setting the same language again, or "en-US" while that is the user's own
/// language, changes nothing, not even that flag.
TESKLIB_API void SetCurrentLanguage(const std::wstring& language, bool expectsProtectedFiles = true);
/// At first the user's language.
TESKLIB_API std::wstring GetCurrentLanguage();
/// Always "en-US".
TESKLIB_API std::wstring GetDefaultLanguage();
TESKLIB_API bool ExpectsEncryptedLanguageFiles();

/// Holds until the next change of language.
TESKLIB_API void SetReadingDirection(ReadingDirection direction);
TESKLIB_API ReadingDirection GetReadingDirection();

/// Holds until the next change of language.
TESKLIB_API void SetForcedDecimalChar(char decimal);
TESKLIB_API char GetDecimalChar();

/// Mirrors the layout of new dialogs, whatever the reading direction.
TESKLIB_API void SetLayoutRTL(bool mirrored);
TESKLIB_API bool GetLayoutRTL();

/// Chooses the skin that dialogs take when they open. Returns false when that skin cannot be loaded.
TESKLIB_API bool SetGlobalSkinMode(SkinMode mode);
TESKLIB_API SkinMode GetGlobalSkinMode();
/// Copies skin's colours into the global skin and makes its mode custom. Colours that SetGlobalSkinMode has loaded
/// are locked and stay. Dialogs do not take these colours: see Dialog::SetSkinManager. Returns true.
TESKLIB_API bool SetGlobalCustomSkin(const SkinManager& skin);
/// Gives the palette-map skin its colours, by palette name. Dialogs refuse that skin until this has been called.
TESKLIB_API void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, SkinManagerColor>& colors);

/// The dialog font itself, at first Tahoma at 9 points: a change made through the pointer reaches every later dialog.
TESKLIB_API std::shared_ptr<logFont> GetFontInfo();

/// Corner radii in pixels, for widgets made afterwards: at first 10 for context menus and 0 for the others. A
/// negative radius is ignored.
TESKLIB_API void SetComboboxRadius(int radius);
TESKLIB_API int GetComboboxRadius();
TESKLIB_API void SetCheckboxRadius(int radius);
TESKLIB_API int GetCheckboxRadius();
TESKLIB_API void SetEditRadius(int radius);
TESKLIB_API int GetEditRadius();
TESKLIB_API void SetContextMenuRadius(int radius);
TESKLIB_API int GetContextMenuRadius();

// Paths below the working folder. None of these looks at the file system. An empty module stands for the common
// files; in a language code the first '_' becomes '-'; ".zq" is added only while protected files are expected.

/// "lang\de-DE\", for the current or the default language.
TESKLIB_API std::wstring GetTranslationDirPath(bool defaultLanguage = false);
/// "lang\de-DE\Module_de-DE.ts.zq".
TESKLIB_API std::wstring GetTranslationFilePath(const std::wstring& module);
/// "lang\de-DE\Module_strings_de-DE.xml.zq", for the current or the default language.
TESKLIB_API std::wstring GetStringsFilePath(const std::wstring& module, bool defaultLanguage = false);
/// "teskresources\Module\ui\".
TESKLIB_API std::wstring GetUiDirPath(const std::wstring& module);
/// "teskresources\Module\img\".
TESKLIB_API std::wstring GetImageDirPath(const std::wstring& module);

}  // namespace TeskLib
