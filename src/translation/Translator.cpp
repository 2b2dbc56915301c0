#include <TeskLib/Translator.h>

#include "translation/LanguageFiles.h"
#include "translation/UiText.h"

#include <TeskLib/Config.h>
#include <TeskLib/Encrypter.h>
#include <TeskLib/Logger.h>
#include <TeskLib/platform/Win32.h>

#include <array>
#include <iterator>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace TeskLib {
namespace {

/// A file's size and time of writing; all zero when it is missing.
using FileStamp = std::array<DWORD, 4>;

FileStamp GetFileStamp(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    return {data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime.dwHighDateTime,
            data.ftLastWriteTime.dwLowDateTime};
}

}  // namespace

/// Everything that was read for the current language.
class Translator::Catalog {
public:
    void MarkStale(const std::wstring& module) { loadedModules_.erase(module); }

    void AddAppendRule(const std::wstring& target, const std::wstring& module)
    {
        if (appendRules_.emplace(target, module).second)
            pendingAppends_[target].push_back(module);
    }

    /// Brings in whatever a request for module may need.
    void Prepare(const std::wstring& module)
    {
        EnsureModuleLoaded({});
        EnsureModuleLoaded(module);
        ApplyAppendedStrings(module);
    }

    std::wstring FindText(const std::wstring& module, const std::wstring& id, bool defaultLanguage) const
    {
        const StringsTable& table = defaultLanguage ? defaultTexts_ : currentTexts_;
        return table.Find(GetStringsFilePath(module, defaultLanguage), id).value_or(L"");
    }

    /// Those of the module, else the common ones.
    UiMessages FindMessages(const std::wstring& module, const std::wstring& file) const
    {
        UiMessages messages;
        const auto& byKey = messages_.GetMessageMap();
        auto found = byKey.find(module + L';' + file);
        if (found == byKey.end())
            found = byKey.find(L';' + file);
        if (found != byKey.end())
            messages.located = &found->second;
        for (const std::wstring& owner : {module, std::wstring()}) {
            if (const auto pool = unlocated_.find(owner); pool != unlocated_.end())
                messages.unlocated.emplace_back(pool->second);
            if (owner.empty())
                break;
        }
        return messages;
    }

    /// Logs, once for each translation file, that the one of module's that is there, else the common one, gives the
    /// dialog at uiPath nothing. A file that was logged as it was read is not logged again.
    void ReportNothingFor(const std::wstring& module, const std::wstring& uiPath)
    {
        for (const std::wstring& owner : {module, std::wstring()}) {
            const std::wstring path = GetTranslationFilePath(owner);
            const auto read = mergedFiles_.find(path);
            if (read == mergedFiles_.end() || read->second == FileStamp{})
                continue;
            if (reportedFiles_.insert(path).second) {
                TeskLibLogger::GetInstance().LogWarning(L"The translation file \"" + path +
                                                        L"\" translates none of the texts of the dialog \"" + uiPath +
                                                        L"\".");
            }
            return;
        }
    }

private:
    void EnsureModuleLoaded(const std::wstring& module)
    {
        if (!loadedModules_.insert(module).second)
            return;

        currentTexts_.LoadFile(GetStringsFilePath(module, false));
        defaultTexts_.LoadFile(GetStringsFilePath(module, true));
        if (GetCurrentLanguage() == GetDefaultLanguage())
            return;

        // Every GetText comes here, and reading the same file again would add nothing, nor say anything new.
        const std::wstring path = GetTranslationFilePath(module);
        const FileStamp stamp = GetFileStamp(path);
        if (mergedFiles_[path] != stamp) {
            mergedFiles_[path] = stamp;
            MergeMessages(path, module);
        }
    }

    void ApplyAppendedStrings(const std::wstring& target)
    {
        for (const std::wstring& module : std::exchange(pendingAppends_[target], {})) {
            currentTexts_.AppendFile(GetStringsFilePath(target, false), GetStringsFilePath(module, false));
            defaultTexts_.AppendFile(GetStringsFilePath(target, true), GetStringsFilePath(module, true));
            MergeMessages(GetTranslationFilePath(module), target);
        }
    }

    void MergeMessages(const std::wstring& path, const std::wstring& module)
    {
        TsFile file = LoadTsFile(path, module);
        if (!file.fault.empty())
            reportedFiles_.insert(path);
        messages_.AppendTsTranslationUnit(file.located, module);
        std::vector<TSMessage>& pool = unlocated_[module];
        pool.insert(pool.end(), std::make_move_iterator(file.unlocated.begin()),
                    std::make_move_iterator(file.unlocated.end()));
    }

    StringsTable currentTexts_;
    StringsTable defaultTexts_;
    TSTranslationUnit messages_;
    std::unordered_map<std::wstring, std::vector<TSMessage>> unlocated_;
    std::unordered_set<std::wstring> reportedFiles_;
    std::unordered_set<std::wstring> loadedModules_;
    std::unordered_map<std::wstring, FileStamp> mergedFiles_;
    std::set<std::pair<std::wstring, std::wstring>> appendRules_;
    std::unordered_map<std::wstring, std::vector<std::wstring>> pendingAppends_;
};

Translator& Translator::GetInstance()
{
    static Translator instance;
    return instance;
}

Translator::Translator() : catalog_(std::make_unique<Catalog>()) {}

Translator::~Translator() = default;

void Translator::ResetStringsTable()
{
    catalog_ = std::make_unique<Catalog>();
}

void Translator::LoadStrings(const std::wstring& module)
{
    catalog_->MarkStale({});
    catalog_->MarkStale(module);
}

void Translator::AppendStrings(const std::wstring& target, const std::wstring& module)
{
    catalog_->AddAppendRule(target, module);
}

std::wstring Translator::GetText(const std::wstring& module, const std::wstring& id, const std::wstring& /*language*/)
{
    LoadStrings(module);
    catalog_->Prepare(module);
    return catalog_->FindText(module, id, false);
}

std::wstring Translator::GetDefaultText(const std::wstring& module, const std::wstring& id)
{
    return catalog_->FindText(module, id, true);
}

std::wstring Translator::TranslateUIFile(const std::wstring& uiPath)
{
    return TranslateUiFile(*this, uiPath, false);
}

std::wstring TranslateUiFile(Translator& translator, const std::wstring& uiPath, bool keepLines)
{
    Translator::Catalog& catalog = *translator.catalog_;
    const std::wstring module = GetModuleNameFromUiPath(uiPath);
    catalog.Prepare(module);
    const UiMessages messages = catalog.FindMessages(module, GetLinguistFileName(uiPath));
    if (messages.IsEmpty()) {
        catalog.ReportNothingFor(module, uiPath);
        return {};
    }
    TranslatedUi translated =
        TranslateUiText(Encrypter::ReadAndDecryptFile(uiPath), messages, keepLines ? UiLines::Kept : UiLines::Dropped);
    if (translated.translatable > 0 && translated.translated == 0)
        catalog.ReportNothingFor(module, uiPath);
    return std::move(translated.text);
}

std::wstring Translator::ReadTranslationFile(const std::wstring& path) const
{
    return ReadLanguageFile(path);
}

TrString::TrString(const std::wstring& module, const std::wstring& id, const std::wstring& fallback)
    : text_(Translator::GetInstance().GetText(module, id, GetCurrentLanguage()))
{
    if (text_.empty())
        text_ = Translator::GetInstance().GetDefaultText(module, id);
    if (text_.empty())
        text_ = fallback;
}

}  // namespace TeskLib
