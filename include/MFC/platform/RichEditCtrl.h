#pragma once

#include "MFC/platform/Edit.h"

#include <richedit.h>

namespace TeskLib::Platform {

/// The system's rich edit control. Its positions count a line break as one character.
class CRichEditCtrl : public CEdit {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        // It stays loaded: its window class must outlive every such window, and it cannot be freed while we unload.
        static const HMODULE library = LoadLibraryExW(L"riched20.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return library && CreateChild(RICHEDIT_CLASSW, {}, style, rect, parent, id);
    }

    int GetCharacterCount() const
    {
        constexpr UINT kUtf16 = 1200;
        const GETTEXTLENGTHEX request{GTL_NUMCHARS | GTL_PRECISE, kUtf16};
        return static_cast<int>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request)));
    }

    DWORD GetEventMask() const { return static_cast<DWORD>(Send(EM_GETEVENTMASK)); }
    void SetEventMask(DWORD mask) { Send(EM_SETEVENTMASK, 0, mask); }

    CHARFORMATW GetSelectionCharFormat() const
    {
        CHARFORMATW format{sizeof format};
        Send(EM_GETCHARFORMAT, SCF_SELECTION, &format);
        return format;
    }
    /// Format is CHARFORMATW or CHARFORMAT2W.
    template <typename Format>
    void SetCharFormat(WPARAM scope, Format format)
    {
        format.cbSize = sizeof format;
        Send(EM_SETCHARFORMAT, scope, &format);
    }
};

}  // namespace TeskLib::Platform
