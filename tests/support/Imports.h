#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace TeskLib::Testing {

/// Visits each function that the module imports by name, with the slot through which the module calls it.
void ForEachImport(HMODULE module, const std::function<void(ULONG_PTR& slot, std::string_view name)>& visit);

/// Puts another function into such a slot, and returns the one that was there.
ULONG_PTR ReplaceImport(ULONG_PTR& slot, ULONG_PTR function);

}  // namespace TeskLib::Testing
