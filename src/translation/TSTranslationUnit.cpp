#include <TeskLib/TSTranslationUnit.h>

#include "core/Text.h"

#include <utility>

void TSTranslationUnit::AddMessageFromTS(std::wstring key, int line, TSMessage message)
{
    messages_[std::move(key)].try_emplace(static_cast<std::uint64_t>(line), std::move(message));
}

void TSTranslationUnit::AppendTsTranslationUnit(const TSTranslationUnit& other, const std::wstring& prefix)
{
    // A copy, since other may be this unit.
    MessageMap added = other.messages_;
    for (auto& [key, messages] : added) {
        const auto pieces = TeskLib::Split(key, L';');
        messages_[prefix + L';' + (pieces.size() < 2 ? key : pieces[1])].merge(messages);
    }
}
