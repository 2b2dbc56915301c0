/*
 * Loads whole files and decodes them as UTF-8, reporting failure in the result. ReadUtf8File takes
 * the text from ReadUtf8Text, which hands the bytes of ReadFileBytes to DecodeUtf8Text. The reason
 * for a failure gets lost on the way to ReadUtf8File, whose empty result may also mean an empty
 * file.
 */
#include "core/Files.h"

#include "core/Utf.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <utility>

namespace TeskLib {

std::optional<std::string> ReadFileBytes(const std::wstring& path)
{
    try {
        // Opening at the end lets tellg report the size, or -1 when the file did not open. Binary
        // mode keeps line ends as they are, so that the size matches what read delivers.
        std::ifstream file(std::filesystem::path(path), std::ios::binary | std::ios::ate);
        const std::streamoff size = file.tellg();
        if (size < 0)
            return std::nullopt;

        std::string bytes(static_cast<std::size_t>(size), '\0');
        // An empty file passes both calls and gives an empty string, not nullopt.
        if (file.seekg(0) && file.read(bytes.data(), size))
            return bytes;
        return std::nullopt;
    } catch (const std::exception&) {
        // A path that cannot be represented, or a file too large for memory.
        return std::nullopt;
    }
}

FileText DecodeUtf8Text(std::string_view bytes)
{
    // This test must come first: the UTF-16 bytes 41 00 for "A" are valid UTF-8 too and would
    // decode with a stray null character.
    if (!LooksLikeUtf16(bytes)) {
        if (auto text = FromUtf8(bytes))
            return {.text = std::move(*text)};
    }
    return {.fault = DescribeNonUtf8(bytes)};
}

FileText ReadUtf8Text(const std::wstring& path)
{
    const auto bytes = ReadFileBytes(path);
    return bytes ? DecodeUtf8Text(*bytes) : FileText{.fault = std::wstring(kFileNotFound)};
}

std::wstring ReadUtf8File(const std::wstring& path)
{
    return ReadUtf8Text(path).text;
}

}  // namespace TeskLib
