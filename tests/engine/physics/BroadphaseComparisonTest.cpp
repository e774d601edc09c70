// The physics world's box cache, its bounds and its query index (in queries and in the contact
// sweep) must change no answer: random scenes are played twice, once with the brute-force path, and
// every contact call and every query answer must come out the same, in the same order. The scenes
// move, place, turn, scale, reparent and resize their boxes between queries, as the game does
// between one traffic car's rays and the next.
#include "TriggerProbe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::QueryTriggers;
using testing_support::Contact;
using testing_support::TriggerProbe;

constexpr int LAYERS = 4;

// Floats written exactly, so that answers differing in the last bit differ as text.
std::string exact(float f) {
    char text[32];
    // Hexadecimal notation loses nothing: a float converts to double without rounding and %a
    // writes its exact value, so 0.5 becomes 0x1p-1. Even 0.0 and -0.0 differ as text.
    std::snprintf(text, sizeof text, "%a", double(f));
    return text;
}
std::string exact(glm::vec3 v) {
    return exact(v.x) + "," + exact(v.y) + "," + exact(v.z);
}

struct SceneShape {
    int objects;  // boxes in the scene
    float length; // they lie along z within +-length
    float jump;   // the longest translate() of a frame, in world units
    int changesPerFrame;
    // A query after every change (as each traffic car moves, then casts its rays), besides the
    // queries before and after each step; and boxes now and then longer than the index's short
    // spans (as the road's lane triggers are), so that they move between its two lists.
    bool queryAfterEachChange = false;
};

// Plays a random scene for `frames` frames and writes down every contact call and query answer.
class ScenePlayer {
  public:
    // Two players built with the same seed and shape draw the same random numbers in the same
    // order, so their scenes and changes agree and bruteForce is the one difference. It is set
    // before the first object is made, so the whole playthrough uses one path.
    ScenePlayer(unsigned seed, const SceneShape& shape, bool bruteForce) : _random(seed), _shape(shape) {
        _world = &_runtime.service<PhysicsWorld>();
        _world->setBruteForce(bruteForce);
        for (int i = 0; i < shape.objects; ++i)
            _objects.push_back(makeObject(i));
    }
    // Members are destroyed in reverse order, so _contacts would go before _runtime; shutting down
    // here ends the runtime while the vector the probes point to still exists.
    ~ScenePlayer() { _runtime.shutdown(); }
    ScenePlayer(const ScenePlayer&) = delete;
    ScenePlayer& operator=(const ScenePlayer&) = delete;

    std::vector<std::string> play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (int k = 0; k < _shape.changesPerFrame; ++k) {
                change();
                if (_shape.queryAfterEachChange) query(1);
            }
            query(); // at the new transforms, before the step has seen them
            _runtime.run(1);
            for (const Contact& c : _contacts)
                _record.push_back(c.receiver + (c.enter ? " enter " : " exit ") + c.other);
            _contacts.clear();
            query();
        }
        return _record;
    }

  private:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }
    glm::vec3 place() {
        return {uniform(-6.0f, 6.0f), uniform(-1.0f, 1.0f), uniform(-_shape.length, _shape.length)};
    }
    glm::vec3 size() {
        const float length =
            _shape.queryAfterEachChange && chance(0.2f) ? uniform(10.0f, 60.0f) : uniform(0.2f, 5.0f);
        return {uniform(0.2f, 3.0f), uniform(0.2f, 2.0f), length};
    }

    // Parents are picked among the objects made before this one, so no cycle can form here. About
    // half the boxes are triggers and half carry a rigid body, independently of each other, which
    // mixes the kinds of pairs. The probes share one vector, which keeps the order of calls across
    // objects.
    GameObject* makeObject(int i) {
        GameObject* g = GameObject::create("box" + std::to_string(i));
        g->setLayer(pick(LAYERS));
        g->transform()->setPosition(place());
        if (chance(0.3f)) g->transform()->rotate({0.0f, uniform(-40.0f, 40.0f), 0.0f});
        // A part of an earlier object now and then, as a car's body collider is.
        if (i > 0 && chance(0.2f)) g->transform()->setParent(_objects[pick(i)]->transform(), chance(0.5f));
        auto* c = g->addComponent<BoxCollider>();
        c->size = size();
        c->isTrigger = chance(0.5f);
        if (chance(0.5f)) g->addComponent<engine::RigidBody>();
        g->addComponent<TriggerProbe>(&_contacts);
        return g;
    }

    // Each change touches something a cached box or pair could depend on: position, rotation,
    // scale, shape, enabled state, layer or parent. Three of the ten numbers go to translate(), so
    // about 30% of the changes are such moves.
    void change() {
        GameObject* g = _objects[pick(int(_objects.size()))];
        engine::Transform* t = g->transform();
        auto* c = g->getComponent<BoxCollider>();
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: // the road's moves: along z mostly, sometimes further than a box is long
            t->translate({uniform(-0.5f, 0.5f), 0.0f, uniform(-_shape.jump, _shape.jump)},
                         engine::Space::WORLD);
            break;
        case 3:
            t->setPosition(place());
            break;
        case 4:
            t->rotate({uniform(-30.0f, 30.0f), uniform(-90.0f, 90.0f), 0.0f});
            break;
        case 5:
            t->setLocalScale(glm::vec3(uniform(0.5f, 2.0f)));
            break;
        case 6:
            if (chance(0.5f))
                c->size = size();
            else
                c->center = {uniform(-1.0f, 1.0f), 0.0f, uniform(-2.0f, 2.0f)};
            break;
        case 7:
            if (chance(0.5f))
                c->setEnabled(!c->enabled());
            else
                g->setActive(!g->activeSelf());
            break;
        case 8:
            if (chance(0.5f))
                g->setLayer(pick(LAYERS));
            else
                _world->ignoreLayerCollision(pick(LAYERS), pick(LAYERS), chance(0.5f));
            break;
        case 9: {
            GameObject* parent = _objects[pick(int(_objects.size()))];
            // Walks from the chosen parent up to the root. If g is met, the parent is g itself or
            // lies below it, and attaching would close a loop, so g is detached instead: with box5
            // below box1, picking box5 as the parent of box1 finds box1 one step up.
            bool cycle = false;
            for (const GameObject* p = parent; p; p = p->parent())
                cycle = cycle || p == g;
            t->setParent(cycle || chance(0.3f) ? nullptr : parent->transform(), chance(0.5f));
            break;
        }
        }
    }

    // A random mask runs from 0 to 15, one bit for each of the four layers; 0 selects none of
    // them.
    std::uint32_t mask() { return chance(0.5f) ? engine::LayerMask::all : std::uint32_t(pick(1 << LAYERS)); }
    QueryTriggers triggers() { return chance(0.5f) ? QueryTriggers::COLLIDE : QueryTriggers::IGNORE; }

    void query(int probes = 6) {
        for (int q = 0; q < probes; ++q) {
            const glm::vec3 origin = place();
            // Mostly along the road, as the traffic cars' rays are; now and then any way.
            const glm::vec3 direction = chance(0.6f)
                                            ? glm::vec3(0.0f, 0.0f, chance(0.5f) ? 1.0f : -1.0f)
                                            : glm::vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            const float reach = chance(0.3f) ? PhysicsWorld::infinity : uniform(0.0f, 30.0f);
            const std::uint32_t m = mask();
            const QueryTriggers tr = triggers();
            engine::RaycastHit hit;
            std::string line = "ray " + exact(origin) + " ";
            if (_world->raycast(origin, direction, &hit, reach, m, tr))
                line += hit.collider->gameObject()->name() + " " + exact(hit.distance) + " " +
                        exact(hit.normal) + " " + exact(hit.point);
            else
                line += "-";
            line += " any " + std::to_string(_world->raycast(origin, direction, nullptr, reach, m, tr));
            _world->raycastAll(origin, direction, _hits, reach, m, tr);
            for (const engine::RaycastHit& h : _hits)
                line += " | " + h.collider->gameObject()->name() + " " + exact(h.distance);
            const glm::vec3 center = place();
            const float radius = chance(0.2f) ? 0.0f : uniform(0.0f, 4.0f);
            line += " sphere " + std::to_string(_world->checkSphere(center, radius, m, tr));
            _world->overlapSphere(center, radius, _overlaps, m, tr);
            for (const engine::Collider* c : _overlaps)
                line += " " + c->gameObject()->name();
            const std::size_t limit = std::size_t(pick(4));
            line += " count " + std::to_string(_world->countSphere(center, radius, limit, m, tr));
            _record.push_back(std::move(line));
        }
    }

    // Declared before _runtime so that it is constructed first and destroyed later, and covers the
    // runtime's whole life.
    engine::LogCapture _log;
    engine::Runtime _runtime{engine::Runtime::Options{1.0 / 75.0}};
    PhysicsWorld* _world;
    std::mt19937 _random;
    SceneShape _shape;
    std::vector<GameObject*> _objects;
    std::vector<Contact> _contacts;
    std::vector<std::string> _record;
    std::vector<engine::RaycastHit> _hits;
    std::vector<engine::Collider*> _overlaps;
};

TEST(BroadphaseComparisonTest, RandomScenesGiveTheBruteForceContactsAndAnswers) {
    const struct {
        const char* name;
        SceneShape shape;
    } cases[] = {
        {"sparse road, small moves", {60, 120.0f, 1.0f, 6}},
        {"crowded, moves longer than the boxes", {80, 15.0f, 12.0f, 10}},
        {"few boxes, churning", {12, 8.0f, 4.0f, 12}},
        {"long and short boxes, a query after every change", {50, 60.0f, 6.0f, 8, true}},
    };
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            std::vector<std::string> reference, fast;
            {
                ScenePlayer player(seed, c.shape, true);
                reference = player.play(60);
            }
            {
                ScenePlayer player(seed, c.shape, false);
                fast = player.play(60);
            }
            int contactCalls = 0;
            for (const std::string& line : reference)
                contactCalls += line.find(" enter ") != std::string::npos ? 1 : 0;
            EXPECT_GT(contactCalls, 0) << "the scene should make contacts";
            ASSERT_EQ(fast.size(), reference.size());
            for (std::size_t i = 0; i < fast.size(); ++i)
                ASSERT_EQ(fast[i], reference[i]) << "at line " << i;
        }
    }
}

} // namespace
