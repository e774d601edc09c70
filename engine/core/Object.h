#pragma once
// Every scene object and component is an Object: it has a name and a slot in the object registry.
// Code that refers to an object it does not own holds a Handle, which reads as empty once the
// target has been destroyed (the registry slot's generation moves on). Slots freed by a
// destruction go to the back of a queue, so a slot is not reused at once.
//
// Names are interned: objects of the same name share one string, so copies of templates, named
// "<template>(Clone)", take no memory of their own once such a copy has been made. Objects made with
// new take their memory from the scene graph's pool (Pool.h).
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Debug builds check every copy of a hierarchy for references that still point into the original
// (engine/core/CopyCheck.h); release builds carry none of it.
#ifdef NDEBUG
#define LW_COPY_CHECK 0
#else
#define LW_COPY_CHECK 1
#endif

namespace engine {

namespace detail {
struct NameEntry;

// An interned string: every Name of the same text shares one std::string, so copying a Name (or an
// object that has one) takes no memory once the text is known.
class Name {
  public:
    Name() = default;
    explicit Name(std::string_view text);
    Name(const Name& other);
    Name& operator=(const Name& other);
    ~Name();

    const std::string& str() const;
    void assign(std::string_view text);
    // "<base>(Clone)", built without a temporary string.
    void assignClone(std::string_view base);

  private:
    NameEntry* _entry = nullptr; // null: the empty string
};
} // namespace detail

class Object {
  public:
    Object();
    explicit Object(std::string_view name);
    Object(const Object& other); // a copy is a new object with its own slot
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return _name.str(); }
    void setName(std::string_view name) { _name.assign(name); }

    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }
    // False once destroyed (even while its memory waits to be freed at a safe point).
    bool isAlive() const;

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(p, align);
    }

  protected:
    // Names this object "<base>(Clone)".
    void setCloneName(std::string_view base) { _name.assignClone(base); }
    void shareName(const Object& other) { _name = other._name; }

  private:
    friend class ObjectRegistry;
    detail::Name _name;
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

namespace detail {
#if LW_COPY_CHECK
// The handles made while a copy's components are cloned (CopyCheck.h): set for the length of a
// copy's component step on the thread that copies, null otherwise.
class HandleCensus;
extern constinit thread_local HandleCensus* activeHandleCensus;
void noteHandleMade(HandleCensus& census, const void* handle);
void noteHandleGone(HandleCensus& census, const void* handle);
#endif
} // namespace detail

// A weak reference to an Object or a subclass.
template <class T> class Handle {
  public:
    constexpr Handle() { made(); }
    constexpr Handle(std::nullptr_t) { made(); }
    Handle(T* target) {
        if (target) {
            _slot = target->slot();
            _generation = target->generation();
        }
        made();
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

#if LW_COPY_CHECK
    // Debug builds tell the copy check about every handle made and gone, wherever it lives.
    constexpr Handle(const Handle& other) : _slot(other._slot), _generation(other._generation) {
        made();
    }
    Handle& operator=(const Handle&) = default;
    constexpr ~Handle() {
        if (!std::is_constant_evaluated() && detail::activeHandleCensus)
            detail::noteHandleGone(*detail::activeHandleCensus, this);
    }
#endif

  private:
    constexpr void made() {
#if LW_COPY_CHECK
        if (!std::is_constant_evaluated() && detail::activeHandleCensus)
            detail::noteHandleMade(*detail::activeHandleCensus, this);
#endif
    }

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine
