#pragma once
// Class-wide state that belongs to a runtime or to a scene instead of to the process: a class's
// single registered instance, the handlers of its events, a run-wide record. The class keeps a
// static key; the value lives in a slot table, and the table is owned by what the state's lifetime
// follows:
//
//   Runtime::slots()  run-wide state, kept across scene changes, destroyed with the runtime
//                     (after its objects, so their last hooks still find it);
//   Scene::slots()    a scene's state, destroyed with the scene (after its objects).
//
// So a runtime starts with every slot empty, and a scene's registrations end with it.
//
//     const engine::SlotKey<int> lapsKey;                       // once, in static storage
//     int& laps = engine::Runtime::current().slots().get(lapsKey); // made (as int{}) on first use
//
// Every key object gets its own index when it is made (keys of one type are still apart), so a
// lookup is one index into a vector and allocates nothing once the slot exists. A slot that holds
// a Handle to an object counts as a registration of that object: when the object is kept across
// scene loads (dontDestroyOnLoad), the runtime moves the slot to the kept objects' table with it.
// Main thread only, like the scene graph.
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
std::size_t nextSlotIndex();

template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type {};
} // namespace detail

// Names one slot holding a T. Keys are made once, in static storage, and never change.
template <class T> class SlotKey {
  public:
    using Value = T;
    SlotKey() : _index(detail::nextSlotIndex()) {}
    SlotKey(const SlotKey&) = delete;
    SlotKey& operator=(const SlotKey&) = delete;
    std::size_t index() const { return _index; }

  private:
    const std::size_t _index;
};

class SlotTable {
  public:
    SlotTable() = default;
    ~SlotTable() { clear(); }
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    // The value of the slot, or nullptr while it was never made.
    template <class T> T* find(const SlotKey<T>& key) const {
        const std::size_t i = key.index();
        return i < _values.size() ? static_cast<T*>(_values[i]) : nullptr;
    }
    // The value of the slot, value-initialised on first use.
    template <class T> T& get(const SlotKey<T>& key) {
        if (T* found = find(key)) return *found;
        auto made = std::make_unique<Holder<T>>();
        T& value = made->value;
        put(key.index(), std::move(made), &value);
        return value;
    }
    // Destroys the slot's value; its next get() makes a fresh one.
    template <class T> void erase(const SlotKey<T>& key) { drop(key.index()); }

    // Moves to `to` every slot holding a handle to an object in the hierarchy of `root` (a
    // component on it or below it, or one of those objects), replacing what `to` held there.
    void moveRegistrationsOf(const GameObject& root, SlotTable& to);

    // Destroys every value, the last made first.
    void clear();
    std::size_t size() const { return _made.size(); }

  private:
    struct Slot {
        virtual ~Slot() = default;
        // The live object a handle slot refers to; nullptr for other slots.
        virtual Object* registered() const { return nullptr; }
    };
    template <class T> struct Holder final : Slot {
        T value = T(); // value-initialised (no copy-list-initialisation: explicit constructors are fine)
        Object* registered() const override {
            if constexpr (detail::IsHandle<T>::value)
                return value.generation() != 0 ? ObjectRegistry::lookup(value.slot(), value.generation())
                                               : nullptr;
            else
                return nullptr;
        }
    };

    void put(std::size_t index, std::unique_ptr<Slot> slot, void* value);
    void drop(std::size_t index);

    std::vector<void*> _values;                // by key index: each slot's value, for find()
    std::vector<std::unique_ptr<Slot>> _slots; // by key index: the owners of the values
    std::vector<std::size_t> _made;            // indices in the order their slots were made
};

} // namespace engine
