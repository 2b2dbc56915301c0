#pragma once

#include "support/Window.h"

#include <vector>

namespace TeskLib::Testing {

/// Notes the messages that a window receives while the log lives.
class MessageLog {
public:
    explicit MessageLog(WindowRef window);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    /// In order of arrival. What their parameters pointed to is gone.
    const std::vector<MSG>& Messages() const { return messages_; }
    int Count(UINT message) const;
    void Clear() { messages_.clear(); }

private:
    static LRESULT CALLBACK Note(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR log, DWORD_PTR);

    HWND window_;
    std::vector<MSG> messages_;
};

}  // namespace TeskLib::Testing
