#include "MFC/dialogs/DialogImages.h"

#include "MFC/core/ImageFile.h"
#include "MFC/platform/IconInfo.h"
#include "core/Dpi.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Gdi.h>

namespace TeskLib {
namespace {

constexpr int kSmallIconSize = 16;
constexpr int kBigIconSize = 32;
constexpr int kAnySize = -1;

ImageTypes TypeOfFile(const std::wstring& path)
{
    return TeskLibUtils::WstrToImageType(path.substr(path.rfind(L'.') + 1));
}

CBitmap DecodeFile(const std::wstring& path)
{
    const auto file = ImageFile::Read(path);
    return file ? CBitmap(TeskLibUtils::GetBitmap(file->Data(), file->Size(), file->type, kAnySize)) : CBitmap();
}

CBitmap ColorBitmapOfCursorFile(const std::wstring& path)
{
    const UniqueCursor cursor(LoadCursorFromFileW(path.c_str()));
    return IconInfo(cursor).color;
}

/// An icon, or a cursor when there is a hot spot. The bitmap's alpha makes it transparent, so any mask will do.
HICON MakeIcon(HBITMAP bitmap, std::optional<CPoint> hotSpot)
{
    const CPoint spot = hotSpot.value_or(CPoint());
    ICONINFO parts{!hotSpot, static_cast<DWORD>(spot.x), static_cast<DWORD>(spot.y), bitmap, bitmap};
    return bitmap ? CreateIconIndirect(&parts) : nullptr;
}

}  // namespace

bool DialogImages::LoadCustomCursor(const std::wstring& path, CPoint hotSpot)
{
    const ImageTypes type = TypeOfFile(path);
    if (type == ImageTypes::Unknown)
        return false;
    if (path == cursorPath_)
        return true;

    CBitmap bitmap;
    if (type == ImageTypes::Ico || type == ImageTypes::Cur)
        bitmap = ColorBitmapOfCursorFile(path);
    else if (type == ImageTypes::Png)
        bitmap = DecodeFile(path);

    cursor_.Reset(MakeIcon(bitmap, hotSpot));
    cursorPath_ = cursor_ ? path : std::wstring();
    return cursor_ != nullptr;
}

bool DialogImages::LoadCustomCursor(const unsigned char* data, int size, CPoint hotSpot, ImageTypes type)
{
    if (type != ImageTypes::Png || !data || size < 1)
        return false;
    const CBitmap bitmap(TeskLibUtils::GetBitmap(data, size, type, kAnySize));
    if (!bitmap)
        return false;

    cursor_.Reset(MakeIcon(bitmap, hotSpot));
    cursorPath_.clear();
    return cursor_ != nullptr;
}

void DialogImages::SetIcon(CWnd& window, const std::wstring& path, bool big)
{
    if (const auto file = ImageFile::Read(path))
        SetIcon(window, file->Data(), file->Size(), file->type, big);
}

void DialogImages::SetIcon(CWnd& window, const unsigned char* data, int size, ImageTypes type, bool big)
{
    const CBitmap bitmap(TeskLibUtils::GetBitmap(data, size, type, Scaled(big ? kBigIconSize : kSmallIconSize)));
    UniqueIcon icon(MakeIcon(bitmap, std::nullopt));
    if (!icon)
        return;
    window.Send(WM_SETICON, big ? ICON_BIG : ICON_SMALL, icon.Get());
    (big ? bigIcon_ : smallIcon_) = std::move(icon);
}

}  // namespace TeskLib
