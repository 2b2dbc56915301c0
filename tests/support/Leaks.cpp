#include "support/Leaks.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

namespace TeskLib::Testing {

namespace {

// clang-format off
constexpr auto kWatched = std::to_array<std::string_view>({
    "DeleteObject", "DeleteDC",
    "CreateBitmap", "CreateBitmapIndirect", "CreateCompatibleBitmap", "CreateDIBitmap", "CreateDIBSection",
    "CopyImage", "LoadBitmapW", "LoadImageW",
    "CreateBrushIndirect", "CreateHatchBrush", "CreatePatternBrush", "CreateSolidBrush",
    "CreatePen", "CreatePenIndirect", "ExtCreatePen",
    "CreateFontIndirectW", "CreateFontW",
    "CreateEllipticRgn", "CreatePolygonRgn", "CreateRectRgn", "CreateRectRgnIndirect", "CreateRoundRectRgn",
    "ExtCreateRegion",
    "CreateCompatibleDC", "CreateDCW",
});
// clang-format on

struct Watch {
    std::mutex mutex;
    std::array<ULONG_PTR, kWatched.size()> originals{};
    std::map<HGDIOBJ, std::string_view> creators;
};

/// Never destroyed: the library deletes its last objects after this program's statics are gone.
Watch& TheWatch()
{
    static Watch& watch = *std::make_unique<Watch>().release();
    return watch;
}

bool Exists(HGDIOBJ object)
{
    return GetObjectType(object) != 0;
}

/// On x64 a function ignores arguments beyond its own, so one shape of stand-in serves for all.
template <size_t index, typename... Rest>
HGDIOBJ WINAPI StandIn(void* first, Rest... rest)
{
    Watch& watch = TheWatch();
    const HGDIOBJ result = reinterpret_cast<HGDIOBJ(WINAPI*)(void*, Rest...)>(watch.originals[index])(first, rest...);
    const DWORD error = GetLastError();
    const std::lock_guard lock(watch.mutex);
    if (!kWatched[index].starts_with("Delete")) {
        if (Exists(result))
            watch.creators[result] = kWatched[index];
    } else if (!Exists(first)) {
        watch.creators.erase(first);
    }
    SetLastError(error);
    return result;
}

template <size_t... index>
auto StandIns(std::index_sequence<index...>)
{
    using A = void*;  // As many as CreateFontW takes.
    return std::array{reinterpret_cast<ULONG_PTR>(&StandIn<index, A, A, A, A, A, A, A, A, A, A, A, A, A>)...};
}

void Redirect(ULONG_PTR& importSlot, std::string_view name)
{
    static const auto standIns = StandIns(std::make_index_sequence<kWatched.size()>());
    const size_t index = std::ranges::find(kWatched, name) - kWatched.begin();
    if (index == kWatched.size() || importSlot == standIns[index])
        return;
    DWORD protection = 0;
    VirtualProtect(&importSlot, sizeof importSlot, PAGE_READWRITE, &protection);
    TheWatch().originals[index] = std::exchange(importSlot, standIns[index]);
    VirtualProtect(&importSlot, sizeof importSlot, protection, &protection);
}

template <typename T>
T* At(HMODULE module, ULONG_PTR offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<ULONG_PTR>(module) + offset);
}

void RedirectImports(HMODULE module)
{
    const auto& header = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew)->OptionalHeader;
    const DWORD imports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        auto* slot = At<ULONG_PTR>(module, library->FirstThunk);
        for (auto* name = At<ULONG_PTR>(module, library->OriginalFirstThunk); *name; ++name, ++slot) {
            if (!IMAGE_SNAP_BY_ORDINAL(*name))
                Redirect(*slot, At<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
        }
    }
}

}  // namespace

int CountGdiObjects()
{
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);

    // Wine keeps no count, but it takes the low word of a handle for the handle.
    int count = 0;
    for (ULONG_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += Exists(reinterpret_cast<HGDIOBJ>(handle));
    return count;
}

int GdiGrowth(const std::function<void()>& action)
{
    action();
    const int before = CountGdiObjects();
    for (int run = 0; run < 10; ++run)
        action();
    return CountGdiObjects() - before;
}

void WatchGdiObjects()
{
    TheWatch().creators.clear();
    RedirectImports(GetModuleHandleW(nullptr));
    if (const HMODULE library = GetModuleHandleW(L"TeskLib.dll"))
        RedirectImports(library);
}

std::vector<std::string> SurvivingGdiObjects()
{
    const std::lock_guard lock(TheWatch().mutex);
    std::vector<std::string> survivors;
    for (const auto& [object, creator] : TheWatch().creators) {
        if (Exists(object))
            survivors.emplace_back(creator);
    }
    return survivors;
}

}  // namespace TeskLib::Testing
