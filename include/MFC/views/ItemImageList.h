#pragma once

#include "MFC/Platform.h"

#include <TeskLib/Enums.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Image.h>
#include <TeskLib/platform/ImageList.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace TeskLib {

/// The pictures of a list's or a tree's items. They are all of one size, and each is stored once.
class ItemImageList {
public:
    /// A square in the control's background colour, which is always there.
    static constexpr int kBlank = 0;

    /// size is in logical pixels.
    ItemImageList(int size, BitmapType depth, COLORREF fill);

    /// For the control, which must not destroy it.
    CImageList& Images() { return images_; }

    /// The picture's index: that of an earlier one with the same bytes and size, kBlank when the bytes cannot be
    /// decoded, -1 when the image list refuses it.
    int AddPicture(const unsigned char* bytes, int length, ImageTypes type, int size, CWnd* window, std::wstring name,
                   bool mirror);

    /// The name that a picture was first added with; empty for any other index.
    std::wstring NameOf(int index) const;

    /// Leaves only the blank image.
    void ClearPictures();

    /// Also the background of the pictures that could not keep their transparency.
    void RecolourBlank(COLORREF color);

private:
    int Add(const CBitmap& picture);
    CBitmap MakeBlank() const;
    CBitmap Decode(const unsigned char* bytes, int length, ImageTypes type, CWnd* window, bool mirror) const;

    CImageList images_;
    BitmapType depth_;
    COLORREF fill_;
    std::map<int, std::unordered_map<std::string, int>> indexBySizeAndBytes_;
    std::unordered_map<int, std::wstring> names_;
    std::map<int, Pixels> unflattened_;  ///< The originals of the images that have the background mixed in.
};

/// The shell's small icon of a file or folder, as a BMP file.
struct ShellIcon {
    /// Nothing when the path does not exist or has no icon.
    static std::optional<ShellIcon> Of(const std::wstring& path);

    std::vector<unsigned char> bmp;
    int height = 0;
};

}  // namespace TeskLib
