#pragma once

#include <functional>
#include <string>
#include <vector>

namespace TeskLib::Testing {

/// All GDI objects of the process, with those that the system makes and keeps for itself.
int CountGdiObjects();

/// By how many GDI objects the process grows when action runs ten more times, after a first run has filled the caches.
/// This also sees what WatchGdiObjects cannot: the bitmaps inside icons and image lists, and those that GDI+ hands out.
int GdiGrowth(const std::function<void()>& action);

/// From now on, notes each GDI object that the library or the test creates. A mere count would not do: the system
/// fills caches of its own whenever something is drawn for the first time.
void WatchGdiObjects();

/// For each watched object that still exists, the function that created it.
std::vector<std::string> SurvivingGdiObjects();

}  // namespace TeskLib::Testing
