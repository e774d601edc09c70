#pragma once
// Counts heap allocations made through operator new in the benchmark program (BenchAllocations.cpp
// replaces it), so benchmarks of per-frame paths can report their allocations per iteration.
#include <cstddef>

namespace bench_support {
std::size_t allocationCount();
}
