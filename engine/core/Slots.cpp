/*
 * Stores type-erased values by key index: `_slots` owns them, `_values` gives find() a direct
 * pointer, and `_made` records creation order. put(), drop() and the move between tables update
 * all three together, so an index is in `_made` exactly while its slot is filled.
 */
#include "engine/core/Slots.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

std::size_t detail::nextSlotIndex() {
    static std::size_t next = 0;
    return next++;
}

void SlotTable::put(std::size_t index, std::unique_ptr<Slot> slot, void* value) {
    if (index >= _slots.size()) {
        _slots.resize(index + 1);
        _values.resize(index + 1);
    }
    if (!_slots[index]) _made.push_back(index);
    _slots[index] = std::move(slot);
    _values[index] = value;
}

void SlotTable::drop(std::size_t index) {
    if (index >= _slots.size() || !_slots[index]) return;
    // Out of the table before it goes, so a destructor that looks the slot up finds it empty.
    std::unique_ptr<Slot> gone = std::move(_slots[index]);
    _values[index] = nullptr;
    std::erase(_made, index);
}

namespace {
bool inHierarchyOf(const Object& object, const GameObject& root) {
    const GameObject* g = dynamic_cast<const GameObject*>(&object);
    if (!g)
        if (const auto* c = dynamic_cast<const Component*>(&object)) g = c->gameObject();
    // Starts at the object itself, so `root` belongs to its own hierarchy.
    for (; g; g = g->parent())
        if (g == &root) return true;
    return false;
}
} // namespace

void SlotTable::moveRegistrationsOf(const GameObject& root, SlotTable& to) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) continue;
        const Object* registered = _slots[i]->registered();
        if (!registered || !inHierarchyOf(*registered, root)) continue;
        std::unique_ptr<Slot> moved = std::move(_slots[i]);
        void* value = std::exchange(_values[i], nullptr);
        std::erase(_made, i);
        // Emptying the target first makes put() list the index as the newest there, instead of
        // keeping the replaced slot's place.
        to.drop(i);
        to.put(i, std::move(moved), value);
    }
}

void SlotTable::clear() {
    // Rereads `_made` on each pass because a destructor may make or drop slots; with 0, 2, 5 made,
    // 5 goes first.
    while (!_made.empty())
        drop(_made.back());
}

} // namespace engine
