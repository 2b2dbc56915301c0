#include "Fuzz.h"

#include "translation/Md5.h"
#include "translation/Protection.h"

using namespace TeskLib;

void Fuzz(std::string_view bytes)
{
    constexpr std::string_view kKey = "a key";
    DecodeProtectedFile(bytes, kKey);

    // No mutation finds a digest, so the input is also given its right one.
    std::string file = Rc4(bytes, kKey);
    const auto digest = Md5(file);
    file.append(digest.begin(), digest.end());
    const std::wstring text = DecodeProtectedFile(file, kKey);
    Require(text.empty() || bytes.ends_with(ToUtf8(text)));
}
