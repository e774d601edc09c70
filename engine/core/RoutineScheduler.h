#pragma once
// Keeps the running timed routines and resumes them at their moments of the frame.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
  public:
    // Room for this many routines at once is made when the runtime starts, so that a burst of them
    // in a running scene (every traffic car on the road crashing in one frame starts three each)
    // does not grow the list; beyond it the list grows and keeps its new size.
    static constexpr std::size_t initialRoom = 256;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    std::uint64_t start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    void stop(const Component& owner, std::uint64_t id);
    void stopAll(const Component& owner);
    void stopEverything();

    // Frame steps 6 and 9.
    void resumeDue();
    void resumeEndOfFrame();
    std::size_t running() const;
    std::size_t runningFor(const Component& owner) const;

  private:
    struct Entry {
        Routine::Handle handle;
        Handle<Component> owner;
        const Component* ownerAddress;
        std::string name;
        std::uint64_t id;
        bool executing = false;
        bool cancelled = false;
    };
    void resume(std::size_t index);
    void cancel(Entry& e);
    void compact();

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _passDepth = 0;
};

} // namespace engine
