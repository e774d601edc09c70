#include "engine/core/Runtime.h"

#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

using detail::componentHandles;
using detail::notListed;
using detail::subtree;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(Options options)
    : _routines(std::make_unique<RoutineScheduler>()), _activeScene(std::make_unique<Scene>("")),
      _kept(std::make_unique<Scene>("DontDestroyOnLoad")),
      _templates(std::make_unique<Scene>("templates", true)) {
    // Runtimes nest (a test may make its own inside a fixture's): the newest is current until it ends.
    _previous = currentRuntime;
    currentRuntime = this;
    Time::reset(options.fixedDelta);
    SceneManager::resetPending();
    _lastFrame = std::chrono::steady_clock::now();
}

Runtime::~Runtime() {
    shutdown();
    _templates->_roots.clear();
    _graveyard.clear();
    _routines.reset();
    for (Service* s : _serviceOrder)
        s->shutdown();
    // Services go in the reverse order of their making, so a later one may lean on an earlier one.
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it)
        for (auto& owned : _services)
            if (owned.get() == *it) owned.reset();
    _serviceOrder.clear();
    if (currentRuntime == this) currentRuntime = _previous;
}

Runtime& Runtime::current() {
    return *currentRuntime;
}
bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Scene& Runtime::sceneForNewObjects() {
    return _loadingScene ? *_loadingScene : *_activeScene;
}

// --- the frame ---

Service& Runtime::addService(std::size_t id, std::unique_ptr<Service> service) {
    if (id >= _services.size()) _services.resize(id + 1);
    if (Service* old = _services[id].get()) std::erase(_serviceOrder, old);
    _services[id] = std::move(service);
    _serviceOrder.push_back(_services[id].get());
    return *_services[id];
}

void Runtime::step() {
    forEachService([](Service& s) { s.pollInput(); });
    auto now = std::chrono::steady_clock::now();
    Time::advance(std::chrono::duration<double>(now - _lastFrame).count());
    _lastFrame = now;
    SceneManager::advanceLoads();
    runStarts();
    forEachService([](Service& s) { s.contacts(); });
    runUpdates();
    _routines->resumeDue();
    forEachService([](Service& s) { s.tweens(); });
    forEachService([](Service& s) { s.render(); });
    endFrame();
}

void Runtime::run(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i)
        step();
}

void Runtime::runStarts() {
    std::vector<Handle<Component>> queue;
    queue.swap(_startQueue);
    for (auto& h : queue) {
        Component* c = h.get();
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started || !c->_running) continue; // a disabled one is queued again when enabled
        c->_started = true;
        c->start();
    }
}

void Runtime::runUpdates() {
    mergePendingUpdates();
    const std::size_t n = _updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        if (c && c->_running && c->_started) c->update();
    }
}

void Runtime::endFrame() {
    _routines->resumeEndOfFrame();
    std::vector<Handle<Object>> queue;
    queue.swap(_destroyQueue);
    for (auto& h : queue)
        if (Object* o = h.get()) destroyNow(*o);
    std::string next = SceneManager::takePendingSwitch();
    if (!next.empty()) switchScene(next);
    forEachService([](Service& s) { s.endOfFrame(); });
    compactUpdateList();
    _graveyard.clear();
}

// --- scenes ---

bool Runtime::startScene(const std::string& name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    switchScene(name);
    _graveyard.clear();
    return true;
}

void Runtime::switchScene(const std::string& name) {
    const SceneManager::Builder* builder = SceneManager::builder(name);
    if (!builder) return;
    unload(*_activeScene);
    _graveyard.clear();
    forEachService([](Service& s) { s.sceneUnloaded(); });
    _activeScene = std::make_unique<Scene>(name);
    _loadingScene = _activeScene.get();
    {
        Batch batch(*this);
        (*builder)();
        _loadingScene = nullptr;
    }
    SceneManager::finishLoads(name);
}

void Runtime::unload(Scene& scene) {
    std::vector<Handle<GameObject>> roots;
    for (const auto& r : scene._roots)
        roots.emplace_back(r.get());
    for (auto& h : roots)
        if (GameObject* g = h.get()) destroyObjectNow(*g);
}

void Runtime::shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    for (Scene* s : {_activeScene.get(), _kept.get()}) {
        std::vector<Handle<Component>> running;
        for (const auto& r : s->_roots)
            for (GameObject* g : subtree(*r))
                for (const auto& c : g->components())
                    if (c->_running) running.emplace_back(c.get());
        for (auto& h : running)
            if (Component* c = h.get()) c->onApplicationQuit();
    }
    unload(*_activeScene);
    unload(*_kept);
    _routines->stopEverything();
    _graveyard.clear();
}

// --- lifecycle ---

void Runtime::componentAttached(Component& c) {
    GameObject& g = *c._gameObject;
    if (g.isTemplate() || !g._activeInHierarchy) return;
    if (_batchDepth > 0) {
        if (!c._lifecycleQueued) {
            c._lifecycleQueued = true;
            _lifecycleQueue.emplace_back(&c);
        }
        return;
    }
    callAwakeAndEnable(c);
}

void Runtime::activationChanged(GameObject& root) {
    std::vector<Handle<GameObject>> turnedOn, turnedOff;
    for (GameObject* g : subtree(root)) {
        bool parentActive = g->_parent ? g->_parent->_activeInHierarchy : true;
        bool now = g->_activeSelf && parentActive && !g->isTemplate() && !g->_destroying;
        if (now == g->_activeInHierarchy) continue;
        g->_activeInHierarchy = now;
        (now ? turnedOn : turnedOff).emplace_back(g);
    }
    for (auto& h : turnedOff) {
        GameObject* g = h.get();
        if (!g) continue;
        for (auto& ch : componentHandles(*g)) {
            Component* c = ch.get();
            if (!c) continue;
            _routines->stopAll(*c);
            callDisable(*c);
        }
    }
    for (auto& h : turnedOn) {
        GameObject* g = h.get();
        if (!g) continue;
        if (_batchDepth > 0) {
            for (const auto& c : g->components())
                if (!c->_lifecycleQueued) {
                    c->_lifecycleQueued = true;
                    _lifecycleQueue.emplace_back(c.get());
                }
        } else {
            bringToLife(*g);
        }
    }
}

void Runtime::bringToLife(GameObject& g) {
    for (auto& ch : componentHandles(g)) {
        Component* c = ch.get();
        if (!c || !g._activeInHierarchy) continue;
        callAwakeAndEnable(*c);
    }
}

void Runtime::flushLifecycle() {
    while (!_lifecycleQueue.empty()) {
        std::vector<Handle<Component>> queue;
        queue.swap(_lifecycleQueue);
        for (auto& h : queue) {
            Component* c = h.get();
            if (!c) continue;
            c->_lifecycleQueued = false;
            if (c->_gameObject->_activeInHierarchy) callAwakeAndEnable(*c);
        }
    }
}

void Runtime::callAwakeAndEnable(Component& c) {
    Handle<Component> self(&c);
    if (!c._awoken) {
        c._awoken = true;
        enlist(c);
        c.awake();
        if (!self) return;
    }
    if (c._enabled && !c._running && c._gameObject->_activeInHierarchy) {
        c._running = true;
        c.onEnable();
        if (!self) return;
        queueStart(c);
    }
}

void Runtime::callDisable(Component& c) {
    if (!c._running) return;
    c._running = false;
    c.onDisable();
}

void Runtime::componentEnabledChanged(Component& c) {
    if (!c._awoken || c._destroying) return;
    if (c._enabled && !c._running && c._gameObject->_activeInHierarchy) {
        c._running = true;
        Handle<Component> self(&c);
        c.onEnable();
        if (self) queueStart(c);
    } else if (!c._enabled) {
        callDisable(c);
    }
}

void Runtime::queueStart(Component& c) {
    if (c._started || c._startQueued || c._running == false) return;
    c._startQueued = true;
    _startQueue.emplace_back(&c);
}

// --- update list ---

void Runtime::enlist(Component& c) {
    if (c._updateIndex != notListed || dynamic_cast<Transform*>(&c)) return;
    c._updateIndex = notListed - 1; // pending
    _pendingUpdates.push_back(&c);
}

void Runtime::mergePendingUpdates() {
    if (_pendingUpdates.empty()) return;
    std::vector<Component*> adds;
    adds.swap(_pendingUpdates);
    std::erase(adds, nullptr);
    std::sort(adds.begin(), adds.end(),
              [](const Component* a, const Component* b) { return a->_creationOrder < b->_creationOrder; });
    std::uint64_t last = 0;
    for (auto it = _updateList.rbegin(); it != _updateList.rend(); ++it)
        if (*it) {
            last = (*it)->_creationOrder;
            break;
        }
    if (adds.empty()) return;
    if (adds.front()->_creationOrder > last) {
        for (Component* c : adds) {
            c->_updateIndex = _updateList.size();
            _updateList.push_back(c);
        }
        return;
    }
    // Copies of old templates or late-activated objects: keep creation order by merging.
    std::erase(_updateList, nullptr);
    std::vector<Component*> merged;
    merged.reserve(_updateList.size() + adds.size());
    std::merge(_updateList.begin(), _updateList.end(), adds.begin(), adds.end(), std::back_inserter(merged),
               [](const Component* a, const Component* b) { return a->_creationOrder < b->_creationOrder; });
    _updateList.swap(merged);
    for (std::size_t i = 0; i < _updateList.size(); ++i)
        _updateList[i]->_updateIndex = i;
    _updateListHoles = false;
}

void Runtime::delist(Component& c) {
    if (c._updateIndex == notListed) return;
    if (c._updateIndex == notListed - 1) {
        std::replace(_pendingUpdates.begin(), _pendingUpdates.end(), &c, static_cast<Component*>(nullptr));
    } else if (c._updateIndex < _updateList.size() && _updateList[c._updateIndex] == &c) {
        _updateList[c._updateIndex] = nullptr;
        _updateListHoles = true;
    }
    c._updateIndex = notListed;
}

void Runtime::compactUpdateList() {
    if (!_updateListHoles) return;
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i)
        _updateList[i]->_updateIndex = i;
    _updateListHoles = false;
}

} // namespace engine
