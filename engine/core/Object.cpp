#include "engine/core/Object.h"

#include <deque>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used: a zero handle is empty
    std::deque<std::uint32_t> freeSlots;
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

Object::Object() {
    ObjectRegistry::enroll(*this);
}
Object::Object(std::string name) : _name(std::move(name)) {
    ObjectRegistry::enroll(*this);
}
Object::Object(const Object& other) : _name(other._name) {
    ObjectRegistry::enroll(*this);
}
Object::~Object() {
    ObjectRegistry::retire(*this);
}

bool Object::isAlive() const {
    return ObjectRegistry::lookup(_slot, _generation) == this;
}

void ObjectRegistry::enroll(Object& object) {
    Registry& r = registry();
    std::uint32_t index;
    if (r.freeSlots.size() > minFreeBeforeReuse) {
        index = r.freeSlots.front();
        r.freeSlots.pop_front();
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
    r.freeSlots.push_back(object._slot);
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
