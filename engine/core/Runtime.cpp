#include "engine/core/Runtime.h"

#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

using detail::componentHandles;
using detail::notListed;
using detail::subtree;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(Options options)
    : physics_(std::make_unique<PhysicsWorld>()), routines_(std::make_unique<RoutineScheduler>()),
      activeScene_(std::make_unique<Scene>("")), kept_(std::make_unique<Scene>("DontDestroyOnLoad")),
      templates_(std::make_unique<Scene>("templates", true)) {
    // Runtimes nest (a test may make its own inside a fixture's): the newest is current until it ends.
    previous_ = currentRuntime;
    currentRuntime = this;
    Time::reset(options.fixedDelta);
    SceneManager::resetPending();
    lastFrame_ = std::chrono::steady_clock::now();
}

Runtime::~Runtime() {
    shutdown();
    templates_->roots_.clear();
    graveyard_.clear();
    routines_.reset();
    if (currentRuntime == this) currentRuntime = previous_;
}

Runtime& Runtime::current() {
    return *currentRuntime;
}
bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Scene& Runtime::sceneForNewObjects() {
    return loadingScene_ ? *loadingScene_ : *activeScene_;
}

// --- the frame ---

void Runtime::step() {
    if (hooks.pollInput) hooks.pollInput();
    auto now = std::chrono::steady_clock::now();
    Time::advance(std::chrono::duration<double>(now - lastFrame_).count());
    lastFrame_ = now;
    SceneManager::advanceLoads();
    runStarts();
    physics_->step();
    runUpdates();
    routines_->resumeDue();
    if (hooks.tweens) hooks.tweens();
    if (hooks.render) hooks.render();
    endFrame();
}

void Runtime::run(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i)
        step();
}

void Runtime::runStarts() {
    std::vector<Handle<Component>> queue;
    queue.swap(startQueue_);
    for (auto& h : queue) {
        Component* c = h.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->running_) continue; // a disabled one is queued again when enabled
        c->started_ = true;
        c->start();
    }
}

void Runtime::runUpdates() {
    mergePendingUpdates();
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->running_ && c->started_) c->update();
    }
}

void Runtime::endFrame() {
    routines_->resumeEndOfFrame();
    std::vector<Handle<Object>> queue;
    queue.swap(destroyQueue_);
    for (auto& h : queue)
        if (Object* o = h.get()) destroyNow(*o);
    std::string next = SceneManager::takePendingSwitch();
    if (!next.empty()) switchScene(next);
    if (hooks.endOfFrame) hooks.endOfFrame();
    compactUpdateList();
    graveyard_.clear();
}

// --- scenes ---

bool Runtime::startScene(const std::string& name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    switchScene(name);
    graveyard_.clear();
    return true;
}

void Runtime::switchScene(const std::string& name) {
    const SceneManager::Builder* builder = SceneManager::builder(name);
    if (!builder) return;
    unload(*activeScene_);
    graveyard_.clear();
    activeScene_ = std::make_unique<Scene>(name);
    loadingScene_ = activeScene_.get();
    {
        Batch batch(*this);
        (*builder)();
        loadingScene_ = nullptr;
    }
    SceneManager::finishLoads(name);
}

void Runtime::unload(Scene& scene) {
    std::vector<Handle<GameObject>> roots;
    for (const auto& r : scene.roots_)
        roots.emplace_back(r.get());
    for (auto& h : roots)
        if (GameObject* g = h.get()) destroyObjectNow(*g);
}

void Runtime::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (Scene* s : {activeScene_.get(), kept_.get()}) {
        std::vector<Handle<Component>> running;
        for (const auto& r : s->roots_)
            for (GameObject* g : subtree(*r))
                for (const auto& c : g->components())
                    if (c->running_) running.emplace_back(c.get());
        for (auto& h : running)
            if (Component* c = h.get()) c->onApplicationQuit();
    }
    unload(*activeScene_);
    unload(*kept_);
    routines_->stopEverything();
    graveyard_.clear();
}

// --- lifecycle ---

void Runtime::componentAttached(Component& c) {
    GameObject& g = *c.gameObject_;
    if (g.isTemplate() || !g.activeInHierarchy_) return;
    if (batchDepth_ > 0) {
        if (!c.lifecycleQueued_) {
            c.lifecycleQueued_ = true;
            lifecycleQueue_.emplace_back(&c);
        }
        return;
    }
    callAwakeAndEnable(c);
}

void Runtime::activationChanged(GameObject& root) {
    std::vector<Handle<GameObject>> turnedOn, turnedOff;
    for (GameObject* g : subtree(root)) {
        bool parentActive = g->parent_ ? g->parent_->activeInHierarchy_ : true;
        bool now = g->activeSelf_ && parentActive && !g->isTemplate() && !g->destroying_;
        if (now == g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = now;
        (now ? turnedOn : turnedOff).emplace_back(g);
    }
    for (auto& h : turnedOff) {
        GameObject* g = h.get();
        if (!g) continue;
        for (auto& ch : componentHandles(*g)) {
            Component* c = ch.get();
            if (!c) continue;
            routines_->stopAll(*c);
            callDisable(*c);
        }
    }
    for (auto& h : turnedOn) {
        GameObject* g = h.get();
        if (!g) continue;
        if (batchDepth_ > 0) {
            for (const auto& c : g->components())
                if (!c->lifecycleQueued_) {
                    c->lifecycleQueued_ = true;
                    lifecycleQueue_.emplace_back(c.get());
                }
        } else {
            bringToLife(*g);
        }
    }
}

void Runtime::bringToLife(GameObject& g) {
    for (auto& ch : componentHandles(g)) {
        Component* c = ch.get();
        if (!c || !g.activeInHierarchy_) continue;
        callAwakeAndEnable(*c);
    }
}

void Runtime::flushLifecycle() {
    while (!lifecycleQueue_.empty()) {
        std::vector<Handle<Component>> queue;
        queue.swap(lifecycleQueue_);
        for (auto& h : queue) {
            Component* c = h.get();
            if (!c) continue;
            c->lifecycleQueued_ = false;
            if (c->gameObject_->activeInHierarchy_) callAwakeAndEnable(*c);
        }
    }
}

void Runtime::callAwakeAndEnable(Component& c) {
    Handle<Component> self(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        enlist(c);
        c.awake();
        if (!self) return;
    }
    if (c.enabled_ && !c.running_ && c.gameObject_->activeInHierarchy_) {
        c.running_ = true;
        c.onEnable();
        if (!self) return;
        queueStart(c);
    }
}

void Runtime::callDisable(Component& c) {
    if (!c.running_) return;
    c.running_ = false;
    c.onDisable();
}

void Runtime::componentEnabledChanged(Component& c) {
    if (!c.awoken_ || c.destroying_) return;
    if (c.enabled_ && !c.running_ && c.gameObject_->activeInHierarchy_) {
        c.running_ = true;
        Handle<Component> self(&c);
        c.onEnable();
        if (self) queueStart(c);
    } else if (!c.enabled_) {
        callDisable(c);
    }
}

void Runtime::queueStart(Component& c) {
    if (c.started_ || c.startQueued_ || c.running_ == false) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

// --- update list ---

void Runtime::enlist(Component& c) {
    if (c.updateIndex_ != notListed || dynamic_cast<Transform*>(&c)) return;
    c.updateIndex_ = notListed - 1; // pending
    pendingUpdates_.push_back(&c);
}

void Runtime::mergePendingUpdates() {
    if (pendingUpdates_.empty()) return;
    std::vector<Component*> adds;
    adds.swap(pendingUpdates_);
    std::erase(adds, nullptr);
    std::sort(adds.begin(), adds.end(),
              [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
    std::uint64_t last = 0;
    for (auto it = updateList_.rbegin(); it != updateList_.rend(); ++it)
        if (*it) {
            last = (*it)->creationOrder_;
            break;
        }
    if (adds.empty()) return;
    if (adds.front()->creationOrder_ > last) {
        for (Component* c : adds) {
            c->updateIndex_ = updateList_.size();
            updateList_.push_back(c);
        }
        return;
    }
    // Copies of old templates or late-activated objects: keep creation order by merging.
    std::erase(updateList_, nullptr);
    std::vector<Component*> merged;
    merged.reserve(updateList_.size() + adds.size());
    std::merge(updateList_.begin(), updateList_.end(), adds.begin(), adds.end(), std::back_inserter(merged),
               [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
    updateList_.swap(merged);
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateIndex_ = i;
    updateListHoles_ = false;
}

void Runtime::delist(Component& c) {
    if (c.updateIndex_ == notListed) return;
    if (c.updateIndex_ == notListed - 1) {
        std::replace(pendingUpdates_.begin(), pendingUpdates_.end(), &c, static_cast<Component*>(nullptr));
    } else if (c.updateIndex_ < updateList_.size() && updateList_[c.updateIndex_] == &c) {
        updateList_[c.updateIndex_] = nullptr;
        updateListHoles_ = true;
    }
    c.updateIndex_ = notListed;
}

void Runtime::compactUpdateList() {
    if (!updateListHoles_) return;
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateIndex_ = i;
    updateListHoles_ = false;
}

} // namespace engine
