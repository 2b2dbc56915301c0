#include "translation/TsFile.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Utf.h"
#include "core/Xml.h"

#include <algorithm>
#include <optional>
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
        else if (child.name == L"comment")
            message.comment = child.text;
    }
    if (message.translation.empty())
        message.translation = message.source;

    message.source = FoldLineBreaks(Trimmed(message.source));
    EscapeXmlEntities(message.source);
    EscapeXmlEntities(message.translation);
    EscapeXmlEntities(message.comment);
    return message;
}

bool IsObsolete(const XmlElement& message)
{
    const XmlElement* translation = message.FindChild(L"translation");
    const std::wstring* type = translation ? translation->FindAttribute(L"type") : nullptr;
    return type && (*type == L"obsolete" || *type == L"vanished");
}

wchar_t LowerAscii(wchar_t unit)
{
    return unit >= L'A' && unit <= L'Z' ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
}

/// The form in which language names compare: lower case, with '-' between language and region.
std::wstring NormalLanguage(std::wstring_view name)
{
    std::wstring normal(name);
    std::ranges::transform(normal, normal.begin(), [](wchar_t unit) { return unit == L'_' ? L'-' : LowerAscii(unit); });
    return normal;
}

/// "a message" for 1, "3 messages" for 3.
std::wstring Counted(std::size_t count, std::wstring_view one, std::wstring_view many)
{
    return count == 1 ? std::wstring(one) : std::to_wstring(count) + L' ' + std::wstring(many);
}

class TsReader {
public:
    TsReader(TsFile& file, const std::wstring& module) : file_(file), module_(module) {}

    void ReadMessage(const XmlElement& element)
    {
        const TSMessage message = ReadTexts(element);
        const auto isLocation = [](const XmlElement& child) { return child.name == L"location"; };
        if (std::ranges::none_of(element.children, isLocation)) {
            // Qt Linguist keeps a message that the sources no longer have, without its locations, for its translator.
            if (!IsObsolete(element)) {
                file_.unlocated.push_back(message);
                ++withoutLocation_;
            }
            return;
        }
        bool located = false;
        bool relative = false;
        for (const XmlElement& child : element.children) {
            const std::wstring* path = child.FindAttribute(L"filename");
            const std::wstring* lineText = child.FindAttribute(L"line");
            if (!isLocation(child) || !lineText)
                continue;
            // A relative line counts from the location before it, which may be in another message or another file;
            // the first of a run names the file, and those after it not.
            if (lineText->starts_with(L'+') || lineText->starts_with(L'-')) {
                relative = true;
                Note(relative_, firstRelative_, child, *lineText);
                continue;
            }
            if (!path)
                continue;
            if (const auto line = ReadLine(*lineText)) {
                file_.located.AddMessageFromTS(module_ + L';' + path->substr(path->rfind(L'/') + 1), *line, message);
                located = true;
            } else {
                Note(badLines_, firstBadLine_, child, *lineText);
            }
        }
        if (relative && !located && !IsObsolete(element))
            file_.unlocated.push_back(message);
    }

    /// What was passed over, or found by its source alone.
    std::wstring Describe() const
    {
        std::vector<std::wstring> parts;
        if (withoutLocation_ > 0) {
            parts.push_back(Counted(withoutLocation_, L"a message", L"messages") + L" without a location, " +
                            (withoutLocation_ == 1 ? L"which is found by its" : L"which are found by their") +
                            L" source alone");
        }
        if (relative_ > 0) {
            parts.push_back(Counted(relative_, L"a relative location", L"relative locations") + L" (" +
                            (relative_ == 1 ? L"" : L"the first on ") + firstRelative_ + L"), " +
                            (relative_ == 1 ? L"which is passed over; its message is found by its"
                                            : L"which are passed over; their messages are found by their") +
                            L" source alone");
        }
        if (badLines_ > 0) {
            parts.push_back(Counted(badLines_, L"a location", L"locations") + L" whose line is no number (" +
                            (badLines_ == 1 ? L"" : L"the first on ") + firstBadLine_ + L"), " +
                            (badLines_ == 1 ? L"which is" : L"which are") + L" passed over");
        }
        std::wstring text;
        for (const std::wstring& part : parts)
            text += (text.empty() ? L"has " : L", and ") + part;
        return text;
    }

private:
    /// A line that is wholly a number in range; "19x" and " 19" are none.
    static std::optional<int> ReadLine(const std::wstring& text)
    {
        if (text.empty() || !std::ranges::all_of(text, [](wchar_t unit) { return unit >= L'0' && unit <= L'9'; }))
            return std::nullopt;
        return ReadNumber<int>(text);
    }

    /// Counts a location that is passed over, and keeps where the first of its kind stands.
    static void Note(std::size_t& count, std::wstring& first, const XmlElement& location, const std::wstring& line)
    {
        if (count++ == 0)
            first = L"line " + std::to_wstring(location.line) + L": '" + line + L"'";
    }

    TsFile& file_;
    const std::wstring& module_;
    std::size_t withoutLocation_ = 0;
    std::size_t relative_ = 0;
    std::wstring firstRelative_;
    std::size_t badLines_ = 0;
    std::wstring firstBadLine_;
};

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
    const std::wstring name = NormalLanguage(fileLanguage);
    const std::wstring wanted = NormalLanguage(language);
    return name == wanted || (!name.empty() && name == wanted.substr(0, wanted.find(L'-')));
}

TsFile ParseTsFile(std::wstring_view text, std::wstring_view language, const std::wstring& module)
{
    TsFile file;
    XmlElement document;
    try {
        document = ParseXml(text);
    } catch (const XmlError& error) {
        file.fault = L"is not well-formed XML, " + FromUtf8(error.what()).value_or(L"") + L"; it is not read";
        return file;
    }
    const XmlElement* root = document.FindChild(L"TS");
    if (!root) {
        file.fault = L"holds no \"TS\" element; it is not read";
        return file;
    }
    const std::wstring* fileLanguage = root->FindAttribute(L"language");
    if (!fileLanguage || !IsLanguageOfFile(*fileLanguage, language)) {
        file.fault = (fileLanguage ? L"is for the language \"" + *fileLanguage + L"\"" : L"names no language") +
                     L", not \"" + std::wstring(language) + L"\"; it is not read";
        return file;
    }

    file.read = true;
    TsReader reader(file, module);
    for (const XmlElement& context : root->ChildrenFrom(L"context")) {
        for (const XmlElement& message : context.ChildrenFrom(L"message"))
            reader.ReadMessage(message);
    }
    file.fault = reader.Describe();
    return file;
}

}  // namespace TeskLib
