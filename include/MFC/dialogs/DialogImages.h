#pragma once

#include "MFC/Platform.h"

#include <TeskLib/Enums.h>
#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib {

/// The custom cursor and the icons that a dialog has made. A window only borrows them.
class DialogImages {
public:
    bool LoadCustomCursor(const std::wstring& path, CPoint hotSpot);
    bool LoadCustomCursor(const unsigned char* data, int size, CPoint hotSpot, ImageTypes type);
    HCURSOR CustomCursor() const { return cursor_; }

    void SetIcon(CWnd& window, const std::wstring& path, bool big);
    void SetIcon(CWnd& window, const unsigned char* data, int size, ImageTypes type, bool big);

private:
    UniqueCursor cursor_;
    std::wstring cursorPath_;
    UniqueIcon smallIcon_;
    UniqueIcon bigIcon_;
};

}  // namespace TeskLib
