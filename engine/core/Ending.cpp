#include "engine/core/Ending.h"

#include <atomic>

namespace engine::ending {
namespace {

// Constant-initialised and lock-free, so that a signal handler may set it.
std::atomic<bool> asked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void request() noexcept {
    asked.store(true);
}

bool requested() noexcept {
    return asked.load();
}

void resetForTests() noexcept {
    asked.store(false);
}

} // namespace engine::ending
