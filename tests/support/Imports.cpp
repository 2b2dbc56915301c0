/*
 * Walks the import table of a loaded module and swaps single entries in it. ForEachImport hands
 * out the slots that ReplaceImport can then overwrite.
 */
#include "support/Imports.h"

#include <utility>

namespace TeskLib::Testing {

namespace {

template <typename T>
T* At(HMODULE module, ULONG_PTR offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<ULONG_PTR>(module) + offset);
}

}  // namespace

void ForEachImport(HMODULE module, const std::function<void(ULONG_PTR&, std::string_view)>& visit)
{
    const auto& header = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew)->OptionalHeader;
    const DWORD imports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        auto* slot = At<ULONG_PTR>(module, library->FirstThunk);
        // Two parallel arrays: the loader has filled the slots with addresses, so the names must
        // come from the other one. Imports by ordinal are skipped, but the slot still advances.
        for (auto* name = At<ULONG_PTR>(module, library->OriginalFirstThunk); *name; ++name, ++slot) {
            if (!IMAGE_SNAP_BY_ORDINAL(*name))
                visit(*slot, At<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
        }
    }
}

ULONG_PTR ReplaceImport(ULONG_PTR& slot, ULONG_PTR function)
{
    DWORD protection = 0;
    // The table may lie in read-only memory, so the page is made writable for the exchange and
    // then restored.
    VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
    const ULONG_PTR original = std::exchange(slot, function);
    VirtualProtect(&slot, sizeof slot, protection, &protection);
    return original;
}

}  // namespace TeskLib::Testing
