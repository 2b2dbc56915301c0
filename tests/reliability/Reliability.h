#pragma once

#include "support/WindowTest.h"

#include <string>

namespace TeskLib::Testing {

/// The number in an environment variable, with which a run is made longer than it is by default.
int Setting(const char* name, int byDefault);

/// Says what comes next, at once, since a crash would take it along.
void Announce(const std::string& step);

struct HeapBlocks {
    int runtime = 0;  ///< Those of new and malloc, in the library and in its host.
    int system = 0;   ///< Those on all the other heaps of the process: controls, image lists, GDI+.
};
HeapBlocks CountHeapBlocks();
/// False after a write to freed memory, or beyond a block.
bool HeapsAreIntact();

/// The thread's windows, with their descendants and the message-only ones.
int CountWindows();

/// From now on the library's requests to open an address do nothing.
void OpenNoAddresses();

/// A drag that rests after the press, as a tree view asks before it lets an item be dragged.
void DragSlowly(Spot from, Spot to);

/// For a user in Drive: leaves every menu, list, calendar and modal dialog that is open over the window.
void DismissPopups(HWND window);

}  // namespace TeskLib::Testing
