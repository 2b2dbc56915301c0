#include "core/TeskLibConfig.h"

#include "MFC/platform/GdiplusSession.h"
#include "core/LocaleNames.h"
#include "core/StandardWidgets.h"

#include <TeskLib/Exception.h>
#include <TeskLib/platform/Module.h>

namespace TeskLib {

namespace {

/// The folder of the host's executable, with a separator at its end.
std::wstring HostFolder()
{
    const std::wstring path = Platform::GetModulePath(nullptr);
    if (path.empty())
        throw OrlaneUIException("src\\TeskLibConfig", 83, "Cannot get modul's path.");

    const wchar_t separator = path.find(L'/') != std::wstring::npos ? L'/' : L'\\';
    return path.substr(0, path.rfind(separator)) + separator;
}

}  // namespace

TeskLibConfig::TeskLibConfig()
    : workingDir(HostFolder()),
      language(GetLocaleNames().languageName),
      languageApplied(language == GetDefaultLanguage()),
      font(std::make_shared<logFont>(logFont{.lfHeight = 90, .lfCharSet = ANSI_CHARSET, .lfFaceName = L"Tahoma"}))
{
    RegisterStandardWidgets();
}

TeskLibConfig& TeskLibConfig::Instance()
{
    static const Platform::GdiplusSession gdiplus;
    static TeskLibConfig instance;
    return instance;
}

}  // namespace TeskLib
