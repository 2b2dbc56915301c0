#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/ComPtr.h>

#include <string>
#include <vector>

struct IAutoComplete;

namespace TeskLib {

/// The shell's drop-down of suggestions, from a fixed list. When the shell refuses, there are simply none.
class AutoCompleteSource {
public:
    AutoCompleteSource(HWND edit, std::vector<std::wstring> suggestions);
    ~AutoCompleteSource();

    /// Moves the suggestions to another window.
    void AttachTo(HWND edit);
    void Enable(bool enable);

private:
    void Detach();

    ComScope com_;
    std::vector<std::wstring> suggestions_;
    bool enabled_ = true;
    CComPtr<IAutoComplete> completer_;
};

}  // namespace TeskLib
