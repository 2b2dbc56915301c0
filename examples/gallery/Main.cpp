// The gallery shows every widget, through the library's public interface alone.

#include "Page.h"
#include "Screenshot.h"
#include "Skins.h"
#include "launcher/Launcher.h"

#include <TeskLib/Config.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Gallery {
namespace {

constexpr const char* kUsage = "usage: gallery [--skin light|dark|map|contrast|custom] [--language en-US|de-DE|ar-SA] "
                               "[--page NAME] [--screenshots DIR]";

// An empty page means the launcher on screen, or every page for screenshots; an empty screenshots
// means that no pictures are taken.
struct Options {
    std::wstring skin = L"light";
    std::wstring language = L"en-US";
    std::wstring page;
    std::wstring screenshots;
};

std::vector<std::wstring> Arguments()
{
    int count = 0;
    // CommandLineToArgvW allocates one block for the pointers and their strings, which LocalFree
    // releases, so the words are copied out while it lives. The first is the program's name and is
    // skipped.
    const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count),
                                                                  &LocalFree);
    return {words.get() + 1, words.get() + count};
}

Options ReadOptions()
{
    Options options;
    // The pointers lead into the local options, so the map must not outlive it.
    const std::map<std::wstring, std::wstring*> values{{L"--skin", &options.skin},
                                                       {L"--language", &options.language},
                                                       {L"--page", &options.page},
                                                       {L"--screenshots", &options.screenshots}};
    const std::vector<std::wstring> arguments = Arguments();
    for (size_t index = 0; index < arguments.size(); index += 2) {
        // Words come in pairs, so a name at the end has no value: with "--skin dark --page", index
        // is 2 and index + 1 equals the size 3. A repeated option keeps its last value.
        if (!values.contains(arguments[index]) || index + 1 == arguments.size())
            throw std::runtime_error(kUsage);
        *values.at(arguments[index]) = arguments[index + 1];
    }
    return options;
}

void Configure(const Options& options)
{
    // "de" will do for "de-DE".
    constexpr std::array<std::wstring_view, 3> kLanguages{L"en-US", L"de-DE", L"ar-SA"};
    const auto language = std::ranges::find_if(kLanguages, [&](std::wstring_view code) {
        return options.language == code || options.language == code.substr(0, 2);
    });
    const auto skin = std::ranges::find(kSkins, options.skin, &Skin::name);
    // Both are checked before either is applied. Only the listed codes and their first two letters
    // match, so "en" gives en-US but "en-GB" ends in the usage text.
    if (language == kLanguages.end() || skin == kSkins.end())
        throw std::runtime_error(kUsage);
    TeskLib::SetCurrentLanguage(std::wstring(*language));
    ChooseSkin(skin->mode);
}

/// The page of that name; without a name, the launcher and all pages.
std::map<std::wstring, PageFactory> Select(const std::wstring& name)
{
    // A copy, so the launcher stays out of the registry. Launcher::Fill looks for an open_ button
    // for each entry there.
    auto pages = Pages();
    pages[L"launcher"] = [](HWND parent) { return std::make_unique<Launcher>(parent); };
    if (name.empty())
        return pages;
    if (pages.contains(name))
        return {{name, pages.at(name)}};

    std::wstring message = L"the pages are:";
    for (const auto& page : pages)
        message += L' ' + page.first;
    throw std::runtime_error(std::filesystem::path(message).string());
}

void TakeScreenshots(const Options& options)
{
    const std::filesystem::path folder = options.screenshots;
    std::filesystem::create_directories(folder);
    for (const auto& [name, factory] : Select(options.page)) {
        // A page is destroyed at the end of its round, before the next one opens.
        const auto page = factory(nullptr);
        page->Open();
        SaveScreenshot(page->GetHandle(), folder / (name + L".png"));
    }
}

void Run(const Options& options)
{
    // A page reads the chosen skin while it fills, so this comes before any is created.
    Configure(options);
    if (!options.screenshots.empty())
        TakeScreenshots(options);
    else
        Select(options.page).at(options.page.empty() ? L"launcher" : options.page)(nullptr)->Run();
}

}  // namespace
}  // namespace Gallery

int main()
{
    try {
        Gallery::Run(Gallery::ReadOptions());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        return 1;
    }
}
