#pragma once
// Physics contacts and queries. There are no dynamics: the game moves every object itself, and the
// world reports which trigger volumes things are in and answers ray and sphere queries.
//
// Membership: a Collider is in the world while it is enabled and its object is active (it joins in
// onEnable, leaves in onDisable). Templates never join.
//
// Trigger contacts (step(), at step 4b of the frame, after the interface events, so from the positions at the
// end of the last frame):
// - A pair of colliders is in contact when their world boxes overlap, at least one of the two is a
//   trigger and at least one of the two has an attached rigid body. Two non-triggers produce nothing
//   (nothing collides here), and neither do two colliders attached to the same rigid body (the parts
//   of one body do not touch themselves).
// - Boxes are closed: boxes that only touch at a face, edge or corner count as overlapping.
// - Each step's set of pairs is compared with the last step's: a new pair gives an enter, a pair
//   that is gone gives an exit, a pair that stays gives nothing.
// - Moves are swept, so a pass that began and ended between two steps is not missed (the road moves
//   fast and a frame may last up to Time::maximumDeltaTime). A box whose centre moved since the last
//   step is tested along the straight line between its two centres, relative to the other box's own
//   move, with both boxes in their current orientation and size. A pair that met along the way but
//   is apart at this step, and was not in contact at the last step, "passed": it gets an enter and
//   then an exit in this step, once each. Only moves are swept (Transform::translate, rotations, a
//   moving parent): a box placed since the last step (a position set on it or on a parent, a parent
//   change without keeping the world placement, Transform.h) counts from where it now is, and so
//   does a collider that just joined the world.
// - For a pair (A, B), every enabled
//   TriggerListener component of A's object gets onTriggerEnter(B) / onTriggerExit(B) and every enabled
//   TriggerListener of B's object gets onTriggerEnter(A) / onTriggerExit(A). When a collider's rigid body
//   sits on a parent object, that object's components are told as well (after the collider's own).
// - Dispatch runs after the whole detection pass: first every exit of a pair in contact at the last
//   step, then every enter (of new contacts and of passes), then the exits of the passes, each group
//   in the order of the pairs (the registration order of their colliders, the one that joined the
//   world first leading), A's components before B's, each object's components in their order.
// - Handlers may disable, destroy, create or move colliders and objects. A call is skipped once
//   either collider of its pair has left the world or the receiving component is gone or disabled;
//   colliders created or moved by a handler are seen at the next step.
// - When a collider leaves the world (disabled, object deactivated, destroyed), its pairs are
//   dropped silently: no onTriggerExit is sent for them. Joining again later starts afresh, so a
//   collider re-enabled inside a trigger gets a new onTriggerEnter.
// - Layer collision matrix: ignoreLayerCollision(a, b) keeps colliders whose objects are on layers a
//   and b (in either order; a == b for two of one layer) out of each other's contacts, as if they
//   never met. Every pair of layers makes contacts until told otherwise. The matrix is read at each
//   step, with each object's layer at that moment: a pair in contact whose layers become ignored
//   gets its onTriggerExit at the next step, as if the boxes had parted. Objects on a layer outside
//   0..31 are not filtered. Queries do not use the matrix; they have their layer masks.
//
// Queries see the colliders in the world at the moment of the call, at their current transforms,
// filtered by the layer of their object (a mask bit per layer) and, if asked, skipping triggers.
//
// Cost. Each collider keeps the world box the world last made for it and makes it again only when
// its transform's world placement (Transform::worldVersion) or its own centre and size changed, so
// a query over boxes that have not moved since the last one does not rebuild them. Bounds around
// the boxes rule out most boxes before the exact tests: in queries, the boxes a ray or sphere cannot
// reach; in the contact step, pairs whose spans along the road (z, swept along the frame's move for
// boxes that moved) do not meet, found by sorting the spans and sweeping along them. Queries go
// through an index of the boxes' spans along z (SpanIndex.h) and test only the boxes whose spans
// meet the query's: each collider watches its transform (a TransformWatch), and before each query
// the index places again the boxes of the colliders that heard of a change, or every box when a
// shape setting was written (ShapeVector.h). All of it only ever rules out what the exact tests
// reject: every answer, event and order is the one testing every box and every pair would give.
// setBruteForce(true) does exactly that (each box made afresh at each use, every pair tested,
// every collider visited by every query); tests compare the two.
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SpanIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;
class Component;

// Whether queries hit trigger colliders.
enum class QueryTriggers { COLLIDE, IGNORE };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // outward normal of the face hit, in world space
    float distance = 0.0f;  // from the ray's origin, in world units
    Collider* collider = nullptr;
};

class PhysicsWorld final : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::CONTACTS}, 500};
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Detects trigger contacts and sends the enter and exit calls (frame step 4b).
    void step();
    void contacts() override { step(); }

    // The nearest collider along the ray within maxDistance. `direction` need not be normalised; a
    // zero or non-finite direction, a non-finite origin or a negative maxDistance hit nothing.
    // Colliders the ray starts inside are not hit. `hit` may be null.
    bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance = infinity,
                 std::uint32_t layerMask = LayerMask::all,
                 QueryTriggers triggers = QueryTriggers::COLLIDE) const;
    // Every collider along the ray, nearest first, written to `out` (cleared first). Returns the count.
    std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                           float maxDistance = infinity, std::uint32_t layerMask = LayerMask::all,
                           QueryTriggers triggers = QueryTriggers::COLLIDE) const;
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = infinity,
                                       std::uint32_t layerMask = LayerMask::all,
                                       QueryTriggers triggers = QueryTriggers::COLLIDE) const;

    // Whether any collider overlaps the sphere (touching counts). A negative or non-finite radius or
    // a non-finite centre overlaps nothing.
    bool checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask = LayerMask::all,
                     QueryTriggers triggers = QueryTriggers::COLLIDE) const;
    // How many colliders overlap the sphere, counting no further than `limit` (the answer is at
    // most `limit`, and the query stops there).
    std::size_t countSphere(glm::vec3 center, float radius, std::size_t limit,
                            std::uint32_t layerMask = LayerMask::all,
                            QueryTriggers triggers = QueryTriggers::COLLIDE) const;
    // The colliders overlapping the sphere, in registration order, written to `out` (cleared first).
    // Returns the count.
    std::size_t overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                              std::uint32_t layerMask = LayerMask::all,
                              QueryTriggers triggers = QueryTriggers::COLLIDE) const;
    std::vector<Collider*> overlapSphere(glm::vec3 center, float radius,
                                         std::uint32_t layerMask = LayerMask::all,
                                         QueryTriggers triggers = QueryTriggers::COLLIDE) const;

    // The collider's box in world space, as Collider::worldBox() makes it: from the box the world
    // keeps for it while that still holds (a collider in this world), else made afresh.
    OrientedBox worldBoxOf(Collider& collider) const;

    // The layer collision matrix (see above). Layers outside 0..31 are refused with a warning.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    // The layers whose colliders make contacts with colliders on `layer` (a bit per layer).
    std::uint32_t collisionMask(int layer) const;

    // Every box made afresh at each use and every pair of colliders tested, without the box cache
    // and the bounds: slow, the reference the fast path is checked against.
    void setBruteForce(bool bruteForce) { _bruteForce = bruteForce; }
    bool bruteForce() const { return _bruteForce; }

    // Colliders in the world, and trigger pairs in contact since the last step.
    std::size_t colliderCount() const { return _colliders.size(); }
    std::size_t contactCount() const { return _contacts.size(); }

  private:
    friend class Collider;

    struct Shape {
        OrientedBox box;
        glm::vec3 from;   // the centre at the last step, or the current one when not swept
        float radius;     // of the sphere around the box
        const void* body; // attached rigid body, only compared
        int layer;        // the object's layer
        bool trigger;
        bool valid;
        bool moved;
    };
    // A collider's span along z over the frame, for the sweep over the contact pairs.
    struct Span {
        float from, to;
        std::uint32_t index; // in _shapes
    };
    struct Pair {
        std::uint64_t first, second; // registrations, first < second
        Handle<Collider> a, b;
    };
    struct Event {
        Pair pair;
        bool enter;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    // From the collider's transform watch: its box may have changed.
    void boxMayHaveMoved(Collider& collider) const;
    // Brings the query index up to date with every box (before each query).
    void updateIndex() const;
    // Calls `consider(Collider&)` for every collider a query whose span along z is [lo, hi] may
    // reach (every collider on the brute-force path), until it returns true.
    template <class Consider> void forEachCandidate(float lo, float hi, Consider&& consider) const;
    bool accepts(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const;
    bool shapeOf(Collider& collider, OrientedBox& box) const;
    // The collider's world box, from its cache when that still holds.
    const Collider::CachedBox& boxOf(Collider& collider) const;
    // The box a query tests, or null when the collider is left out (a non-finite box, or bounds
    // `mayReach` rules out). `fresh` holds a box made for the brute-force path.
    template <class MayReach>
    const OrientedBox* queryBox(Collider& collider, OrientedBox& fresh, MayReach&& mayReach) const;
    void testPair(std::size_t i, std::size_t j);
    void sweepPairs();
    bool inWorld(const Pair& pair) const;
    bool layersMeet(int a, int b) const;
    void sample(Collider& collider, Shape& shape) const;
    void deliver(const Event& event, bool toFirst);

    // Row i: the layers that make contacts with layer i (symmetric).
    std::array<std::uint32_t, LayerMask::layerCount> _layerCollisions;
    std::vector<Collider*> _colliders; // in registration order
    std::uint64_t _nextRegistration = 1;
    std::vector<Pair> _contacts; // pairs in contact at the last step, sorted by (first, second)
    // Reused every step.
    std::vector<Shape> _shapes;
    std::vector<Span> _spans;  // sorted by their start
    std::vector<Pair> _found;  // in contact now
    std::vector<Pair> _passes; // met during the frame, apart now
    std::vector<Event> _events;
    std::vector<Handle<Component>> _receivers;
    // The queries' index and the colliders whose boxes may have changed since it placed them.
    mutable SpanIndex _index;
    mutable std::vector<Collider*> _moved;
    mutable std::uint64_t _shapeEdits = 0; // ShapeVector::edits() when the index last saw them all
    bool _dispatching = false;
    bool _bruteForce = false;
};

// Queries on the current runtime's physics world; with no runtime they find nothing.
class Physics {
  public:
    static bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit,
                        float maxDistance = PhysicsWorld::infinity, std::uint32_t layerMask = LayerMask::all,
                        QueryTriggers triggers = QueryTriggers::COLLIDE);
    static std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& out,
                                  float maxDistance = PhysicsWorld::infinity,
                                  std::uint32_t layerMask = LayerMask::all,
                                  QueryTriggers triggers = QueryTriggers::COLLIDE);
    static bool checkSphere(glm::vec3 center, float radius, std::uint32_t layerMask = LayerMask::all,
                            QueryTriggers triggers = QueryTriggers::COLLIDE);
    static std::size_t countSphere(glm::vec3 center, float radius, std::size_t limit,
                                   std::uint32_t layerMask = LayerMask::all,
                                   QueryTriggers triggers = QueryTriggers::COLLIDE);
    static std::size_t overlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& out,
                                     std::uint32_t layerMask = LayerMask::all,
                                     QueryTriggers triggers = QueryTriggers::COLLIDE);
    static std::vector<Collider*> overlapSphere(glm::vec3 center, float radius,
                                                std::uint32_t layerMask = LayerMask::all,
                                                QueryTriggers triggers = QueryTriggers::COLLIDE);
};

} // namespace engine
