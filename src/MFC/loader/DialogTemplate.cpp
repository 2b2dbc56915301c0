#include "MFC/loader/DialogTemplate.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace TeskLib {

namespace {

constexpr wchar_t kNoMenu = 0;
constexpr wchar_t kPointSize = 11;

/// What a template takes besides the characters of its class name and title, with room for a usual face name.
constexpr size_t kUsualOverhead = 60;

void AppendString(std::wstring& fields, std::wstring_view text)
{
    // A null character inside the text would shift every later field.
    fields += text.substr(0, text.find(L'\0'));
    fields += L'\0';
}

}  // namespace

std::vector<BYTE> BuildDialogTemplate(const DLGTEMPLATE& header, std::wstring_view className, std::wstring_view title,
                                      std::wstring_view faceName)
{
    // Everything after the header is made of 16-bit units.
    std::wstring fields(1, kNoMenu);
    AppendString(fields, className);
    AppendString(fields, title);
    fields += kPointSize;
    AppendString(fields, faceName);

    const size_t fieldBytes = fields.size() * sizeof(wchar_t);
    const size_t size =
        std::max(sizeof(header) + fieldBytes, kUsualOverhead + (className.size() + title.size()) * sizeof(wchar_t));
    std::vector<BYTE> bytes((size + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD));
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), fields.data(), fieldBytes);
    return bytes;
}

}  // namespace TeskLib
