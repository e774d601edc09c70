#pragma once
// The tween engine: drives a float, 2- or 3-component value of an engine object from its current
// value to a target over a time, in game time (a time scale of 0 holds every tween), at step 7a of
// the frame (engine/core/Runtime.h).
//
// A tween reaches its object through an adapter: a pair of plain functions that read and write the
// value on that object (Adapter<V> below). The tween holds the object by handle, so once the object
// is destroyed the tween ends quietly without another call. engine/packages/tween/Tweens.h has the
// ready-made tweens (scale, anchored position, alpha) and explains how a widget plugs its own in.
//
// Timing: a tween starts where its object's value is at the first tween step after it was made (or
// after its delay) and reaches the target exactly when its duration of game time has passed since
// it was made. Tweens run in the order they were made, so when two drive the same value the newer
// one writes last. Records come from a pool: a steady stream of tweens allocates nothing once warm.
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/packages/tween/Easing.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::tween {

// Reads and writes one value on an object. Both functions get the object the tween was bound to.
template <class V> struct Adapter {
    V (*get)(Object&) = nullptr;
    void (*set)(Object&, V) = nullptr;
};

struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0: no tween
    explicit operator bool() const { return generation != 0; }
    bool operator==(const TweenId&) const = default;
};

class TweenService;

// What starting a tween returns: its identity, and setters for its options, meant to be chained
// right after the start (`scaleTo(g, {1.3f, 1.3f}, 0.3f).ease(Ease::OUT_QUAD)`). On a tween that has
// ended the setters do nothing.
class Tween {
  public:
    Tween() = default;
    Tween(TweenService* service, TweenId id) : _service(service), _id(id) {}
    TweenId id() const { return _id; }
    Tween& ease(Ease curve);
    // Waits this many seconds of game time before starting (the start value is read then).
    Tween& delay(float seconds);
    // Goes to the target and back, `cycles` times (-1: endlessly); ends on the start value.
    Tween& pingPong(int cycles = -1);
    bool running() const;
    void cancel();

  private:
    TweenService* _service = nullptr;
    TweenId _id;
};

class TweenService : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::TWEENS}, 600};

    TweenService();

    Tween tween(Object* target, Adapter<float> adapter, float to, float seconds);
    Tween tween(Object* target, Adapter<glm::vec2> adapter, glm::vec2 to, float seconds);
    Tween tween(Object* target, Adapter<glm::vec3> adapter, glm::vec3 to, float seconds);

    bool running(TweenId id) const;
    void cancel(TweenId id);
    // Ends every tween bound to `target` (their values stay where they are).
    void cancelAll(const Object* target);
    std::size_t runningCount() const;
    // How many tween records the pool holds (in use or free), for the allocation checks.
    std::size_t poolSize() const { return _records.size(); }

    void setEase(TweenId id, Ease curve);
    void setDelay(TweenId id, float seconds);
    void setPingPong(TweenId id, int cycles);

    // A tween outlives a scene switch; one whose object went with the scene ends by its handle.
    void tweens() override;

  private:
    enum class Kind : std::uint8_t { FLOAT, VEC2, VEC3 };
    struct Record {
        Handle<Object> target;
        Kind kind = Kind::FLOAT;
        Adapter<float> floatAdapter;
        Adapter<glm::vec2> vec2Adapter;
        Adapter<glm::vec3> vec3Adapter;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        double duration = 0;
        double elapsed = 0; // within the current pass; summed in double so frame times add up exactly
        double delay = 0;
        Ease curve = Ease::IN_OUT_SINE;
        int cycles = 0; // ping-pong cycles left (-1 endless); 0: a plain one-way tween
        bool backward = false;
        bool started = false;
        bool fresh = true; // not stepped yet: its first step covers the game time since it was made
        double madeAt = 0; // game time when it was made
        bool alive = false;
        std::uint32_t generation = 1;
    };

    Tween start(Object* target, Kind kind, glm::vec3 to, float seconds, Record& r);
    Record& allocate();
    Record* find(TweenId id);
    const Record* find(TweenId id) const;
    void release(std::uint32_t slot);
    // Advances one tween by dt; false once it has ended.
    bool advance(Record& r, double dt);
    glm::vec3 read(Record& r, Object& o) const;
    void write(Record& r, Object& o, glm::vec3 value) const;

    std::vector<Record> _records;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _order; // running slots in the order the tweens were made
    bool _orderHoles = false;
};

} // namespace engine::tween
