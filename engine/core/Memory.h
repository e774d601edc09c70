#pragma once
// The process's memory as the system sees it.
namespace engine::memory {

// Hands the pages of memory freed so far back to the system. The C library keeps freed memory for
// later allocations; after a burst of work that made and dropped a lot (the start-up, making a
// music track) the process would otherwise stay as large as at the burst's peak. Costs a walk over
// the free lists: call it after such bursts, not per frame.
void returnFreePages();

} // namespace engine::memory
