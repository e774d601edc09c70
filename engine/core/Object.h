#pragma once
// Every scene object and component is an Object: it has a name and a slot in the object registry.
// Code that refers to an object it does not own holds a Handle, which reads as empty once the
// target has been destroyed (the registry slot's generation moves on). Slots freed by a
// destruction go to the back of a free list, so a slot is not reused at once.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
  public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other); // a copy is a new object with its own slot
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }
    // False once destroyed (even while its memory waits to be freed at a safe point).
    bool isAlive() const;

  private:
    friend class ObjectRegistry;
    std::string _name;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

class ObjectRegistry {
  public:
    static Object* lookup(std::uint32_t slot, std::uint32_t generation);
    // Makes every handle to `object` read as empty from now on.
    static void retire(Object& object);
    static std::size_t liveCount();

  private:
    friend class Object;
    static void enroll(Object& object);
};

// A weak reference to an Object or a subclass.
template <class T> class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            _slot = target->slot();
            _generation = target->generation();
        }
    }

    T* get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::lookup(_slot, _generation));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { _slot = _generation = 0; }

    // The raw identity, for remapping references when copying templates.
    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }

  private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine
