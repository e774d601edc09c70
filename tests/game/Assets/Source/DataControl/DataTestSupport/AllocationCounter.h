#pragma once
// Counts heap allocations in this test program, so a test can check that a per-frame path
// allocates nothing. The program's global operator new is already replaced by another test (and
// there may be only one), so this counts one level lower: calls of malloc, which that operator new
// and the standard library use. Address-sanitizer builds own malloc themselves; there the count is
// not available and the checks skip.
#include <cstddef>

namespace data_test {

bool allocationsCounted();
std::size_t allocationCount();

// Counts the allocations made while it is alive.
class AllocationScope {
  public:
    AllocationScope() : _start(allocationCount()) {}
    std::size_t allocations() const { return allocationCount() - _start; }

  private:
    std::size_t _start;
};

} // namespace data_test
