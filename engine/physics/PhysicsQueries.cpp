// The physics world's ray and sphere queries (PhysicsWorld.h), and the current runtime's.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxBounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeVector.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The unit direction of a ray query, or nothing when the query cannot hit anything (a non-finite
// origin or direction, a zero direction, a negative or NaN reach).
std::optional<glm::vec3> rayDirection(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    // The reach is tested as !(maxDistance >= 0) because a NaN fails every such comparison and so
    // is refused along with negative values. An infinite reach passes, which the span code below
    // allows for.
    if (!finite(origin) || !finite(direction) || !(maxDistance >= 0.0f)) return std::nullopt;
    const float length = glm::length(direction);
    // Finite components can still give an unusable length: squaring 1e30 overflows a float to
    // infinity and squaring 1e-30 underflows to 0. Either would spoil the division below, so such
    // a direction counts as hitting nothing.
    if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    return direction / length;
}

// Spans along z for the query index, padded well beyond the rounding of the bounds tests
// (BoxBounds.h), so that the index never leaves out a box those tests would let through.
constexpr float spanPad = 1e-4f;

// A closed range with lo <= hi; a ray of infinite reach leaves one side open at infinity.
struct QuerySpan {
    float lo, hi;
};

// Where along z the ray runs within maxDistance (which may be infinite).
QuerySpan raySpan(const RayProbe& ray, float maxDistance) {
    const float o = ray.origin.z, v = ray.direction.z;
    // A ray level in z is handled apart because 0 times an infinite maxDistance is NaN. Otherwise,
    // from z = 10 with direction z 0.5 and reach 20, the end is 20; an infinite reach gives an
    // infinite end with the sign of v.
    const float end = v == 0.0f ? o : o + v * maxDistance;
    // An infinite end is left out of the pad, or the pad would be infinite too and the span would
    // also open up behind the origin. For o = 10 and end = 20 the pad is the slack plus 1e-4 * 31
    // = 0.0031.
    const float pad =
        ray.slack + spanPad * (std::abs(o) + (std::isfinite(end) ? std::abs(end) : 0.0f) + 1.0f);
    return {std::min(o, end) - pad, std::max(o, end) + pad};
}

// Where along z the sphere reaches (a finite centre, a radius of 0 or more).
QuerySpan sphereSpan(glm::vec3 center, float radius) {
    // The pad grows with x and y as well as z, since their size adds to the rounding of a distance
    // test. For a centre of (100, 0, 50) and radius 2 it is 1e-4 * 153, so the reach is 2.0153.
    const float reach =
        radius + spanPad * (std::abs(center.x) + std::abs(center.y) + std::abs(center.z) + radius + 1.0f);
    return {center.z - reach, center.z + reach};
}

} // namespace

// The layer and the trigger flag are read afresh at each query and are not kept in the index, so
// changing either takes effect at once without marking the collider as moved. A collider without
// an object is refused.
bool PhysicsWorld::accepts(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const {
    const GameObject* g = collider.gameObject();
    if (!g || !LayerMask::contains(layerMask, g->layer())) return false;
    return !(triggers == QueryTriggers::IGNORE && collider.isTrigger);
}

// Gives the box for the exact test, or null when the box is not finite or its bounds rule it out.
// The pointer leads either to the caller's `fresh`, which must therefore outlive its use, or into
// the collider's own cache.
template <class MayReach>
const OrientedBox* PhysicsWorld::queryBox(Collider& collider, OrientedBox& fresh, MayReach&& mayReach) const {
    // Brute force skips both the cache and the bounds test, so the exact test alone decides and
    // its answers can be held against those of the indexed path.
    if (_bruteForce) return shapeOf(collider, fresh) ? &fresh : nullptr;
    const Collider::CachedBox& cached = boxOf(collider);
    return cached.finite && mayReach(cached.bounds) ? &cached.box : nullptr;
}

// Only queues the collider, as this runs from inside a transform's change; the box itself is
// remade in updateIndex(). The flag keeps a collider in the list at most once, which is why room
// for one entry per collider is enough.
void PhysicsWorld::boxMayHaveMoved(Collider& collider) const {
    if (collider._moved) return;
    collider._moved = true;
    _moved.push_back(&collider); // never grows: it has room for every collider (add())
}

// Brings the index up to date with what was queued since the last indexed query, so many moves of
// one collider in between cost a single placement.
void PhysicsWorld::updateIndex() const {
    // A shape setting written anywhere: any box may have changed.
    if (const std::uint64_t edits = ShapeVector::edits(); edits != _shapeEdits) {
        // The edit counter is shared by all shapes and does not tell which one was written, so the
        // whole world is queued. For colliders whose shape and transform are unchanged, boxOf()
        // hands back the cached box.
        _shapeEdits = edits;
        for (Collider* c : _colliders)
            boxMayHaveMoved(*c);
    }
    for (Collider* c : _moved) {
        // The flag must go down together with the list being emptied below: one left up would make
        // boxMayHaveMoved() return early, and the index would keep the collider at an old span.
        c->_moved = false;
        // Making the box reads the transform's world placement, so its next change is heard.
        const Collider::CachedBox& cached = boxOf(*c);
        // A box with NaN or infinite numbers has no usable place along z, so it leaves the index
        // until a later change makes it finite again.
        if (cached.finite)
            _index.place(*c, cached.bounds.min.z, cached.bounds.max.z);
        else
            _index.remove(*c);
    }
    // clear() keeps the vector's capacity, so the room reserved in add() is still there for the
    // next changes.
    _moved.clear();
}

// Hands colliders to `consider` until it answers true. The span only narrows the indexed walk and
// brute force ignores it, so `consider` must do the exact test itself and must not rely on the
// visiting order.
template <class Consider> void PhysicsWorld::forEachCandidate(float lo, float hi, Consider&& consider) const {
    if (_bruteForce) {
        for (Collider* c : _colliders)
            if (consider(*c)) return;
        return;
    }
    // Has to come before the visit, or boxes that moved since the last query would be looked up at
    // their old spans. Brute force leaves the queue as it is, to be worked off by the next indexed
    // query.
    updateIndex();
    _index.visit(lo, hi, consider);
}

// With a null `hit` this stops at the first box hit; otherwise it looks through the candidates for
// the nearest. On a miss `*hit` is left untouched.
bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggers triggers) const {
    const std::optional<glm::vec3> unit = rayDirection(origin, direction, maxDistance);
    if (!unit) return false;
    const glm::vec3 dir = *unit;

    const RayProbe ray(origin, dir);
    const QuerySpan span = raySpan(ray, maxDistance);
    if (!hit) {
        // Only whether anything is hit: the first hit answers.
        bool any = false;
        forEachCandidate(span.lo, span.hi, [&](Collider& c) {
            if (!accepts(c, layerMask, triggers)) return false;
            OrientedBox fresh;
            const OrientedBox* box =
                queryBox(c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, maxDistance); });
            RayBoxHit h;
            // Overwriting `any` for each candidate loses nothing, because the first true ends the
            // visit.
            any = box && rayHitsBox(*box, origin, dir, maxDistance, h);
            return any;
        });
        return any;
    }

    bool found = false;
    RayBoxHit best;
    Collider* bestCollider = nullptr;
    forEachCandidate(span.lo, span.hi, [&](Collider& c) {
        if (!accepts(c, layerMask, triggers)) return false;
        // Once a hit is found, only a box that may be hit as near or nearer can take its place.
        const float reach = found ? best.distance : maxDistance;
        OrientedBox fresh;
        const OrientedBox* box =
            queryBox(c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, reach); });
        if (!box) return false;
        RayBoxHit h;
        // The exact test gets the full maxDistance, not the shortened reach, so a box's hit does
        // not depend on what was found before it; the comparison below picks the winner.
        if (!rayHitsBox(*box, origin, dir, maxDistance, h)) return false;
        // Of equal distances the collider that joined the world first wins, in any visiting order.
        if (!found || h.distance < best.distance ||
            (h.distance == best.distance && c._registration < bestCollider->_registration)) {
            found = true;
            best = h;
            bestCollider = &c;
        }
        return false;
    });
    if (found) *hit = RaycastHit{origin + dir * best.distance, best.normal, best.distance, bestCollider};
    return found;
}

// `out` is emptied first, also for a query that is then refused, so old hits never linger, and a
// vector used again keeps its capacity.
std::size_t PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                     float maxDistance, std::uint32_t layerMask,
                                     QueryTriggers triggers) const {
    out.clear();
    const std::optional<glm::vec3> unit = rayDirection(origin, direction, maxDistance);
    if (!unit) return 0;
    const glm::vec3 dir = *unit;
    const RayProbe ray(origin, dir);
    const QuerySpan span = raySpan(ray, maxDistance);

    forEachCandidate(span.lo, span.hi, [&](Collider& c) {
        if (!accepts(c, layerMask, triggers)) return false;
        OrientedBox fresh;
        const OrientedBox* box =
            queryBox(c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, maxDistance); });
        RayBoxHit h;
        if (box && rayHitsBox(*box, origin, dir, maxDistance, h))
            out.push_back(RaycastHit{origin + dir * h.distance, h.normal, h.distance, &c});
        return false;
    });
    // Equal distances keep registration order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // std::sort is not stable, so the tie has to be broken explicitly. Registration numbers
        // are unique within the world, which makes the order the same for any visiting order.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->_registration < b.collider->_registration;
    });
    return out.size();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<RaycastHit> out;
    raycastAll(origin, direction, out, maxDistance, layerMask, triggers);
    return out;
}

// With a limit of 1 the count stops at the first overlap.
bool PhysicsWorld::checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                               QueryTriggers triggers) const {
    return countSphere(center, radius, 1, layerMask, triggers) == 1;
}

// Counts up to `limit` and then stops: with 10 boxes touched and a limit of 3 the answer is 3.
std::size_t PhysicsWorld::countSphere(glm::vec3 center, float radius, std::size_t limit,
                                      std::uint32_t layerMask, QueryTriggers triggers) const {
    // A limit of 0 is answered here because the count could go from 0 to 1 and then never equal
    // it. An infinite radius is refused as well and does not mean "everything"; a radius of 0
    // tests a single point.
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f || limit == 0) return 0;
    auto mayTouch = [&](const BoxBounds& b) { return sphereMayTouch(b, center, radius); };
    std::size_t count = 0;
    const QuerySpan span = sphereSpan(center, radius);
    forEachCandidate(span.lo, span.hi, [&](Collider& c) {
        if (!accepts(c, layerMask, triggers)) return false;
        OrientedBox fresh;
        const OrientedBox* box = queryBox(c, fresh, mayTouch);
        if (box && sphereOverlapsBox(*box, center, radius)) ++count;
        return count == limit;
    });
    return count;
}

// The pointers put in `out` do not own their colliders and are good only while those live.
std::size_t PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                        std::uint32_t layerMask, QueryTriggers triggers) const {
    out.clear();
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    auto mayTouch = [&](const BoxBounds& b) { return sphereMayTouch(b, center, radius); };
    const QuerySpan span = sphereSpan(center, radius);
    forEachCandidate(span.lo, span.hi, [&](Collider& c) {
        if (!accepts(c, layerMask, triggers)) return false;
        OrientedBox fresh;
        const OrientedBox* box = queryBox(c, fresh, mayTouch);
        if (box && sphereOverlapsBox(*box, center, radius)) out.push_back(&c);
        return false;
    });
    // The index visits in its own order, so sorting by registration gives the same list as brute
    // force does.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->_registration < b->_registration; });
    return out.size();
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    std::vector<Collider*> out;
    overlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

// --- the current runtime's world ---

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggers triggers) {
    // Without a runtime the ray counts as a miss, and `hit` is not written.
    if (!Runtime::exists()) return false;
    return Runtime::current().service<PhysicsWorld>().raycast(origin, direction, hit, maxDistance, layerMask,
                                                              triggers);
}

std::size_t Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    // Cleared here too, since the world's own clear is not reached when there is no runtime.
    out.clear();
    if (!Runtime::exists()) return 0;
    return Runtime::current().service<PhysicsWorld>().raycastAll(origin, direction, out, maxDistance,
                                                                 layerMask, triggers);
}

bool Physics::checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask, QueryTriggers triggers) {
    if (!Runtime::exists()) return false;
    return Runtime::current().service<PhysicsWorld>().checkSphere(center, radius, layerMask, triggers);
}

std::size_t Physics::countSphere(glm::vec3 center, float radius, std::size_t limit, std::uint32_t layerMask,
                                 QueryTriggers triggers) {
    if (!Runtime::exists()) return 0;
    return Runtime::current().service<PhysicsWorld>().countSphere(center, radius, limit, layerMask, triggers);
}

std::size_t Physics::overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                   std::uint32_t layerMask, QueryTriggers triggers) {
    out.clear();
    if (!Runtime::exists()) return 0;
    return Runtime::current().service<PhysicsWorld>().overlapSphere(center, radius, out, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    overlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

} // namespace engine
