#pragma once

#include "MFC/platform/Mirroring.h"

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's edit control. The rich edit understands the same messages.
class CEdit : public CWnd {
public:
    struct Selection {
        int start = 0;
        int end = 0;
    };

    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD exStyle = 0)
    {
        return CreateChild(WC_EDITW, {}, style, rect, parent, id, exStyle);
    }

    /// An edit that inherits its parent's mirroring either trades it for the opposite alignment and reading order or
    /// scrambles numbers and paths, depending on the system. This one has just the styles that it is given.
    bool CreateUnmirrored(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD exStyle)
    {
        const UnmirroredChildren unmirrored(parent);
        return Create(style, rect, parent, id, exStyle);
    }

    int GetTextLength() const { return static_cast<int>(Send(WM_GETTEXTLENGTH)); }

    Selection GetSel() const
    {
        Selection selection;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start), &selection.end);
        return selection;
    }
    /// An end of -1 is the end of the text.
    void SetSel(int start, int end) { Send(EM_SETSEL, start, end); }
    /// As typing does, so that it can be undone.
    void ReplaceSel(const std::wstring& text) { Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str())); }
    void ScrollCaret() { Send(EM_SCROLLCARET); }

    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    void SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }
    void LimitText(int length) { Send(EM_LIMITTEXT, length); }
    wchar_t GetPasswordChar() const { return static_cast<wchar_t>(Send(EM_GETPASSWORDCHAR)); }
    void SetPasswordChar(wchar_t mask) { Send(EM_SETPASSWORDCHAR, mask); }

    /// The rectangle that the text is laid out in.
    CRect GetRect() const
    {
        CRect rect;
        Send(EM_GETRECT, 0, &rect);
        return rect;
    }
    /// The left and the right margin together.
    int GetMarginsWidth() const
    {
        const LRESULT margins = Send(EM_GETMARGINS);
        return LOWORD(margins) + HIWORD(margins);
    }
    int GetLineCount() const { return static_cast<int>(Send(EM_GETLINECOUNT)); }
};

}  // namespace TeskLib::Platform
