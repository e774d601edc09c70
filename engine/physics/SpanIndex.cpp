/*
 * Keeps spans in a sorted list and an unordered long list, while each collider stores its slot and
 * which list holds it. With these back-references, place and remove reach an existing entry
 * without searching. Any change that shifts entries must therefore renumber them.
 */
#include "engine/physics/SpanIndex.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

void SpanIndex::reserve(std::size_t colliders) {
    _sorted.reserve(colliders);
    // Both lists get full capacity, since any collider may land in either.
    _long.reserve(colliders);
}

bool SpanIndex::contains(const Collider& collider) const {
    return collider._indexSlot != Collider::notIndexed;
}

std::size_t SpanIndex::firstFrom(float from) const {
    return std::size_t(std::lower_bound(_sorted.begin(), _sorted.end(), from,
                                        [](const Entry& e, float f) { return e.from < f; }) -
                       _sorted.begin());
}

void SpanIndex::setSlot(std::size_t i) {
    Collider& c = *_sorted[i].collider;
    c._indexSlot = std::uint32_t(i);
    c._indexLong = false;
}

void SpanIndex::removeAt(std::size_t slot, bool isLong) {
    if (isLong) {
        // Order does not matter among the long spans: the last one takes the place.
        _long[slot] = _long.back();
        _long.pop_back();
        // If the removed entry was itself last, slot now equals the size and nothing needs
        // renumbering.
        if (slot < _long.size()) _long[slot].collider->_indexSlot = std::uint32_t(slot);
        return;
    }
    _sorted.erase(_sorted.begin() + std::ptrdiff_t(slot));
    for (std::size_t i = slot; i < _sorted.size(); ++i)
        setSlot(i);
}

void SpanIndex::remove(Collider& collider) {
    if (!contains(collider)) return;
    removeAt(collider._indexSlot, collider._indexLong);
    collider._indexSlot = Collider::notIndexed;
    collider._indexLong = false;
}

void SpanIndex::place(Collider& collider, float from, float to) {
    // A span of exactly 16 stays sorted: a query from 100 searches starts from 84, so 84..100 is
    // found, while 83..100 must be long.
    const bool isLong = to - from > longSpan;
    const Entry entry{from, to, &collider};
    // Switching lists removes the old entry first, leaving the collider unindexed so that the
    // branches below insert it afresh.
    if (contains(collider) && collider._indexLong != isLong) remove(collider);
    if (isLong) {
        if (!contains(collider)) {
            collider._indexSlot = std::uint32_t(_long.size());
            collider._indexLong = true;
            _long.push_back(entry);
        } else {
            _long[collider._indexSlot] = entry;
        }
        return;
    }
    if (!contains(collider)) {
        const std::size_t at = firstFrom(from);
        _sorted.insert(_sorted.begin() + std::ptrdiff_t(at), entry);
        for (std::size_t i = at; i < _sorted.size(); ++i)
            setSlot(i);
        return;
    }
    // Moves the entry to its new place, one neighbour at a time: it rarely goes far.
    std::size_t i = collider._indexSlot;
    _sorted[i] = entry;
    while (i > 0 && _sorted[i - 1].from > from) {
        std::swap(_sorted[i - 1], _sorted[i]);
        // Slot i now holds the displaced neighbour; the moving collider's own slot is written
        // once, after both loops.
        setSlot(i);
        --i;
    }
    while (i + 1 < _sorted.size() && _sorted[i + 1].from < from) {
        std::swap(_sorted[i + 1], _sorted[i]);
        setSlot(i);
        ++i;
    }
    setSlot(i);
}

} // namespace engine
