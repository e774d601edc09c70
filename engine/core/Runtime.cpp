// The frame, the runtime's currency, services and scenes.
#include "engine/core/Runtime.h"

#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

namespace engine {

// --- currency ---

void detail::reportNoRuntime(std::string_view call) {
    Log::error(std::string(call) +
               " needs a running engine (make an engine::Runtime first); nothing was done");
}

void Runtime::makeCurrent(Runtime* r) {
    _currentRuntime = r;
    // Time keeps a pointer into the runtime's own clock, so both pointers change together here.
    // With null, Time is left pointing at no clock.
    Time::_current = r ? &r->_clock : nullptr;
}

// The initializer saves the old runtime before the body replaces it, so nested scopes restore in
// reverse order, even when a hook steps another runtime.
Runtime::CurrentScope::CurrentScope(Runtime& r) : _saved(_currentRuntime) {
    makeCurrent(&r);
}
Runtime::CurrentScope::~CurrentScope() {
    makeCurrent(_saved);
}

Runtime& Runtime::outermost() {
    Runtime* r = this;
    // The oldest live runtime is the one with a null _previous.
    while (r->_previous)
        r = r->_previous;
    return *r;
}
Runtime* Runtime::processServices() {
    return _currentRuntime ? &_currentRuntime->outermost() : nullptr;
}

Runtime::Runtime(Options options)
    : _clock(options.fixedDelta), _routines(std::make_unique<RoutineScheduler>()),
      _activeScene(std::make_unique<Scene>("", this)),
      _kept(std::make_unique<Scene>("DontDestroyOnLoad", this)),
      _templates(std::make_unique<Scene>("templates", this, true)) {
    LW_MAIN_THREAD_ONLY("Runtime::Runtime");
    // Read before makeCurrent(this): afterwards _currentRuntime is this object, and a runtime
    // linked to itself would make outermost() loop forever.
    _previous = _currentRuntime;
    makeCurrent(this);
    _lastFrame = std::chrono::steady_clock::now();
    // The queues swap their entries with lent lists, which start with this room too.
    for (auto* queue : {&_lifecycleQueue, &_startQueue})
        queue->reserve(detail::ScratchPool<std::vector<Handle<Component>>>::initialRoom);
    _pendingUpdates.reserve(detail::ScratchPool<std::vector<Component*>>::initialRoom);
    _destroyQueue.reserve(detail::ScratchPool<std::vector<Handle<Object>>>::initialRoom);
}

Runtime::~Runtime() {
    // This runtime need not be the newest one. The current one is remembered so that it can be
    // restored below.
    Runtime* newest = _currentRuntime;
    makeCurrent(this); // the objects' last hooks run with this runtime current
    shutdown();
    _templates->_roots.clear();
    _graveyard.clear();
    _routines.reset();
    _posted.discard();
    _slots.clear(); // the run-wide class state, which no hook can reach any more
    // Runs while all the services still exist, so one shutting down can still reach another.
    forEachService(Phase::SHUTDOWN, [](Service& s) { s.shutdown(); });
    // Services go in the reverse order of their making, so a later one may lean on an earlier one.
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it)
        for (auto& owned : _services)
            if (owned.get() == *it) owned.reset();
    // This list and the phase lists hold plain pointers to the services just destroyed, so both
    // are emptied.
    _serviceOrder.clear();
    for (PhaseList& list : _phases)
        list.members.clear();
    // Leave the chain of live runtimes.
    if (newest == this || newest == nullptr) {
        makeCurrent(_previous);
    } else {
        // A runtime in the middle of the chain is unlinked. With A made first, then B, then C,
        // ending B makes C's _previous point at A, and C stays current.
        for (Runtime* r = newest; r; r = r->_previous)
            if (r->_previous == this) {
                r->_previous = _previous;
                break;
            }
        makeCurrent(newest);
    }
}

Scene& Runtime::sceneForNewObjects() {
    return _loadingScene ? *_loadingScene : *_activeScene;
}

Service& Runtime::addService(std::size_t id, std::unique_ptr<Service> service, ServiceOrder order) {
    // Ids are per type across the process, so the table can have gaps: id 5 in an empty table
    // makes six entries, five of them null.
    if (id >= _services.size()) _services.resize(id + 1);
    // The old service leaves both lists before the assignment below destroys it. Its replacement
    // counts as the newest, so it is among the first destroyed.
    if (Service* old = _services[id].get()) {
        std::erase(_serviceOrder, old);
        leavePhases(*old);
    }
    _services[id] = std::move(service);
    _serviceOrder.push_back(_services[id].get());
    joinPhases(*_services[id], order);
    return *_services[id];
}

void Runtime::joinPhases(Service& service, ServiceOrder order) {
    for (std::size_t p = 0; p < phaseCount; ++p) {
        if (!order.phases.has(static_cast<Phase>(p))) continue;
        PhaseList& list = _phases[p];
        auto at = std::find_if(list.members.begin(), list.members.end(),
                               [&](const PhaseMember& m) { return m.rank >= order.rank; });
        if (at != list.members.end() && at->rank == order.rank)
            Log::error("Two services share rank " + std::to_string(order.rank) + " in phase " +
                       std::to_string(p) +
                       "; between them the one made first is called first. Give each a rank of its own.");
        // Equal ranks keep the order of joining. Adding rank 300 to 200, 300, 300, 500 first finds
        // index 1, then moves on to index 3.
        while (at != list.members.end() && at->rank == order.rank)
            ++at;
        // The index is taken before the insertion, which may reallocate the list and invalidate
        // the iterator.
        const auto index = static_cast<std::size_t>(at - list.members.begin());
        list.members.insert(at, PhaseMember{&service, order.rank});
        // A walk under way has called the services before this one already.
        if (list.walking && index < list.next) ++list.next;
    }
}

void Runtime::leavePhases(const Service& service) {
    for (PhaseList& list : _phases)
        for (std::size_t i = 0; i < list.members.size(); ++i)
            if (list.members[i].service == &service) {
                list.members.erase(list.members.begin() + std::ptrdiff_t(i));
                // Keeps a walk from skipping a member. If the service at index 1 leaves while it
                // is being called, next goes from 2 back to 1, where the following service now
                // sits.
                if (list.walking && i < list.next) --list.next;
                break;
            }
}

// --- the frame ---

void Runtime::step() {
    LW_MAIN_THREAD_ONLY("Runtime::step");
    CurrentScope scope(*this);
    forEachService(Phase::POLL_INPUT, [](Service& s) { s.pollInput(); });
    _posted.drain();
    // One reading ends the last frame and starts this one, so no time is lost between them.
    auto now = std::chrono::steady_clock::now();
    _clock.advance(std::chrono::duration<double>(now - _lastFrame).count());
    _lastFrame = now;
    SceneManager::advanceLoads(_sceneRequests);
    runStarts();
    forEachService(Phase::INTERFACE_EVENTS, [](Service& s) { s.interfaceEvents(); });
    forEachService(Phase::CONTACTS, [](Service& s) { s.contacts(); });
    runUpdates();
    _routines->resumeDue();
    forEachService(Phase::TWEENS, [](Service& s) { s.tweens(); });
    forEachService(Phase::TIMERS, [](Service& s) { s.timers(); });
    forEachService(Phase::RENDER, [](Service& s) { s.render(); });
    endFrame();
}

void Runtime::run(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i)
        step();
}

void Runtime::endFrame() {
    _routines->resumeEndOfFrame();
    {
        auto queue = _handleLists.take();
        // Hooks run by destroyNow may queue more objects. Those go into the swapped-in list and
        // wait for the next frame's end, while this loop's list stays unchanged.
        queue->swap(_destroyQueue);
        for (auto& h : *queue)
            if (Object* o = h.get()) destroyNow(*o);
    }
    // Taken after the destruction, so a switch requested by an endOfFrame routine or an onDestroy
    // hook still happens in this frame.
    std::string next = SceneManager::takePendingSwitch(_sceneRequests);
    if (!next.empty()) switchScene(next);
    forEachService(Phase::END_OF_FRAME, [](Service& s) { s.endOfFrame(); });
    compactUpdateList();
    _graveyard.clear();
}

// --- scenes ---

bool Runtime::startScene(const std::string& name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    CurrentScope scope(*this);
    switchScene(name);
    // No endFrame() follows here, so objects that the new scene's first hooks destroyed are freed
    // now.
    _graveyard.clear();
    return true;
}

void Runtime::switchScene(const std::string& name) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scene
    // untouched.
    const SceneManager::Builder* builder = SceneManager::builder(name);
    if (!builder) return;
    // A copy, because the scene that owns the name is replaced before finishLoads needs it.
    const std::string left = _activeScene->name();
    unload(*_activeScene);
    _graveyard.clear();
    forEachService(Phase::SCENE_UNLOADED, [](Service& s) { s.sceneUnloaded(); });
    _activeScene = std::make_unique<Scene>(name, this);
    _loadingScene = _activeScene.get();
    {
        Batch batch(*this);
        (*builder)();
        // Cleared before the batch closes, so the creation hooks that run at its end no longer
        // count as part of the building.
        _loadingScene = nullptr;
    }
    SceneManager::finishLoads(_sceneRequests, name, left);
}

void Runtime::unload(Scene& scene) {
    // Handles are collected first because destroying a root can change the scene's list, and its
    // hooks may destroy other roots, whose handles then give null.
    auto roots = _objectHandleLists.take();
    for (const auto& r : scene._roots)
        roots->emplace_back(r.get());
    for (auto& h : *roots)
        if (GameObject* g = h.get()) destroyObjectNow(*g);
}

void Runtime::shutdown() {
    if (_shutDown) return;
    CurrentScope scope(*this);
    // Set before any hook runs, so a hook calling shutdown() again, or the destructor after an
    // explicit call, returns at once.
    _shutDown = true;
    for (Scene* s : {_activeScene.get(), _kept.get()}) {
        auto objects = _objectLists.take();
        for (const auto& r : s->_roots)
            detail::subtree(*r, *objects);
        // The running components are listed before the first quit hook, as handles, so a hook may
        // destroy objects without upsetting the loop. Both scenes get their quit hooks before
        // either is unloaded.
        auto running = _componentHandleLists.take();
        for (GameObject* g : *objects)
            for (const auto& c : g->components())
                if (c->_running) running->emplace_back(c.get());
        for (auto& h : *running)
            if (Component* c = h.get()) c->onApplicationQuit();
    }
    unload(*_activeScene);
    unload(*_kept);
    _routines->stopEverything();
    _graveyard.clear();
}

} // namespace engine
