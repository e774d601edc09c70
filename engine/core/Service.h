#pragma once
// Services: one per platform area (physics, rendering, interface, audio, input, and the package
// stand-ins), owned by the runtime. engine/core knows none of them by type; each area defines its
// service class, and the runtime makes it on first use:
//
//     auto& world = engine::Runtime::current().service<engine::PhysicsWorld>();
//
// A service takes part in the frame by overriding the hooks of the phases it needs and stating
// them, with its rank, in `static constexpr ServiceOrder order` (the build refuses a service whose
// stated phases differ from the hooks it overrides). In each phase the runtime calls the services
// of that phase by rank, lowest first, whatever order they were made in; engine/core/Runtime.h has
// the frame and the table of every service's phases and rank. A component joins a service the way
// a collider joins physics: it adds itself in onEnable and removes itself in onDisable, and the
// service keeps its members in that order (Members<T> below).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

// The runtime's calls to its services: the frame steps they take part in, in frame order, then the
// two calls outside the frame.
enum class Phase : std::uint8_t {
    POLL_INPUT,       // 1: read devices and scripts
    INTERFACE_EVENTS, // 4a: lay out the interface, pointer and focus events
    CONTACTS,         // 4b: physics trigger contacts
    TWEENS,           // 7a: tweens, in game time
    TIMERS,           // 7b: timers of the package stand-ins, in real time (ad cards)
    RENDER,           // 8: draw the 3D view, then the interface
    END_OF_FRAME,     // 9: after deferred destruction and scene switches (screen captures)
    SCENE_UNLOADED,   // after the active scene was unloaded, before the next one is built
    SHUTDOWN,         // when the runtime ends, before the services are destroyed
};
inline constexpr std::size_t phaseCount = 9;

// A set of phases.
class Phases {
  public:
    constexpr Phases() = default;
    constexpr Phases(std::initializer_list<Phase> phases) {
        for (Phase p : phases)
            _bits |= bit(p);
    }
    constexpr bool has(Phase p) const { return (_bits & bit(p)) != 0; }
    constexpr Phases with(Phase p) const {
        Phases out = *this;
        out._bits |= bit(p);
        return out;
    }
    constexpr bool operator==(const Phases&) const = default;

  private:
    static constexpr std::uint32_t bit(Phase p) { return 1u << static_cast<unsigned>(p); }
    std::uint32_t _bits = 0;
};

// Where a service comes: the phases it takes part in, and its rank in each of them (lower first).
// Two services that share a phase have different ranks.
struct ServiceOrder {
    Phases phases;
    int rank = 0;
};

class Service {
  public:
    virtual ~Service() = default;

    // One hook per phase (Phase above has what each is for). The runtime calls a hook only on the
    // services that state its phase.
    virtual void pollInput() {}
    virtual void interfaceEvents() {}
    virtual void contacts() {}
    virtual void tweens() {}
    virtual void timers() {}
    virtual void render() {}
    virtual void endOfFrame() {}
    virtual void sceneUnloaded() {}
    virtual void shutdown() {} // the objects are gone by then
};

namespace detail {
// Whether T, or a class between it and Service, overrides the hook `member` points at: a member
// pointer to a hook T does not override names Service's.
template <class Member> constexpr bool overrides(Member) {
    return !std::is_same_v<Member, void (Service::*)()>;
}
// The phases whose hooks T overrides.
template <class T> constexpr Phases overriddenPhases() {
    Phases p;
    if (overrides(&T::pollInput)) p = p.with(Phase::POLL_INPUT);
    if (overrides(&T::interfaceEvents)) p = p.with(Phase::INTERFACE_EVENTS);
    if (overrides(&T::contacts)) p = p.with(Phase::CONTACTS);
    if (overrides(&T::tweens)) p = p.with(Phase::TWEENS);
    if (overrides(&T::timers)) p = p.with(Phase::TIMERS);
    if (overrides(&T::render)) p = p.with(Phase::RENDER);
    if (overrides(&T::endOfFrame)) p = p.with(Phase::END_OF_FRAME);
    if (overrides(&T::sceneUnloaded)) p = p.with(Phase::SCENE_UNLOADED);
    if (overrides(&T::shutdown)) p = p.with(Phase::SHUTDOWN);
    return p;
}
} // namespace detail

// The order service type T states, checked against the hooks it overrides.
template <class T> constexpr ServiceOrder serviceOrder() {
    static_assert(std::is_base_of_v<Service, T>, "services derive from engine::Service");
    static_assert(
        requires { T::order; }, "a service states its phases and rank: static constexpr "
                                "engine::ServiceOrder order{...} (engine/core/Runtime.h)");
    static_assert(T::order.phases == detail::overriddenPhases<T>(),
                  "a service's stated phases are exactly the phases whose hooks it overrides");
    return T::order;
}

// A member's place in its service's list, kept by the member for Members<T> (below): a member type
// with many members that join and leave every frame (the renderers of pooled cars) declares one
// `MemberSlot memberSlot;` reachable by Members<T>, and its add() and remove() then take no walk
// over the list. A copy has no place.
struct MemberSlot {
    static constexpr std::size_t none = ~std::size_t(0);
    MemberSlot() = default;
    MemberSlot(const MemberSlot&) {}
    MemberSlot& operator=(const MemberSlot&) { return *this; }
    std::size_t index = none;
};

// Members of a service in registration order. add() appends; remove() leaves a hole that compact()
// closes (the service calls it at a point of the frame where no walk is under way), so removing
// during a walk is safe and a steady frame allocates nothing once the list has grown.
template <class T> class Members {
  public:
    // Whether T keeps its place (a MemberSlot named memberSlot).
    static constexpr bool keepsSlots = requires(T & t) {
        { t.memberSlot } -> std::same_as<MemberSlot&>;
    };

    void add(T& member) {
        if (contains(member)) return;
        if constexpr (keepsSlots) member.memberSlot.index = _list.size();
        _list.push_back(&member);
    }
    void remove(T& member) {
        if constexpr (keepsSlots) {
            if (!contains(member)) return;
            _list[member.memberSlot.index] = nullptr;
            member.memberSlot.index = MemberSlot::none;
            _holes = true;
        } else {
            for (T*& m : _list)
                if (m == &member) {
                    m = nullptr;
                    _holes = true;
                    return;
                }
        }
    }
    bool contains(const T& member) const {
        if constexpr (keepsSlots) {
            // The slot is exact while the member is listed; one left from another list (or from
            // before a clear()) names a place that holds something else.
            const std::size_t i = member.memberSlot.index;
            return i < _list.size() && _list[i] == &member;
        } else {
            for (T* m : _list)
                if (m == &member) return true;
            return false;
        }
    }
    // Calls f(T&) for every member, in order; members added during the walk are seen, removed ones
    // are skipped.
    template <class F> void forEach(F&& f) {
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (T* m = _list[i]) f(*m);
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (T* m : _list)
            if (m) ++n;
        return n;
    }
    bool empty() const { return size() == 0; }
    // Members and the holes left by removals: at least size(), known without a walk.
    std::size_t slots() const { return _list.size(); }
    void compact() {
        if (!_holes) return;
        std::erase(_list, nullptr);
        if constexpr (keepsSlots)
            for (std::size_t i = 0; i < _list.size(); ++i)
                _list[i]->memberSlot.index = i;
        _holes = false;
    }
    void clear() {
        _list.clear();
        _holes = false;
    }

  private:
    std::vector<T*> _list;
    bool _holes = false;
};

} // namespace engine
