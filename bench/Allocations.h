#pragma once
#include <cstddef>

// Heap use of the benchmark process. The benchmark binary replaces the global operator
// new and delete with counting ones (every std::string, vector, map and JSON node goes
// through them), so the peak of bytes alive during one operation is known exactly rather
// than guessed from the resident size, which freed memory kept by the allocator blurs.
namespace Allocations {

// Bytes alive now.
std::size_t Live();
// Starts a new peak at the bytes alive now.
void ResetPeak();
// The most bytes alive since the last ResetPeak.
std::size_t Peak();

}  // namespace Allocations
