/*
 * Runs tweens from a pool of records. tween() takes a record and appends its slot to _order; once
 * a frame tweens() walks that list, advances each live record and writes the eased value through
 * its adapter. Ended and cancelled records are released only there, so a slot is never reused
 * while _order still lists it. Callers hold a slot with a generation, which stops matching when
 * the record is released, so an old Tween cannot touch its successor.
 */
#include "engine/packages/tween/TweenService.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine::tween {

// Marks an entry of _order whose tween has ended, so the list can keep its indices while it is
// being walked.
constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

// A Tween from a failed start has no service, so chained setters simply do nothing on it.
Tween& Tween::ease(Ease curve) {
    if (_service) _service->setEase(_id, curve);
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (_service) _service->setDelay(_id, seconds);
    return *this;
}
Tween& Tween::pingPong(int cycles) {
    if (_service) _service->setPingPong(_id, cycles);
    return *this;
}
bool Tween::running() const {
    return _service && _service->running(_id);
}
void Tween::cancel() {
    if (_service) _service->cancel(_id);
}

TweenService::TweenService() {
    // Room for the tweens of a busy interface, so a race never grows the pool.
    _records.reserve(64);
    _free.reserve(64);
    _order.reserve(64);
}

// All kinds share one vec3 path: a float travels in x and a vec2 in x and y, with the rest zero.
// The adapter has to be stored before start(), which checks it.
Tween TweenService::tween(Object* target, Adapter<float> adapter, float to, float seconds) {
    Record& r = allocate();
    r.floatAdapter = adapter;
    return start(target, Kind::FLOAT, glm::vec3(to, 0.0f, 0.0f), seconds, r);
}
Tween TweenService::tween(Object* target, Adapter<glm::vec2> adapter, glm::vec2 to, float seconds) {
    Record& r = allocate();
    r.vec2Adapter = adapter;
    return start(target, Kind::VEC2, glm::vec3(to, 0.0f), seconds, r);
}
Tween TweenService::tween(Object* target, Adapter<glm::vec3> adapter, glm::vec3 to, float seconds) {
    Record& r = allocate();
    r.vec3Adapter = adapter;
    return start(target, Kind::VEC3, to, seconds, r);
}

Tween TweenService::start(Object* target, Kind kind, glm::vec3 to, float seconds, Record& r) {
    // The slot is found from the record's address, so r must be an element of _records and the
    // pool must not grow between allocate() and here.
    const auto slot = static_cast<std::uint32_t>(&r - _records.data());
    const bool usable = target && (kind != Kind::FLOAT || (r.floatAdapter.get && r.floatAdapter.set)) &&
                        (kind != Kind::VEC2 || (r.vec2Adapter.get && r.vec2Adapter.set)) &&
                        (kind != Kind::VEC3 || (r.vec3Adapter.get && r.vec3Adapter.set));
    if (!usable) { // nothing to drive: there is no tween
        release(slot);
        return {};
    }
    r.target = Handle<Object>(target);
    r.kind = kind;
    r.to = to;
    r.duration = std::max(0.0f, seconds);
    r.alive = true;
    r.madeAt = Time::timeAsDouble();
    // Appending keeps creation order, which lets the newer of two tweens on one value write last.
    _order.push_back(slot);
    return Tween(this, TweenId{slot, r.generation});
}

// The returned reference holds only until the pool grows again.
TweenService::Record& TweenService::allocate() {
    if (!_free.empty()) {
        const std::uint32_t slot = _free.back();
        _free.pop_back();
        return _records[slot];
    }
    _records.emplace_back();
    return _records.back();
}

void TweenService::release(std::uint32_t slot) {
    Record& r = _records[slot];
    // The new generation invalidates every id handed out for this slot. Zero means "no tween", so
    // the counter wraps from its maximum to 1.
    const std::uint32_t generation = r.generation + 1 == 0 ? 1 : r.generation + 1;
    r = Record{};
    r.generation = generation;
    _free.push_back(slot);
}

TweenService::Record* TweenService::find(TweenId id) {
    if (!id || id.slot >= _records.size()) return nullptr;
    Record& r = _records[id.slot];
    return r.alive && r.generation == id.generation ? &r : nullptr;
}
const TweenService::Record* TweenService::find(TweenId id) const {
    return const_cast<TweenService*>(this)->find(id);
}

// A record stays alive until the next step even if its object has been destroyed, so the target is
// checked as well.
bool TweenService::running(TweenId id) const {
    const Record* r = find(id);
    return r && r->target;
}

// Only marks the record. Releasing it here would let a new tween take the slot while _order still
// holds the old entry, and that tween would then be stepped twice a frame.
void TweenService::cancel(TweenId id) {
    if (Record* r = find(id)) {
        r->alive = false;
        _orderHoles = true;
    }
}

void TweenService::cancelAll(const Object* target) {
    for (std::uint32_t slot : _order) {
        if (slot == kNoSlot) continue;
        Record& r = _records[slot];
        if (r.alive && r.target.get() == target) {
            r.alive = false;
            _orderHoles = true;
        }
    }
}

std::size_t TweenService::runningCount() const {
    std::size_t n = 0;
    for (std::uint32_t slot : _order)
        if (slot != kNoSlot && _records[slot].alive && _records[slot].target) ++n;
    return n;
}

void TweenService::setEase(TweenId id, Ease curve) {
    if (Record* r = find(id)) r->curve = curve;
}
void TweenService::setDelay(TweenId id, float seconds) {
    // Ignored once the start value has been read; a negative delay counts as none.
    if (Record* r = find(id); r && !r->started) r->delay = std::max(0.0f, seconds);
}
void TweenService::setPingPong(TweenId id, int cycles) {
    // Any negative count means endless, and 0 makes it a one-way tween again.
    if (Record* r = find(id)) r->cycles = cycles < 0 ? -1 : cycles;
}

glm::vec3 TweenService::read(Record& r, Object& o) const {
    switch (r.kind) {
    case Kind::FLOAT:
        return glm::vec3(r.floatAdapter.get(o), 0.0f, 0.0f);
    case Kind::VEC2:
        return glm::vec3(r.vec2Adapter.get(o), 0.0f);
    case Kind::VEC3:
        return r.vec3Adapter.get(o);
    }
    return {};
}

void TweenService::write(Record& r, Object& o, glm::vec3 value) const {
    switch (r.kind) {
    case Kind::FLOAT:
        r.floatAdapter.set(o, value.x);
        break;
    case Kind::VEC2:
        r.vec2Adapter.set(o, glm::vec2(value));
        break;
    case Kind::VEC3:
        r.vec3Adapter.set(o, value);
        break;
    }
}

bool TweenService::advance(Record& r, double dt) {
    Object* o = r.target.get();
    if (!o) return false; // its object is gone: the tween ends with it
    if (!r.started) {
        // A delay longer than this step uses up the whole step. Otherwise the remainder goes to
        // the tween: a delay of 0.03 in a step of 0.05 leaves 0.02 of movement.
        if (r.delay > dt + 1e-6) {
            r.delay -= dt;
            return true;
        }
        dt = std::max(0.0, dt - r.delay);
        r.delay = 0;
        r.started = true;
        // Read only now, so changes made to the value during the delay are respected.
        r.from = read(r, *o);
    }
    r.elapsed += dt;
    // A ping-pong pass ends where the next one begins; a long frame may cross several passes. The
    // margin absorbs the rounding of summed frame times, as the timed routines do.
    while (r.elapsed + 1e-6 >= r.duration) {
        // A one-way tween ends after its first pass, a counted ping-pong after its last way back.
        // With 2 cycles the first return lowers the count to 1, and the second return ends on the
        // start value. The end value is written directly, so it carries no rounding from the
        // curve.
        if (r.cycles == 0 || (r.cycles > 0 && r.backward && r.cycles == 1)) {
            write(r, *o, r.cycles == 0 ? r.to : r.from);
            return false;
        }
        if (r.duration <= 0.0) { // an endless zero-length ping-pong has nothing to show
            write(r, *o, r.to);
            return false;
        }
        // An endless ping-pong of 0.5 seconds with 1.2 elapsed crosses two passes, leaving 0.7 and
        // then 0.2, and is moving forward again. The margin can leave elapsed a hair below zero,
        // which ease() clamps.
        r.elapsed -= r.duration;
        if (r.backward && r.cycles > 0) --r.cycles;
        r.backward = !r.backward;
    }
    // A zero duration has already returned inside the loop, so this never divides by zero.
    const auto progress = static_cast<float>(r.elapsed / r.duration);
    // The way back plays the way there in reverse.
    const float t = r.backward ? ease(r.curve, 1.0f - progress) : ease(r.curve, progress);
    // From 10 to 20 with OUT_QUAD, half the time gives t = 0.75 and writes 17.5.
    write(r, *o, r.from + (r.to - r.from) * t);
    return true;
}

void TweenService::tweens() {
    const double dt = Time::deltaTime();
    const std::size_t n = _order.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = _order[i];
        if (slot == kNoSlot) continue;
        Record& r = _records[slot];
        if (r.alive) {
            // Made during this frame's updates: no time has passed for it yet; made between frames:
            // this frame's time has.
            const double step = r.fresh ? std::max(0.0, Time::timeAsDouble() - r.madeAt) : dt;
            r.fresh = false;
            if (!advance(r, step)) r.alive = false;
        }
        // Covers tweens that just ended as well as those cancelled since the last step.
        if (!r.alive) {
            _order[i] = kNoSlot;
            release(slot);
            _orderHoles = true;
        }
    }
    if (_orderHoles) {
        // Compacted after the walk, keeping the remaining tweens in creation order.
        std::erase(_order, kNoSlot);
        _orderHoles = false;
    }
}

} // namespace engine::tween
