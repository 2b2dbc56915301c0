#include "MFC/core/ImageFile.h"

#include "core/Files.h"

#include <TeskLib/TeskLibUtils.h>

#include <utility>

namespace TeskLib {

std::optional<ImageFile> ImageFile::Read(const std::wstring& path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes || !std::in_range<int>(bytes->size()))
        return std::nullopt;
    return ImageFile{std::move(*bytes), TypeOf(path)};
}

ImageTypes ImageFile::TypeOf(const std::wstring& path)
{
    return TeskLibUtils::WstrToImageType(path.substr(path.rfind(L'.') + 1));
}

}  // namespace TeskLib
