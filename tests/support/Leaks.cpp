#include "support/Leaks.h"

#include "support/Imports.h"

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

// GetObjectType yields 0 for null and for handles that are not GDI objects, such as icons.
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
    // The checks below may change the last error, which the caller must find as the original left
    // it.
    const DWORD error = GetLastError();
    const std::lock_guard lock(watch.mutex);
    if (!kWatched[index].starts_with("Delete")) {
        // A failed call, or an icon from LoadImageW or CopyImage, is not noted.
        if (Exists(result))
            watch.creators[result] = kWatched[index];
    } else if (!Exists(first)) {
        // Forgotten only once it is really gone: after a delete that failed, the entry stays.
        watch.creators.erase(first);
    }
    SetLastError(error);
    return result;
}

template <size_t... index>
auto StandIns(std::index_sequence<index...>)
{
    using A = void*;  // As many as CreateFontW takes.
    // With StandIn's own first parameter, these thirteen make fourteen.
    return std::array{reinterpret_cast<ULONG_PTR>(&StandIn<index, A, A, A, A, A, A, A, A, A, A, A, A, A>)...};
}

void Redirect(ULONG_PTR& importSlot, std::string_view name)
{
    static const auto standIns = StandIns(std::make_index_sequence<kWatched.size()>());
    const size_t index = std::ranges::find(kWatched, name) - kWatched.begin();
    if (index == kWatched.size() || importSlot == standIns[index])
        return;
    TheWatch().originals[index] = ReplaceImport(importSlot, standIns[index]);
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

// An action that leaves two objects behind on each run yields 20.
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
    // What survived an earlier watch is not reported again.
    TheWatch().creators.clear();
    ForEachImport(GetModuleHandleW(nullptr), Redirect);
    if (const HMODULE library = GetModuleHandleW(L"TeskLib.dll"))
        ForEachImport(library, Redirect);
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
