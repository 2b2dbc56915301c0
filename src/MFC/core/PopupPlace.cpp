#include "MFC/core/PopupPlace.h"

#include "MFC/Platform.h"

#include <TeskLib/ContextMenu.h>

namespace TeskLib {

std::optional<CRect> FindCaret(HWND window)
{
    GUITHREADINFO thread{.cbSize = sizeof(GUITHREADINFO)};
    CPoint caret;
    if (!::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) || !::GetCaretPos(&caret))
        return std::nullopt;
    if (thread.hwndCaret != window && !::IsChild(window, thread.hwndCaret))
        return std::nullopt;
    ::ClientToScreen(thread.hwndCaret, &caret);
    return CRect(caret, CSize(thread.rcCaret.right - thread.rcCaret.left, thread.rcCaret.bottom - thread.rcCaret.top));
}

void ShowContextMenu(ContextMenu& menu, HWND window, CPoint requested)
{
    if (requested != CPoint(-1, -1)) {
        menu.Show(true);
        return;
    }
    CPoint at;
    if (const auto caret = FindCaret(window))
        at = CPoint(caret->left, caret->bottom);
    else
        ::ClientToScreen(window, &at);
    menu.Show(at.x, at.y);
}

}  // namespace TeskLib
