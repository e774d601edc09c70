#pragma once
// The class-wide names of the game's design (`RaceMaster::instance`, `GameDataContainer::instance`,
// `GameManager::Instance()`) with the lifetime of what made them. Each is a static key object with
// nothing to change in it; what it names lives in a slot of the current runtime (engine/core/Slots.h):
//
// - SceneInstance<T>: a scene's single instance, a handle in the slots of the scene its object is
//   in. It ends with that scene (a kept object's registration moves with it to the kept objects'
//   table), and reads as empty once its object is destroyed. Reading looks in the active scene,
//   then among the kept objects; there is one registration at a time.
// - RunInstance<T>: a pointer in the runtime's run-wide slots (the data containers' `instance`):
//   it survives scene changes and ends with the runtime.
// - RunWide<T>: a value in the run-wide slots, made on first use in each runtime (the game state).
// - ProcessWide<T>: a value in the slots of the outermost runtime, which holds the process-wide
//   services (Runtime.h): what the process as a whole was asked or will report (the command line's
//   choices for the race, the count of failed saves), shared by runtimes made inside it.
//
// With no runtime, instances read as empty and storing one is refused with an error line. Main
// thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Slots.h"

#include <type_traits>

namespace Assets::Source::Utilities {

namespace detail {
inline void refuseWithoutRuntime(const char* what) {
    engine::Log::error(std::string(what) + " needs a running engine (an engine::Runtime); ignored");
}
} // namespace detail

// T may be incomplete where the static is declared (inside T itself).
template <class T> class SceneInstance {
  public:
    SceneInstance() = default;
    SceneInstance(const SceneInstance&) = delete;

    T* get() const {
        engine::Runtime* r = engine::Runtime::currentOrNull();
        if (!r) return nullptr;
        if (const engine::Handle<T>* h = r->activeScene().slots().find(_key))
            if (T* registered = h->get()) return registered;
        if (const engine::Handle<T>* h = r->keptObjects().slots().find(_key)) return h->get();
        return nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator engine::Handle<T>() const { return engine::Handle<T>(get()); }
    bool operator==(const T* other) const { return get() == other; }

    // Registers `newcomer` in the slots of its scene, in place of any registration; nullptr
    // clears the registration.
    SceneInstance& operator=(T* newcomer) {
        static_assert(std::is_base_of_v<engine::Component, T>, "scene instances are components");
        engine::Scene* home = newcomer && newcomer->gameObject() ? newcomer->gameObject()->scene() : nullptr;
        engine::Runtime* r = home ? home->runtime() : engine::Runtime::currentOrNull();
        if (!r) {
            if (newcomer) detail::refuseWithoutRuntime("Registering a single instance");
            return *this;
        }
        r->activeScene().slots().erase(_key);
        r->keptObjects().slots().erase(_key);
        if (newcomer) (home ? *home : r->activeScene()).slots().get(_key) = engine::Handle<T>(newcomer);
        return *this;
    }
    SceneInstance& operator=(const engine::Handle<T>& handle) { return *this = handle.get(); }
    SceneInstance& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

  private:
    const engine::SlotKey<engine::Handle<T>> _key;
};

template <class T> class RunInstance {
  public:
    RunInstance() = default;
    RunInstance(const RunInstance&) = delete;

    T* get() const {
        engine::Runtime* r = engine::Runtime::currentOrNull();
        if (!r) return nullptr;
        T* const* p = r->slots().find(_key);
        return p ? *p : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // Stores `value` in the current runtime, for the rest of its life or the next store.
    RunInstance& operator=(T* value) {
        if (engine::Runtime* r = engine::Runtime::currentOrNull())
            r->slots().get(_key) = value;
        else if (value)
            detail::refuseWithoutRuntime("Publishing a run-wide instance");
        return *this;
    }
    RunInstance& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

  private:
    const engine::SlotKey<T*> _key;
};

// A value of the current runtime, value-initialised on first use; a runtime must exist.
template <class T> class RunWide {
  public:
    RunWide() = default;
    RunWide(const RunWide&) = delete;

    T& get() const { return engine::Runtime::current().slots().get(_key); }
    T* operator->() const { return &get(); }
    // Whether the current runtime made it yet (false with no runtime).
    bool made() const {
        engine::Runtime* r = engine::Runtime::currentOrNull();
        return r && r->slots().find(_key);
    }

  private:
    const engine::SlotKey<T> _key;
};

// A value of the outermost runtime, value-initialised on first use; a runtime must exist.
template <class T> class ProcessWide {
  public:
    ProcessWide() = default;
    ProcessWide(const ProcessWide&) = delete;

    T& get() const { return engine::Runtime::processServices()->slots().get(_key); }
    // The value, or nullptr while the outermost runtime has not made it (or no runtime exists).
    T* find() const {
        engine::Runtime* r = engine::Runtime::processServices();
        return r ? r->slots().find(_key) : nullptr;
    }

  private:
    const engine::SlotKey<T> _key;
};

} // namespace Assets::Source::Utilities
