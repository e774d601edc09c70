// The physics world's ray and sphere queries (PhysicsWorld.h), and the current runtime's.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxBounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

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
    // Written as a negated >= because every comparison with NaN is false, so a NaN reach is turned
    // away too. An infinite reach passes.
    if (!finite(origin) || !finite(direction) || !(maxDistance >= 0.0f)) return std::nullopt;
    const float length = glm::length(direction);
    // Finite components can still give an unusable length: squares of 1e20 overflow to infinity
    // and squares of 1e-30 vanish to 0. Dividing by either would not give a unit vector.
    if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    return direction / length;
}

} // namespace

// The cheapest filter, run before a collider's box is made or looked up. A collider without an
// object is refused, and so is one whose layer lies outside 0..31, even when the mask has every
// bit set.
bool PhysicsWorld::accepts(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const {
    const GameObject* g = collider.gameObject();
    if (!g || !LayerMask::contains(layerMask, g->layer())) return false;
    return !(triggers == QueryTriggers::IGNORE && collider.isTrigger);
}

// Gives the box for the exact test, or null when the collider can be skipped. The pointer leads
// either to the caller's `fresh` or into the collider's own cache, so `fresh` must outlive its use
// and the box should not be kept past the current test.
template <class MayReach>
const OrientedBox* PhysicsWorld::queryBox(Collider& collider, OrientedBox& fresh, MayReach&& mayReach) const {
    // Brute force makes the box anew and leaves out the bounds test, so every accepted collider
    // with a finite box reaches the exact test.
    if (_bruteForce) return shapeOf(collider, fresh) ? &fresh : nullptr;
    // The cache is refreshed here if the transform or the local shape changed, so a query sees
    // where the collider is now and not where it was at the last step.
    const Collider::CachedBox& cached = boxOf(collider);
    // `finite` has to be checked first: the bounds are not recomputed for a non-finite box and may
    // still describe an earlier one.
    return cached.finite && mayReach(cached.bounds) ? &cached.box : nullptr;
}

// Without a `hit` to fill in, the loop stops at the first box struck. With one, it has to look at
// every accepted collider to find the nearest.
bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggers triggers) const {
    const std::optional<glm::vec3> unit = rayDirection(origin, direction, maxDistance);
    if (!unit) return false;
    const glm::vec3 dir = *unit;

    const RayProbe ray(origin, dir);
    if (!hit) {
        // Only whether anything is hit: the first hit answers.
        for (Collider* c : _colliders) {
            if (!accepts(*c, layerMask, triggers)) continue;
            OrientedBox fresh;
            const OrientedBox* box =
                queryBox(*c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, maxDistance); });
            RayBoxHit h;
            if (box && rayHitsBox(*box, origin, dir, maxDistance, h)) return true;
        }
        return false;
    }

    bool found = false;
    RayBoxHit best;
    Collider* bestCollider = nullptr;
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        // Once a hit is found, only a box that may be hit nearer can take its place.
        const float reach = found ? best.distance : maxDistance;
        OrientedBox fresh;
        const OrientedBox* box =
            queryBox(*c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, reach); });
        if (!box) continue;
        RayBoxHit h;
        // The exact test still gets the full `maxDistance`, so it can report a hit farther than
        // the best so far; the comparison below drops it.
        if (!rayHitsBox(*box, origin, dir, maxDistance, h)) continue;
        // Strictly less, so on equal distances the collider registered first stays. With hits at
        // 5, 3 and 3 the second one wins, and the reach for the bounds test shrinks from
        // `maxDistance` to 5 and then 3.
        if (!found || h.distance < best.distance) {
            found = true;
            best = h;
            bestCollider = c;
        }
    }
    // `*hit` is written only on success; after a miss the caller's value is unchanged. As `dir`
    // has unit length, the distance is in world units whatever the length of the direction passed
    // in.
    if (found) *hit = RaycastHit{origin + dir * best.distance, best.normal, best.distance, bestCollider};
    return found;
}

std::size_t PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                     float maxDistance, std::uint32_t layerMask,
                                     QueryTriggers triggers) const {
    // Cleared before the arguments are checked, so a query that cannot hit anything leaves an
    // empty list and not the results of an earlier one.
    out.clear();
    const std::optional<glm::vec3> unit = rayDirection(origin, direction, maxDistance);
    if (!unit) return 0;
    const glm::vec3 dir = *unit;
    const RayProbe ray(origin, dir);

    // Every hit is wanted, so the reach stays at `maxDistance` throughout and hits are gathered in
    // registration order until the sort.
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox fresh;
        const OrientedBox* box =
            queryBox(*c, fresh, [&](const BoxBounds& b) { return rayMayHit(b, ray, maxDistance); });
        RayBoxHit h;
        if (box && rayHitsBox(*box, origin, dir, maxDistance, h))
            out.push_back(RaycastHit{origin + dir * h.distance, h.normal, h.distance, c});
    }
    // Equal distances keep registration order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // std::sort is not stable, so the tie needs a key of its own. Registration numbers are
        // unique within the world and grow with each add.
        return a.collider->_registration < b.collider->_registration;
    });
    return out.size();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<RaycastHit> out;
    // Returns a new vector on each call; callers that query often can reuse one through the
    // overload that takes `out`.
    raycastAll(origin, direction, out, maxDistance, layerMask, triggers);
    return out;
}

bool PhysicsWorld::checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                               QueryTriggers triggers) const {
    // A radius of 0 is allowed and tests a single point, which counts as touching when it lies in
    // or on a box.
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) return false;
    auto mayTouch = [&](const BoxBounds& b) { return sphereMayTouch(b, center, radius); };
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox fresh;
        const OrientedBox* box = queryBox(*c, fresh, mayTouch);
        if (box && sphereOverlapsBox(*box, center, radius)) return true;
    }
    return false;
}

// Colliders come out in registration order, not by distance from the centre, and each at most
// once.
std::size_t PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                        std::uint32_t layerMask, QueryTriggers triggers) const {
    out.clear();
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    auto mayTouch = [&](const BoxBounds& b) { return sphereMayTouch(b, center, radius); };
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox fresh;
        const OrientedBox* box = queryBox(*c, fresh, mayTouch);
        if (box && sphereOverlapsBox(*box, center, radius)) out.push_back(c);
    }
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
    // With no runtime there is no world to ask: the answer is a miss and `hit` is left as it was.
    if (!Runtime::exists()) return false;
    return Runtime::current().service<PhysicsWorld>().raycast(origin, direction, hit, maxDistance, layerMask,
                                                              triggers);
}

std::size_t Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    // The world clears the list as well, but the early return below never gets that far.
    out.clear();
    if (!Runtime::exists()) return 0;
    return Runtime::current().service<PhysicsWorld>().raycastAll(origin, direction, out, maxDistance,
                                                                 layerMask, triggers);
}

bool Physics::checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask, QueryTriggers triggers) {
    if (!Runtime::exists()) return false;
    return Runtime::current().service<PhysicsWorld>().checkSphere(center, radius, layerMask, triggers);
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
    // Goes through the static overload above, so having no runtime gives an empty vector here too.
    overlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

} // namespace engine
