#pragma once
// The physics world's index for its queries: each collider's box by its span along the road (z,
// from the box's bounds), kept sorted by where the spans begin, so that a query visits only the
// boxes whose spans meet its own instead of every box in the world.
//
// The world moves an entry when its collider's box has changed (it hears of that through a
// TransformWatch, Transform.h). Between two queries a box moves a short way along the road, so an
// entry moves by a place or two; only a collider joining or leaving, or a box placed far away (a
// tile lifted to the front of the road), shifts the list. Spans longer than `longSpan` are kept
// apart, in a short list that every query visits, so that the search among the others can start
// `longSpan` before the query's own span.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class SpanIndex {
  public:
    static constexpr float longSpan = 16.0f;

    // Room for this many colliders, so that placing them allocates nothing.
    void reserve(std::size_t colliders);
    // Puts the collider's span at [from, to] (finite, from <= to), or moves it there.
    void place(Collider& collider, float from, float to);
    // Takes the collider out; nothing happens when it is not in.
    void remove(Collider& collider);
    bool contains(const Collider& collider) const;
    std::size_t size() const { return _sorted.size() + _long.size(); }

    // Calls `visit(Collider&)` for every collider whose span meets [lo, hi] (either end may be
    // infinite), in no particular order, until it returns true.
    template <class Visit> void visit(float lo, float hi, Visit&& visit) const;

  private:
    struct Entry {
        float from, to;
        Collider* collider;
    };
    void setSlot(std::size_t i);
    void removeAt(std::size_t slot, bool isLong);
    std::size_t firstFrom(float from) const; // the first sorted entry starting at `from` or later

    std::vector<Entry> _sorted; // spans of at most longSpan, by `from`
    std::vector<Entry> _long;   // the longer ones, in no order
};

template <class Visit> void SpanIndex::visit(float lo, float hi, Visit&& visit) const {
    for (const Entry& e : _long)
        if (e.from <= hi && e.to >= lo && visit(*e.collider)) return;
    // A sorted span that meets [lo, hi] starts no earlier than lo - longSpan.
    for (std::size_t i = firstFrom(lo - longSpan); i < _sorted.size() && _sorted[i].from <= hi; ++i)
        if (_sorted[i].to >= lo && visit(*_sorted[i].collider)) return;
}

} // namespace engine
