#pragma once
// Services: one per platform area (physics, rendering, interface, audio, input, and the package
// stand-ins), owned by the runtime. engine/core knows none of them by type; each area defines its
// service class, and the runtime makes it on first use:
//
//     auto& world = engine::Runtime::current().service<engine::PhysicsWorld>();
//
// A service takes part in the frame by overriding the step hooks it needs; the runtime calls each
// hook at its place in the frame (engine/core/Runtime.h has the order) for every service, in the
// order the services were made. A component joins a service the way a collider joins physics: it
// adds itself in onEnable and removes itself in onDisable, and the service keeps its members in
// that order (Members<T> below).
#include <cstddef>
#include <vector>

namespace engine {

class Service {
  public:
    virtual ~Service() = default;

    // Frame steps, in the order they run within a frame.
    virtual void pollInput() {}  // 1: read devices and scripts
    virtual void contacts() {}   // 4: physics contacts
    virtual void tweens() {}     // 7: tweens
    virtual void render() {}     // 8: draw the 3D view, then the interface
    virtual void endOfFrame() {} // 9: after deferred destruction and scene switches (screen captures)
    // After the active scene was unloaded and before the next one is built.
    virtual void sceneUnloaded() {}
    // When the runtime shuts down, before the services are destroyed (objects are gone by then).
    virtual void shutdown() {}
};

// Members of a service in registration order. add() appends; remove() leaves a hole that compact()
// closes (the service calls it at a point of the frame where no walk is under way), so removing
// during a walk is safe and a steady frame allocates nothing once the list has grown.
template <class T> class Members {
  public:
    void add(T& member) {
        for (T* m : _list)
            if (m == &member) return;
        _list.push_back(&member);
    }
    void remove(T& member) {
        for (T*& m : _list)
            if (m == &member) {
                m = nullptr;
                _holes = true;
                return;
            }
    }
    bool contains(const T& member) const {
        for (T* m : _list)
            if (m == &member) return true;
        return false;
    }
    // Calls f(T&) for every member, in order; members added during the walk are seen, removed ones
    // are skipped.
    template <class F> void forEach(F&& f) {
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (T* m = _list[i]) f(*m);
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (T* m : _list)
            if (m) ++n;
        return n;
    }
    bool empty() const { return size() == 0; }
    // Members and the holes left by removals: at least size(), known without a walk.
    std::size_t slots() const { return _list.size(); }
    void compact() {
        if (!_holes) return;
        std::erase(_list, nullptr);
        _holes = false;
    }
    void clear() {
        _list.clear();
        _holes = false;
    }

  private:
    std::vector<T*> _list;
    bool _holes = false;
};

} // namespace engine
