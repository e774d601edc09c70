#pragma once
// Timed routines: C++20 coroutines that belong to a component and are resumed by the frame loop.
//
//     engine::Routine Blinker::blink() {
//         while (true) { toggle(); co_await engine::seconds(0.5f); }
//     }
//     startRoutine("blink", blink());
//
// `seconds(s)` waits s seconds of game time (a time scale of 0 holds it), `nextFrame()` one
// frame, `endOfFrame()` until the end of the current frame. A routine runs at once up to its first
// wait when started, and never resumes in the frame in which it suspended (except endOfFrame).
// Deactivating or destroying the owner's object stops its routines. Coroutine frames come from the
// scene graph's block pool, so starting routines during a race does not touch the general allocator
// once warm.
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class WaitKind : std::uint8_t { NONE, SECONDS, NEXT_FRAME, END_OF_FRAME };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::NONE;
        double resumeAt = 0;           // game time, for Seconds
        std::int64_t suspendFrame = 0; // frame in which it last suspended

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

  private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

struct SecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline SecondsAwaiter seconds(float s) {
    return {s};
}
inline NextFrameAwaiter nextFrame() {
    return {};
}
inline EndOfFrameAwaiter endOfFrame() {
    return {};
}

// Pool statistics, for benchmarks and tests of the no-allocation rule: what the block pool that holds
// the frames (and the scene graph, Pool.h) has taken from the system, and the frames alive.
struct RoutinePoolStats {
    std::size_t blocksFromSystem = 0;
    std::size_t blocksInUse = 0;
};
RoutinePoolStats routinePoolStats();

} // namespace engine
