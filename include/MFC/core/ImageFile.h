#pragma once

#include <TeskLib/Enums.h>

#include <optional>
#include <string>

namespace TeskLib {

/// The content of a picture file, for the operations that take a path in place of bytes.
struct ImageFile {
    /// Nothing when the file cannot be read.
    static std::optional<ImageFile> Read(const std::wstring& path);

    /// What the path's extension says.
    static ImageTypes TypeOf(const std::wstring& path);

    const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(bytes.data()); }
    int Size() const { return static_cast<int>(bytes.size()); }

    std::string bytes;
    ImageTypes type = ImageTypes::Unknown;  ///< As the extension says.
};

}  // namespace TeskLib
