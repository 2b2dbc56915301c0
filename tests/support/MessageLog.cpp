/*
 * Subclasses a window and appends each message to a list before passing it on unchanged.
 */
#include "support/MessageLog.h"

#include <algorithm>

namespace TeskLib::Testing {

MessageLog::MessageLog(WindowRef window) : window_(window)
{
    // The log's address is the subclass id, so several logs can watch one window, and it leads
    // Note back to its object.
    SetWindowSubclass(window_, Note, reinterpret_cast<UINT_PTR>(this), 0);
}

MessageLog::~MessageLog()
{
    RemoveWindowSubclass(window_, Note, reinterpret_cast<UINT_PTR>(this));
}

int MessageLog::Count(UINT message) const
{
    return static_cast<int>(std::ranges::count(messages_, message, &MSG::message));
}

LRESULT CALLBACK MessageLog::Note(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR log, DWORD_PTR)
{
    reinterpret_cast<MessageLog*>(log)->messages_.push_back({window, message, wParam, lParam});
    // A subclass has to be removed before its window is gone.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, Note, log);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace TeskLib::Testing
