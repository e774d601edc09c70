#pragma once
// Counts heap allocations made through operator new, so a test can check that a per-frame path
// allocates nothing. The test programs replace the global operator new for this (support/
// AllocationCounter.cpp); it works in sanitizer builds too.
#include <cstddef>

namespace testing_support {

std::size_t allocationCount();

// Counts the allocations made while it is alive.
class AllocationScope {
  public:
    AllocationScope() : _start(allocationCount()) {}
    std::size_t allocations() const { return allocationCount() - _start; }

  private:
    std::size_t _start;
};

} // namespace testing_support
