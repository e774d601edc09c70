#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
        c->_watch.unwatch();
        c->_moved = false;
        c->_indexSlot = Collider::notIndexed;
    }
}

// --- membership ---

void PhysicsWorld::add(Collider& collider) {
    if (collider._world) return;
    collider._world = this;
    collider._sampled = false; // a newcomer counts from where it is
    collider._registration = _nextRegistration++;
    _colliders.push_back(&collider);
    // The index's lists keep room for every collider, so that its updates (from inside a
    // transform's change) never allocate.
    if (const std::size_t room = _colliders.capacity(); _moved.capacity() < room) {
        _moved.reserve(room);
        _index.reserve(room);
    }
    collider._watch.watch(collider.transform());
    boxMayHaveMoved(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider._world != this) return;
    const std::uint64_t id = collider._registration;
    // Registration order is kept, so later pairs still come out sorted.
    if (auto it = std::find(_colliders.begin(), _colliders.end(), &collider); it != _colliders.end())
        _colliders.erase(it);
    // Its contacts end without an exit call.
    std::erase_if(_contacts, [id](const Pair& p) { return p.first == id || p.second == id; });
    _index.remove(collider);
    if (collider._moved) std::erase(_moved, &collider);
    collider._moved = false;
    collider._watch.unwatch();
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

namespace {
// Bit for bit: a rotation of -0 where there was 0 makes axes with other zeros.
template <class T> bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

const Collider::CachedBox& PhysicsWorld::boxOf(Collider& collider) const {
    Collider::CachedBox& cached = collider._cached;
    const Transform* t = collider.transform();
    const Collider::LocalShape shape = collider.localShape();
    const std::uint64_t version = t ? t->worldVersion() : 0;
    const bool sameCollider = cached.made && cached.transform == t && cached.shape == shape;
    if (sameCollider && cached.version == version) return cached;
    if (sameCollider && cached.finite && sameBits(cached.rotation, t->rotation()) &&
        sameBits(cached.scale, t->lossyScale())) {
        // Only moved (the road's and the cars' moves): the axes and extents stay.
        collider.moveBox(cached.box);
        cached.version = version;
        if (finite(cached.box.center)) {
            cached.bounds = BoxBounds::around(cached.box);
            return cached;
        }
    }
    cached.transform = t;
    cached.version = version;
    cached.shape = shape;
    cached.made = t != nullptr; // without a transform there is nothing to tell a change by
    if (t) {
        cached.rotation = t->rotation();
        cached.scale = t->lossyScale();
    }
    cached.finite = shapeOf(collider, cached.box);
    if (cached.finite) {
        cached.bounds = BoxBounds::around(cached.box);
        cached.radius = outerRadius(cached.box);
    }
    return cached;
}

OrientedBox PhysicsWorld::worldBoxOf(Collider& collider) const {
    if (_bruteForce || collider._world != this) return collider.worldBox();
    return boxOf(collider).box;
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
    if (_bruteForce) {
        shape.valid = shapeOf(collider, shape.box);
        shape.radius = outerRadius(shape.box);
    } else {
        const Collider::CachedBox& cached = boxOf(collider);
        shape.box = cached.box;
        shape.valid = cached.finite;
        shape.radius = cached.radius;
    }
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
        _spans.reserve(room);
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

    _found.clear();
    _passes.clear();
    if (_bruteForce) {
        for (std::size_t i = 0; i < _shapes.size(); ++i)
            for (std::size_t j = i + 1; j < _shapes.size(); ++j)
                testPair(i, j);
    } else {
        sweepPairs();
    }
    // Pairs are kept in the registration order of their colliders, as _colliders is; the sweep
    // finds them in another order.
    auto pairOrder = [](const Pair& x, const Pair& y) {
        return before(x.first, x.second, y.first, y.second);
    };
    if (!_bruteForce) {
        std::sort(_found.begin(), _found.end(), pairOrder);
        std::sort(_passes.begin(), _passes.end(), pairOrder);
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

// The exact test of one pair, i < j in _shapes (and so in registration order).
void PhysicsWorld::testPair(std::size_t i, std::size_t j) {
    const Shape& s = _shapes[i];
    const Shape& t = _shapes[j];
    if (!s.valid || !t.valid || !(s.trigger || t.trigger)) return;
    if (!s.body && !t.body) return;
    if (s.body == t.body) return; // parts of one body
    if (!layersMeet(s.layer, t.layer)) return;
    const Pair pair{_colliders[i]->_registration, _colliders[j]->_registration, _colliders[i], _colliders[j]};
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

// Sort and sweep along z, the road's axis: the pairs whose spans meet are tested. A span covers
// the sphere around the box over the whole of the frame's move (from where the sweep starts to
// where the box is), since the exact tests rule out first every pair whose spheres stay apart;
// it is padded well beyond the rounding of those tests, so it never leaves out a pair they accept.
void PhysicsWorld::sweepPairs() {
    _spans.clear();
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        const Shape& s = _shapes[i];
        if (!s.valid) continue;
        const float z0 = std::min(s.from.z, s.box.center.z), z1 = std::max(s.from.z, s.box.center.z);
        const float reach =
            s.radius * (1.0f + 1e-4f) + 1e-5f * (std::abs(z0) + std::abs(z1) + s.radius + 1.0f);
        _spans.push_back(Span{z0 - reach, z1 + reach, static_cast<std::uint32_t>(i)});
    }
    std::sort(_spans.begin(), _spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (std::size_t a = 0; a < _spans.size(); ++a) {
        const Span& s = _spans[a];
        for (std::size_t b = a + 1; b < _spans.size() && _spans[b].from <= s.to; ++b) {
            const std::uint32_t i = s.index, j = _spans[b].index;
            if (i < j)
                testPair(i, j);
            else
                testPair(j, i);
        }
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

} // namespace engine
