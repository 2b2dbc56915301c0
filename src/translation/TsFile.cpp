#include "translation/TsFile.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Xml.h"

#include <algorithm>
#include <utility>

namespace TeskLib {
namespace {

TSMessage ReadTexts(const XmlElement& element)
{
    TSMessage message;
    for (const XmlElement& child : element.children) {
        if (child.name == L"source")
            message.source = child.text;
        else if (child.name == L"translation")
            message.translation = child.text;
    }
    if (message.translation.empty())
        message.translation = message.source;

    message.source = FoldLineBreaks(Trimmed(message.source));
    EscapeXmlEntities(message.source);
    EscapeXmlEntities(message.translation);
    return message;
}

/// Files the message under each of its locations. Returns false when a line is no number.
bool AddMessage(TSTranslationUnit& unit, const XmlElement& element, const std::wstring& module)
{
    const TSMessage message = ReadTexts(element);
    for (const XmlElement& child : element.children) {
        const std::wstring* path = child.FindAttribute(L"filename");
        const std::wstring* lineText = child.FindAttribute(L"line");
        if (child.name != L"location" || !path || !lineText)
            continue;

        const auto line = ReadNumber<int>(*lineText);
        if (!line)
            return false;
        unit.AddMessageFromTS(module + L';' + path->substr(path->rfind(L'/') + 1), *line, message);
    }
    return true;
}

}  // namespace

void EscapeXmlEntities(std::wstring& text)
{
    std::wstring escaped;
    for (const wchar_t unit : text) {
        if (unit == L'&')
            escaped += L"&amp;";
        else if (unit == L'<')
            escaped += L"&lt;";
        else if (unit == L'>')
            escaped += L"&gt;";
        else if (unit == L'"')
            escaped += L"&quot;";
        else
            escaped += unit;
    }
    text = std::move(escaped);
}

bool IsLanguageOfFile(std::wstring_view fileLanguage, std::wstring_view language)
{
    std::wstring name(fileLanguage);
    std::ranges::replace(name, L'_', L'-');
    return name == language || (!name.empty() && name == language.substr(0, language.find(L'-')));
}

std::optional<TSTranslationUnit> ParseTsFile(std::wstring_view text, std::wstring_view language,
                                             const std::wstring& module, std::optional<std::wstring>* otherLanguage)
{
    const XmlElement document = ParseXmlOrEmpty(text);
    const XmlElement* root = document.FindChild(L"TS");
    if (!root)
        return std::nullopt;
    const std::wstring* fileLanguage = root->FindAttribute(L"language");
    if (!fileLanguage || !IsLanguageOfFile(*fileLanguage, language)) {
        if (otherLanguage)
            *otherLanguage = fileLanguage ? *fileLanguage : std::wstring();
        return std::nullopt;
    }

    TSTranslationUnit unit;
    for (const XmlElement& context : root->ChildrenFrom(L"context")) {
        for (const XmlElement& message : context.ChildrenFrom(L"message")) {
            if (!AddMessage(unit, message, module))
                return std::nullopt;
        }
    }
    return unit;
}

}  // namespace TeskLib
