#pragma once

namespace TeskLib::Testing {

/// The bytes in use on all heaps of the process, as the heaps count them. The benchmark measures with it too.
double HeapInUse();

}  // namespace TeskLib::Testing
