#include "translation/StringsFile.h"

#include "core/Numbers.h"
#include "core/Xml.h"

namespace TeskLib {
namespace {

/// Stops at the first number that cannot be read.
void ReadFont(const XmlElement& root, StringsFile& file)
{
    const XmlElement* font = root.FindChild(L"Font");
    const XmlElement* settings = font ? font->FindChild(L"PreFont") : nullptr;
    if (!settings)
        return;

    for (const auto& [name, value] : settings->attributes) {
        if (name == L"FaceName") {
            file.fontFace = value;
        } else if (name == L"Height" || name == L"Charset") {
            const auto number = ReadNumber<int>(value);
            if (!number)
                return;
            (name == L"Height" ? file.fontHeight : file.fontCharset) = number;
        }
    }
}

}  // namespace

StringsFile ParseStringsFile(std::wstring_view text, std::wstring_view language, std::wstring_view defaultLanguage)
{
    const XmlElement document = ParseXmlOrEmpty(text);
    if (document.children.empty())
        return {};

    const XmlElement& root = document.children.front();
    const std::wstring* fileLanguage = root.FindAttribute(L"language");
    const XmlElement* table = root.FindChild(L"StringTable");
    if (!table || !fileLanguage || (*fileLanguage != language && *fileLanguage != defaultLanguage))
        return {};

    StringsFile file;
    for (const XmlElement& element : table->ChildrenFrom(L"string")) {
        if (const std::wstring* id = element.FindAttribute(L"id"))
            file.texts.try_emplace(*id, element.text);
    }
    ReadFont(root, file);
    return file;
}

}  // namespace TeskLib
