#include "engine/core/Object.h"

#include "engine/core/Pool.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
struct NameEntry {
    const std::string* text = nullptr; // the key of its table entry
    std::size_t users = 0;
};
} // namespace detail

namespace {

using detail::NameEntry;

// The interned names. An entry stays while objects use it; unused entries are kept too (the next
// copy of a destroyed clone finds its name still there) until there are many of them.
class NameTable {
  public:
    NameEntry* acquire(std::string_view text) {
        if (text.empty()) return nullptr;
        auto it = _names.find(text);
        if (it == _names.end()) {
            it = _names.emplace(std::string(text), NameEntry{}).first;
            it->second.text = &it->first;
        } else if (it->second.users == 0) {
            --_unused;
        }
        ++it->second.users;
        return &it->second;
    }
    NameEntry* acquireClone(std::string_view base) {
        _scratch.assign(base);
        _scratch.append("(Clone)");
        return acquire(_scratch);
    }
    void release(NameEntry* e) {
        if (!e) return;
        if (--e->users == 0) {
            ++_unused;
            if (_unused > maxUnused) sweep();
        }
    }

  private:
    static constexpr std::size_t maxUnused = 1024;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void sweep() {
        std::erase_if(_names, [](const auto& kv) { return kv.second.users == 0; });
        _unused = 0;
    }
    std::unordered_map<std::string, NameEntry, Hash, std::equal_to<>> _names;
    std::size_t _unused = 0;
    std::string _scratch;
};

NameTable& names() {
    static NameTable* t = new NameTable; // never destroyed: objects may outlive static destruction
    return *t;
}

// Never destroyed, like the table: names may be read during the program's exit.
const std::string& emptyName() {
    static const std::string* e = new std::string;
    return *e;
}

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Freed slots in the order they were freed; a ring over a vector, so steady churn reuses its memory.
class SlotQueue {
  public:
    std::size_t size() const { return _size; }
    void push(std::uint32_t slot) {
        if (_size == _ring.size()) grow();
        _ring[(_head + _size) % _ring.size()] = slot;
        ++_size;
    }
    std::uint32_t pop() {
        const std::uint32_t s = _ring[_head];
        _head = (_head + 1) % _ring.size();
        --_size;
        return s;
    }

  private:
    void grow() {
        std::vector<std::uint32_t> bigger(_ring.empty() ? 128 : _ring.size() * 2);
        for (std::size_t i = 0; i < _size; ++i)
            bigger[i] = _ring[(_head + i) % _ring.size()];
        _ring.swap(bigger);
        _head = 0;
    }
    std::vector<std::uint32_t> _ring;
    std::size_t _head = 0;
    std::size_t _size = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used: a zero handle is empty
    SlotQueue freeSlots;
    std::size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Reuse a freed slot only once enough have piled up, so a stale handle does not meet a new
// object in the same slot soon after (the generation check catches it anyway).
constexpr std::size_t minFreeBeforeReuse = 64;

} // namespace

detail::Name::Name(std::string_view text) : _entry(names().acquire(text)) {}
detail::Name::Name(const Name& other) : _entry(other._entry) {
    if (_entry) ++_entry->users;
}
detail::Name& detail::Name::operator=(const Name& other) {
    if (other._entry) ++other._entry->users;
    names().release(_entry);
    _entry = other._entry;
    return *this;
}
detail::Name::~Name() {
    names().release(_entry);
}
const std::string& detail::Name::str() const {
    return _entry ? *_entry->text : emptyName();
}
void detail::Name::assign(std::string_view text) {
    if (str() == text) return;
    NameEntry* next = names().acquire(text);
    names().release(_entry);
    _entry = next;
}
void detail::Name::assignClone(std::string_view base) {
    NameEntry* next = names().acquireClone(base);
    names().release(_entry);
    _entry = next;
}

Object::Object() {
    ObjectRegistry::enroll(*this);
}
Object::Object(std::string_view name) : _name(name) {
    ObjectRegistry::enroll(*this);
}
Object::Object(const Object& other) : _name(other._name) {
    ObjectRegistry::enroll(*this);
}
Object::~Object() {
    ObjectRegistry::retire(*this);
}

void* Object::operator new(std::size_t size) {
    return detail::poolAllocate(size);
}
void Object::operator delete(void* p, std::size_t size) noexcept {
    detail::poolRelease(p, size);
}

bool Object::isAlive() const {
    return ObjectRegistry::lookup(_slot, _generation) == this;
}

void ObjectRegistry::enroll(Object& object) {
    Registry& r = registry();
    std::uint32_t index;
    if (r.freeSlots.size() > minFreeBeforeReuse) {
        index = r.freeSlots.pop();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    Slot& s = r.slots[index];
    s.object = &object;
    object._slot = index;
    object._generation = s.generation;
    ++r.live;
}

void ObjectRegistry::retire(Object& object) {
    Registry& r = registry();
    if (object._slot == 0 || object._slot >= r.slots.size()) return;
    Slot& s = r.slots[object._slot];
    if (s.object != &object || s.generation != object._generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    r.freeSlots.push(object._slot);
    --r.live;
}

Object* ObjectRegistry::lookup(std::uint32_t slot, std::uint32_t generation) {
    Registry& r = registry();
    if (slot == 0 || slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t ObjectRegistry::liveCount() {
    return registry().live;
}

} // namespace engine
