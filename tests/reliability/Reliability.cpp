/*
 * Measures and drives a process under test: counts its heap blocks and the thread's windows,
 * validates its heaps, and acts with mouse and keys. The counts include whatever else lives there,
 * so a leak shows only as the difference between two counts. OpenNoAddresses works only for calls
 * made after it.
 */
#include "reliability/Reliability.h"

#include "support/Imports.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace TeskLib::Testing {

namespace {

std::vector<HANDLE> Heaps()
{
    // The first call has no room to fill and only returns the number of heaps, which sizes the
    // vector for the second.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    return heaps;
}

HINSTANCE WINAPI OpenNothing(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT)
{
    return nullptr;
}

bool IsCoveredByPopup(HWND window)
{
    GUITHREADINFO thread{sizeof thread};
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    // IsWindowEnabled is false for a destroyed window too, so without IsWindow one would count as
    // covered for ever.
    return thread.hwndCapture || (thread.flags & GUI_INMENUMODE) || (IsWindow(window) && !IsWindowEnabled(window));
}

}  // namespace

int Setting(const char* name, int byDefault)
{
    const char* const value = std::getenv(name);
    return value ? std::atoi(value) : byDefault;
}

void Announce(const std::string& step)
{
    std::puts(step.c_str());
    std::fflush(stdout);
}

HeapBlocks CountHeapBlocks()
{
    HeapBlocks blocks;
    for (const HANDLE heap : Heaps()) {
        int& count = heap == reinterpret_cast<HANDLE>(_get_heap_handle()) ? blocks.runtime : blocks.system;
        HeapLock(heap);
        // A zeroed entry starts the walk at the heap's beginning, and the lock keeps other threads
        // from changing the heap between steps.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return blocks;
}

bool HeapsAreIntact()
{
    return std::ranges::all_of(Heaps(), [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}

int CountWindows()
{
    std::vector<HWND> windows = TopLevelWindows();
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            windows.push_back(window);
    }
    size_t count = windows.size();
    for (const HWND window : windows)
        count += ChildrenOf(window).size();
    return static_cast<int>(count);
}

void OpenNoAddresses()
{
    ForEachImport(GetModuleHandleW(L"TeskLib.dll"), [](ULONG_PTR& slot, std::string_view name) {
        if (name == "ShellExecuteW")
            ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&OpenNothing));
    });
}

void DragSlowly(Spot from, Spot to)
{
    constexpr ULONGLONG kRestMilliseconds = 220;
    MouseDown(from);
    for (const ULONGLONG end = GetTickCount64() + kRestMilliseconds; GetTickCount64() < end;)
        Settle();
    const CSize way = to.screen - from.screen;
    // Multiplying first makes the last step end exactly on the target: 80 pixels give 26, 53 and
    // 80, while 80 / 3 * 3 would stop at 78.
    for (int third = 1; third <= 3; ++third)
        MoveMouse(from.Moved(way.cx * third / 3, way.cy * third / 3));
    MouseUp();
}

void DismissPopups(HWND window)
{
    // Bounds the loop, in case a popup ignores Escape.
    constexpr int kDeepestNesting = 8;
    for (int level = 0; level < kDeepestNesting && IsCoveredByPopup(window); ++level) {
        // A click beside a modal dialog may have left the keyboard with nobody.
        if (const HWND popup = GetLastActivePopup(window); IsWindow(popup) && !GetCapture())
            SetForegroundWindow(popup);
        Press(VK_ESCAPE);
    }
}

}  // namespace TeskLib::Testing
