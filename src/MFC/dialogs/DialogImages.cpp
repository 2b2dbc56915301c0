/*
 * Turns image files and encoded bytes into a dialog's custom cursor and its window icons. Both are
 * built by MakeIcon, and the object keeps the resulting handles while they are in use. An icon
 * that cannot be built leaves the present one in place.
 */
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

/// An icon, or a cursor when there is a hot spot. A picture with alpha is transparent by that, and needs no mask.
HICON MakeIcon(HBITMAP picture, std::optional<CPoint> hotSpot, HBITMAP mask = nullptr)
{
    const CPoint spot = hotSpot.value_or(CPoint());
    // The system requires a mask, so the picture stands in when there is none. CreateIconIndirect
    // copies both bitmaps, and the caller still owns its own.
    ICONINFO parts{!hotSpot, static_cast<DWORD>(spot.x), static_cast<DWORD>(spot.y), mask ? mask : picture, picture};
    return picture ? CreateIconIndirect(&parts) : nullptr;
}

HCURSOR MakeCursorFromFile(const std::wstring& path, ImageTypes type, CPoint hotSpot)
{
    if (type == ImageTypes::Ico || type == ImageTypes::Cur) {
        // Rebuilt from its parts, the cursor takes the caller's hot spot instead of the file's.
        const IconInfo parts(UniqueCursor(LoadCursorFromFileW(path.c_str())));
        return MakeIcon(parts.color, hotSpot, parts.mask);
    }
    const auto file = type == ImageTypes::Png ? ImageFile::Read(path) : std::nullopt;
    if (!file)
        return nullptr;
    return MakeIcon(CBitmap(TeskLibUtils::GetBitmap(file->Data(), file->Size(), type, kAnySize)), hotSpot);
}

}  // namespace

bool DialogImages::LoadCustomCursor(const std::wstring& path, CPoint hotSpot)
{
    const ImageTypes type = ImageFile::TypeOf(path);
    if (type == ImageTypes::Unknown)
        return false;
    if (path == cursorPath_)
        return true;

    cursor_.Reset(MakeCursorFromFile(path, type, hotSpot));
    // After a failure no path is remembered, so the next call for the same file tries again.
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
    // Otherwise a later call for the earlier path would return true and leave this cursor in
    // place.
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
    // The window gets the new icon before the move releases the old one, so it is not left with a
    // destroyed handle.
    window.Send(WM_SETICON, big ? ICON_BIG : ICON_SMALL, icon.Get());
    (big ? bigIcon_ : smallIcon_) = std::move(icon);
}

}  // namespace TeskLib
