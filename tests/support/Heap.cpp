/*
 * Adds up the data and overhead of the busy blocks on up to 64 process heaps, locking each heap
 * while it is walked so that other threads cannot change it.
 */
#include "support/Heap.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace TeskLib::Testing {

double HeapInUse()
{
    std::array<HANDLE, 64> heaps{};
    const DWORD count = std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    double bytes = 0;
    for (DWORD index = 0; index < count; ++index) {
        HeapLock(heaps[index]);
        // A zeroed entry makes HeapWalk start at the first block.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[index], &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(heaps[index]);
    }
    return bytes;
}

}  // namespace TeskLib::Testing
