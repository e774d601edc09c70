#pragma once
// The program is ending (a signal asked it to): work that no one will see or hear can be dropped.
// (The end of a runtime stops its own clip workers; see ClipLibrary.) Set once, from any thread or a signal
// handler; read anywhere.
namespace engine::ending {

// Safe to call from a signal handler.
void request() noexcept;
bool requested() noexcept;
// Back to "not ending" (tests only).
void resetForTests() noexcept;

} // namespace engine::ending
