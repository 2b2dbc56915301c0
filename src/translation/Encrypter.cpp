#include <TeskLib/Encrypter.h>

#include "core/Files.h"
#include "translation/Protection.h"

#include <new>

std::wstring Encrypter::ReadAndDecryptFile(const std::wstring& path)
{
    try {
        const auto file = TeskLib::ReadFileBytes(path);
        return file ? TeskLib::DecodeProtectedFile(*file, TESKLIB_PROTECTION_KEY) : std::wstring();
    } catch (const std::bad_alloc&) {
        return {};
    }
}
