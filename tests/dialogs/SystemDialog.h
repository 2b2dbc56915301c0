#pragma once

#include "support/WindowTest.h"

#include <stdexcept>

namespace TeskLib::Testing {

/// Waits until a dialog of the system other than `behind` is in front, and returns it.
inline HWND AwaitSystemDialog(HWND behind = nullptr)
{
    HWND dialog = nullptr;
    if (!WaitFor([&] { return (dialog = FindPopup(L"#32770")) && dialog != behind; }))
        throw std::runtime_error("No dialog appeared.");
    Settle();
    return dialog;
}

/// The first visible control with this text, mnemonics aside; null when there is none.
inline HWND ControlLabelled(HWND dialog, std::wstring_view label)
{
    for (const HWND control : ChildrenOf(dialog)) {
        std::wstring text = TextOf(control);
        std::erase(text, L'&');
        if (text == label && IsWindowVisible(control))
            return control;
    }
    return nullptr;
}

}  // namespace TeskLib::Testing
