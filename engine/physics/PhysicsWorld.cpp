#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool before(std::uint64_t a1, std::uint64_t a2, std::uint64_t b1, std::uint64_t b2) {
    return a1 != b1 ? a1 < b1 : a2 < b2;
}

template <class P> bool contains(const std::vector<P>& sorted, const P& p) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), p, [](const P& x, const P& y) {
        return before(x.first, x.second, y.first, y.second);
    });
    return it != sorted.end() && it->first == p.first && it->second == p.second;
}

// Clears a flag when the scope ends, also when a handler throws.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

} // namespace

PhysicsWorld::PhysicsWorld() {
    _layerCollisions.fill(LayerMask::all);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : _colliders) {
        c->_world = nullptr;
        c->_registration = 0;
    }
}

// --- membership ---

void PhysicsWorld::add(Collider& collider) {
    if (collider._world) return;
    collider._world = this;
    collider._sampled = false; // a newcomer counts from where it is
    collider._registration = _nextRegistration++;
    _colliders.push_back(&collider);
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider._world != this) return;
    const std::uint64_t id = collider._registration;
    // Registration order is kept, so later pairs still come out sorted.
    if (auto it = std::find(_colliders.begin(), _colliders.end(), &collider); it != _colliders.end())
        _colliders.erase(it);
    // Its contacts end without an exit call.
    std::erase_if(_contacts, [id](const Pair& p) { return p.first == id || p.second == id; });
    collider._world = nullptr;
    collider._registration = 0;
}

bool PhysicsWorld::shapeOf(Collider& collider, OrientedBox& box) const {
    box = collider.worldBox();
    if (box.isFinite()) return true;
    if (!collider._reportedBadShape) {
        collider._reportedBadShape = true;
        const GameObject* g = collider.gameObject();
        Log::warning(std::string("The collider of '") + (g ? g->name() : std::string("?")) +
                     "' has a non-finite world box (position, rotation, scale or size); it is left out of "
                     "contacts and queries");
    }
    return false;
}

bool PhysicsWorld::inWorld(const Pair& pair) const {
    const Collider* a = pair.a.get();
    const Collider* b = pair.b.get();
    return a && b && a->_world == this && b->_world == this && a->_registration == pair.first &&
           b->_registration == pair.second;
}

// --- the layer collision matrix ---

namespace {
bool validLayer(int layer) {
    return layer >= 0 && layer < LayerMask::layerCount;
}
} // namespace

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) {
        Log::warning("ignoreLayerCollision(" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                     "): layers run from 0 to 31; the call is ignored");
        return;
    }
    const std::uint32_t a = LayerMask::of(layerA), b = LayerMask::of(layerB);
    if (ignore) {
        _layerCollisions[layerA] &= ~b;
        _layerCollisions[layerB] &= ~a;
    } else {
        _layerCollisions[layerA] |= b;
        _layerCollisions[layerB] |= a;
    }
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    return !layersMeet(layerA, layerB);
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
    return validLayer(layer) ? _layerCollisions[layer] : LayerMask::all;
}

bool PhysicsWorld::layersMeet(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return true;
    return (_layerCollisions[a] & LayerMask::of(b)) != 0;
}

// --- contacts ---

void PhysicsWorld::sample(Collider& collider, Shape& shape) const {
    shape.valid = shapeOf(collider, shape.box);
    shape.trigger = collider.isTrigger;
    shape.body = collider.attachedRigidbody();
    const GameObject* g = collider.gameObject();
    shape.layer = g ? g->layer() : 0;
    const Transform* t = collider.transform();
    const bool swept = collider._sampled && shape.valid && t && !t->placedSince(collider._sampledPlacements);
    shape.from = swept ? collider._sampledCenter : shape.box.center;
    shape.moved = shape.from != shape.box.center;
}

void PhysicsWorld::step() {
    if (_dispatching) {
        Log::warning("PhysicsWorld::step() was called from a trigger handler; the call is ignored");
        return;
    }

    // The step's lists keep room for as many colliders (and about as many pairs) as the world has
    // held at once, which its own list's capacity remembers: colliders coming back later (a pool's
    // objects) then allocate nothing. Never grown during a dispatch, whose events are being read.
    if (const std::size_t room = _colliders.capacity(); _shapes.capacity() < room) {
        _shapes.reserve(room);
        for (auto* pairs : {&_contacts, &_found, &_passes})
            pairs->reserve(room);
        _events.reserve(2 * room);
    }
    _shapes.clear();
    for (Collider* c : _colliders) {
        Shape s;
        sample(*c, s);
        _shapes.push_back(s);
    }
    // Where every box is now is where the next step's sweeps start.
    const std::uint64_t placements = Transform::placementCount();
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider& c = *_colliders[i];
        c._sampled = _shapes[i].valid;
        c._sampledCenter = _shapes[i].box.center;
        c._sampledPlacements = placements;
    }

    // _colliders is in registration order, so pairs come out sorted by (first, second).
    _found.clear();
    _passes.clear();
    const std::size_t n = _shapes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Shape& s = _shapes[i];
        if (!s.valid) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const Shape& t = _shapes[j];
            if (!t.valid || !(s.trigger || t.trigger)) continue;
            if (!s.body && !t.body) continue;
            if (s.body == t.body) continue; // parts of one body
            if (!layersMeet(s.layer, t.layer)) continue;
            const Pair pair{_colliders[i]->_registration, _colliders[j]->_registration, _colliders[i],
                            _colliders[j]};
            if (boxesOverlap(s.box, t.box)) {
                _found.push_back(pair);
            } else if (s.moved || t.moved) {
                OrientedBox a = s.box, b = t.box;
                a.center = s.from;
                b.center = t.from;
                const glm::vec3 motion = (t.box.center - t.from) - (s.box.center - s.from);
                if (boxesMeetAlong(a, b, motion)) _passes.push_back(pair);
            }
        }
    }

    auto inContactBefore = [this](const Pair& p) { return contains(_contacts, p); };
    _events.clear();
    for (const Pair& p : _contacts)
        if (!contains(_found, p)) _events.push_back(Event{p, false});
    // New contacts and passes are both sorted: merge them into one run of enters in pair order.
    std::size_t f = 0, q = 0;
    while (f < _found.size() || q < _passes.size()) {
        const bool takeFound =
            q == _passes.size() || (f < _found.size() && before(_found[f].first, _found[f].second,
                                                                _passes[q].first, _passes[q].second));
        const Pair& p = takeFound ? _found[f++] : _passes[q++];
        if (!inContactBefore(p)) _events.push_back(Event{p, true});
    }
    for (const Pair& p : _passes)
        if (!inContactBefore(p)) _events.push_back(Event{p, false});
    _contacts.swap(_found);
    if (_events.empty()) return;

    FlagScope scope(_dispatching);
    for (const Event& e : _events) {
        deliver(e, true);
        deliver(e, false);
    }
}

void PhysicsWorld::deliver(const Event& event, bool toFirst) {
    if (!inWorld(event.pair)) return;
    const Collider* self = (toFirst ? event.pair.a : event.pair.b).get();
    const GameObject* g = self->gameObject();
    if (!g) return;
    // The collider's object hears of the contact, and so does the object of the rigid body it
    // belongs to when that is a parent (a car's body collider reports to the car). Handlers may add
    // or remove components: walk a snapshot of handles.
    _receivers.clear();
    for (const auto& c : g->components())
        _receivers.emplace_back(c.get());
    if (const RigidBody* body = self->attachedRigidbody(); body && body->gameObject() != g)
        for (const auto& c : body->gameObject()->components())
            _receivers.emplace_back(c.get());
    for (const Handle<Component>& h : _receivers) {
        if (!inWorld(event.pair)) return;
        Component* c = h.get();
        if (!c || !c->isRunning()) continue;
        auto* listener = dynamic_cast<TriggerListener*>(c);
        if (!listener) continue;
        Collider* other = (toFirst ? event.pair.b : event.pair.a).get();
        if (event.enter)
            listener->onTriggerEnter(other);
        else
            listener->onTriggerExit(other);
    }
}

// --- queries ---

bool PhysicsWorld::accepts(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const {
    const GameObject* g = collider.gameObject();
    if (!g || !LayerMask::contains(layerMask, g->layer())) return false;
    return !(triggers == QueryTriggers::IGNORE && collider.isTrigger);
}

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggers triggers) const {
    if (!finite(origin) || !finite(direction) || !(maxDistance >= 0.0f)) return false;
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    const glm::vec3 dir = direction / length;

    bool found = false;
    RayBoxHit best;
    Collider* bestCollider = nullptr;
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox box;
        if (!shapeOf(*c, box)) continue;
        RayBoxHit h;
        if (!rayHitsBox(box, origin, dir, maxDistance, h)) continue;
        if (!found || h.distance < best.distance) {
            found = true;
            best = h;
            bestCollider = c;
        }
    }
    if (found && hit)
        *hit = RaycastHit{origin + dir * best.distance, best.normal, best.distance, bestCollider};
    return found;
}

std::size_t PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                     float maxDistance, std::uint32_t layerMask,
                                     QueryTriggers triggers) const {
    out.clear();
    if (!finite(origin) || !finite(direction) || !(maxDistance >= 0.0f)) return 0;
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length)) return 0;
    const glm::vec3 dir = direction / length;

    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox box;
        if (!shapeOf(*c, box)) continue;
        RayBoxHit h;
        if (rayHitsBox(box, origin, dir, maxDistance, h))
            out.push_back(RaycastHit{origin + dir * h.distance, h.normal, h.distance, c});
    }
    // Equal distances keep registration order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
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

bool PhysicsWorld::checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                               QueryTriggers triggers) const {
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) return false;
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox box;
        if (shapeOf(*c, box) && sphereOverlapsBox(box, center, radius)) return true;
    }
    return false;
}

std::size_t PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                        std::uint32_t layerMask, QueryTriggers triggers) const {
    out.clear();
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    for (Collider* c : _colliders) {
        if (!accepts(*c, layerMask, triggers)) continue;
        OrientedBox box;
        if (shapeOf(*c, box) && sphereOverlapsBox(box, center, radius)) out.push_back(c);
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
    if (!Runtime::exists()) return false;
    return Runtime::current().service<PhysicsWorld>().raycast(origin, direction, hit, maxDistance, layerMask,
                                                              triggers);
}

std::size_t Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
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
    overlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

} // namespace engine
