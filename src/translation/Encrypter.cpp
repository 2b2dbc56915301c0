#include <TeskLib/Encrypter.h>

#include "core/Files.h"
#include "translation/Protection.h"

#include <new>

namespace TeskLib {

FileText ReadProtectedText(const std::wstring& path)
{
    const auto file = ReadFileBytes(path);
    return file ? DecodeProtectedText(*file, TESKLIB_PROTECTION_KEY) : FileText{.fault = std::wstring(kFileNotFound)};
}

}  // namespace TeskLib

std::wstring Encrypter::ReadAndDecryptFile(const std::wstring& path)
{
    try {
        return TeskLib::ReadProtectedText(path).text;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
