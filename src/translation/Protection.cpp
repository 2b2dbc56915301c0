#include "translation/Protection.h"

#include "core/Utf.h"
#include "translation/Md5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace TeskLib {

std::string Rc4(std::string_view bytes, std::string_view key)
{
    std::array<std::uint8_t, 256> box{};
    std::iota(box.begin(), box.end(), std::uint8_t{0});
    for (std::size_t i = 0, j = 0; i < box.size(); ++i) {
        j = (j + box[i] + static_cast<std::uint8_t>(key[i % key.size()])) % box.size();
        std::swap(box[i], box[j]);
    }

    std::string result(bytes);
    std::size_t i = 0;
    std::size_t j = 0;
    for (char& byte : result) {
        i = (i + 1) % box.size();
        j = (j + box[i]) % box.size();
        std::swap(box[i], box[j]);
        byte = static_cast<char>(byte ^ box[(box[i] + box[j]) % box.size()]);
    }
    return result;
}

FileText DecodeProtectedText(std::string_view file, std::string_view key)
{
    const std::string_view body = file.substr(0, file.size() - std::min(file.size(), kMd5Size));
    if (file.size() <= kMd5Size || Md5(body) != file.substr(body.size()))
        return {.fault = L"not protected or damaged"};

    return DecodeUtf8Text(Rc4(body, key));
}

std::wstring DecodeProtectedFile(std::string_view file, std::string_view key)
{
    return DecodeProtectedText(file, key).text;
}

}  // namespace TeskLib
