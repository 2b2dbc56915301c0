/*
 * Answers questions about the running system and its modules, and reads version details from an
 * XML file. Functions for version queries are looked up at run time in modules that are already
 * loaded, so a missing one gives zeros instead of a failure to start. The file reader looks up its
 * values as pointers into the parsed document and copies them out before that document goes.
 */
#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"
#include "MFC/core/SystemSettings.h"
#include "core/Files.h"
#include "core/Utf.h"
#include "core/Xml.h"

#include <TeskLib/platform/Module.h>

#include <shlwapi.h>

#include <algorithm>
#include <bit>

namespace TeskLib {

namespace {

/// An export of a module that is loaded already; null when the module or the export is missing.
template <typename Function>
Function FindExport(const wchar_t* moduleName, const char* exportName)
{
    const HMODULE module = ::GetModuleHandleW(moduleName);
    // GetModuleHandleW adds no reference, so the pointer is good only while something else keeps
    // the module loaded.
    return module ? std::bit_cast<Function>(::GetProcAddress(module, exportName)) : nullptr;
}

/// The "value" that follows the "name" of one entry of a version file.
const std::wstring* FindVersionEntry(const XmlElement& root, std::wstring_view entryName)
{
    const XmlElement* versions = root.FindChild(L"Version");
    const XmlElement* entry = versions ? versions->FindChild(entryName) : nullptr;
    if (!entry)
        return nullptr;

    const auto end = entry->attributes.end();
    const auto name = std::ranges::find(entry->attributes, L"name", &XmlAttribute::name);
    // The search starts at the name, so a value placed before it is not found. Without a name it
    // starts at the end and finds nothing.
    const auto value = std::ranges::find(name, end, L"value", &XmlAttribute::name);
    // The result points into the tree under root and must not outlive it.
    return value != end ? &value->value : nullptr;
}

}  // namespace

bool TeskLibUtils::IsSystemHighContrastMode()
{
    HIGHCONTRASTW contrast{.cbSize = sizeof(HIGHCONTRASTW)};
    // A successful query says only that the structure was filled in; the flag tells whether the
    // mode is on.
    return querySystemSetting(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool TeskLibUtils::GetAnimationSettings()
{
    BOOL animated = FALSE;
    return querySystemSetting(SPI_GETCLIENTAREAANIMATION, 0, &animated, 0) && animated;
}

OsInfo TeskLibUtils::GetOsInfo()
{
    // GetVersionEx reports no system newer than those that the host's manifest lists.
    RTL_OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(RTL_OSVERSIONINFOW)};
    if (const auto getVersion = FindExport<LONG(WINAPI*)(RTL_OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion"))
        getVersion(&version);
    // If RtlGetVersion was not found, the numbers are still zero, and IsWindows11 then answers
    // false.
    return {1, version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber};
}

bool TeskLibUtils::IsWindows11(OsInfo info)
{
    constexpr std::uint32_t kFirstBuild = 22000;
    // Windows 11 still reports major version 10, so the build decides: 19045 gives false, 22631
    // true.
    return info.valid == 1 && info.majorVersion == 10 && info.buildNumber >= kFirstBuild;
}

std::uint64_t TeskLibUtils::GetVersion(const std::wstring& dllName)
{
    const auto getVersion = FindExport<DLLGETVERSIONPROC>(dllName.c_str(), "DllGetVersion");
    DLLVERSIONINFO version{.cbSize = sizeof(DLLVERSIONINFO)};
    if (!getVersion || FAILED(getVersion(&version)))
        return 0;
    // The major version goes into the high word, so results compare in version order: 6.10 gives
    // 0x0006000A, above 6.9 with 0x00060009.
    return static_cast<std::uint64_t>(MAKELONG(version.dwMinorVersion, version.dwMajorVersion));
}

bool TeskLibUtils::IsRunInPlugin()
{
    return GetModulePath(AfxGetInstanceHandle()).find(L".exe") == std::wstring::npos;
}

bool TeskLibUtils::GetPluginVersionInfo(const std::wstring& path, PluginVersionInfo& info)
{
    const auto bytes = ReadFileBytes(path);
    const auto text = bytes ? FromUtf8(*bytes) : std::nullopt;
    if (!text)
        return false;

    const XmlElement document = ParseStrictXml(*text);
    const XmlElement* root = document.FindChild(L"Vimble");
    if (!root)
        return false;

    const std::wstring* version = root->FindAttribute(L"version");
    const std::wstring* language = root->FindAttribute(L"language");
    const std::wstring* verDes = FindVersionEntry(*root, L"VerDes");
    const std::wstring* verLeg = FindVersionEntry(*root, L"VerLeg");
    // One value is enough for success, and the others become empty strings. On each failure path
    // info keeps its former contents.
    if (!version && !language && !verDes && !verLeg)
        return false;

    const auto orEmpty = [](const std::wstring* value) { return value ? *value : std::wstring(); };
    info = {orEmpty(version), orEmpty(language), orEmpty(verDes), orEmpty(verLeg)};
    return true;
}

}  // namespace TeskLib
