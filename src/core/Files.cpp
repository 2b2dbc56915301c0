#include "core/Files.h"

#include "core/Utf.h"

#include <exception>
#include <filesystem>
#include <fstream>

namespace TeskLib {

std::optional<std::string> ReadFileBytes(const std::wstring& path)
{
    try {
        std::ifstream file(std::filesystem::path(path), std::ios::binary | std::ios::ate);
        const std::streamoff size = file.tellg();
        if (size < 0)
            return std::nullopt;

        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (file.seekg(0) && file.read(bytes.data(), size))
            return bytes;
        return std::nullopt;
    } catch (const std::exception&) {
        // A path that cannot be represented, or a file too large for memory.
        return std::nullopt;
    }
}

std::wstring ReadUtf8File(const std::wstring& path)
{
    return FromUtf8(ReadFileBytes(path).value_or("")).value_or(L"");
}

}  // namespace TeskLib
