#pragma once

#include <TeskLib/Config.h>
#include <TeskLib/SkinManager.h>

#include <memory>
#include <string>

namespace TeskLib {

/// The state behind the functions of <TeskLib/Config.h>. Making it also starts the library.
class TeskLibConfig {
public:
    /// Makes the configuration on first use. When that throws, the next call tries again.
    static TeskLibConfig& Instance();

    TeskLibConfig(const TeskLibConfig&) = delete;
    TeskLibConfig& operator=(const TeskLibConfig&) = delete;

    std::wstring workingDir;
    std::wstring language;
    bool languageApplied = false;  ///< Whether the settings that follow from the language have been made for it.
    bool expectsProtectedFiles = true;
    std::shared_ptr<logFont> font;
    char decimalChar = '.';
    bool layoutRtl = false;
    ReadingDirection readingDirection = ReadingDirection::LeftToRight;

    SkinManager globalSkin;      ///< Gives dialogs their mode.
    SkinManager paletteMapSkin;  ///< Holds the host's colour maps.

    int comboboxRadius = 0;
    int checkboxRadius = 0;
    int editRadius = 0;
    int contextMenuRadius = 10;

private:
    TeskLibConfig();
};

}  // namespace TeskLib
