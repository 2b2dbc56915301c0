#pragma once

#include <TeskLib/Export.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

/// One text of a Qt Linguist file. Both forms are XML-escaped, as the raw text of a .ui file is.
struct TSMessage {
    std::wstring source;       ///< Trimmed, with every line break folded into a blank.
    std::wstring translation;  ///< The source, when the file has no translation.
    std::wstring comment;      ///< What tells this message from others with the same source; empty for none.
};

/// The messages of Qt Linguist files, filed under "module;file.ui" and the line of that file where the text stands.
class TESKLIB_API TSTranslationUnit {
public:
    using MessagesByLine = std::map<std::uint64_t, TSMessage>;
    using MessageMap = std::unordered_map<std::wstring, MessagesByLine>;

    /// Does nothing when that line of that key already has a message.
    void AddMessageFromTS(std::wstring key, int line, TSMessage message);

    /// Adds the messages of other, with prefix in place of the module of their keys.
    void AppendTsTranslationUnit(const TSTranslationUnit& other, const std::wstring& prefix);

    const MessageMap& GetMessageMap() const { return messages_; }
    void Clear() { messages_.clear(); }

private:
    MessageMap messages_;
};
