#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;
constexpr std::size_t notListed = SIZE_MAX;

// Objects of a subtree, parents before children, in child order.
std::vector<GameObject*> subtree(GameObject& root) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        out.push_back(g);
        const auto& ch = g->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

std::vector<Handle<Component>> componentHandles(const GameObject& g) {
    std::vector<Handle<Component>> out;
    out.reserve(g.components().size());
    for (const auto& c : g.components())
        out.emplace_back(c.get());
    return out;
}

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

// --- destruction ---

void Runtime::destroyLater(Object& o) {
    destroyQueue_.emplace_back(&o);
}

void Runtime::destroyNow(Object& o) {
    if (auto* g = dynamic_cast<GameObject*>(&o))
        destroyObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(&o))
        destroyComponentNow(*c);
}

void Runtime::destroyObjectNow(GameObject& root) {
    if (!root.isAlive() || root.destroying_) return;
    std::vector<GameObject*> objects = subtree(root);
    for (GameObject* g : objects)
        g->destroying_ = true;
    std::vector<Handle<Component>> all;
    for (GameObject* g : objects)
        for (const auto& c : g->components())
            all.emplace_back(c.get());
    for (auto& h : all) {
        if (Component* c = h.get()) {
            c->destroying_ = true;
            routines_->stopAll(*c);
            callDisable(*c);
        }
    }
    for (GameObject* g : objects)
        g->activeInHierarchy_ = false;
    for (auto& h : all)
        if (Component* c = h.get(); c && c->awoken_) c->onDestroy();
    // Every handle to the tree reads as empty from here on.
    for (auto& h : all)
        if (Component* c = h.get()) {
            delist(*c);
            ObjectRegistry::retire(*c);
        }
    for (GameObject* g : objects)
        ObjectRegistry::retire(*g);
    if (auto owned = root.detachFromOwner()) graveyard_.push_back(std::move(owned));
}

void Runtime::destroyComponentNow(Component& c) {
    if (!c.isAlive() || c.destroying_) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::error("A Transform cannot be removed from its object; destroy the object instead");
        return;
    }
    c.destroying_ = true;
    Handle<Component> self(&c);
    routines_->stopAll(c);
    callDisable(c);
    if (self && c.awoken_) c.onDestroy();
    delist(c);
    ObjectRegistry::retire(c);
    GameObject* g = c.gameObject_;
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

// --- copies ---

GameObject* Runtime::copy(const GameObject& original, Transform* parent, const Placement* placement) {
    Batch batch(*this);
    CloneMap map;
    Scene& scene = parent ? *parent->gameObject()->scene_ : sceneForNewObjects();
    if (scene.holdsTemplates()) {
        Log::error("Copies cannot be placed under a template");
        return nullptr;
    }

    // Build the hierarchy first, without components, so that every object is in place before any
    // component is attached (their creation hooks wait for the batch anyway).
    struct Pending {
        const GameObject* source;
        GameObject* copy;
    };
    std::vector<Pending> order;
    auto makeCopy = [&](const GameObject& src) {
        auto g = std::unique_ptr<GameObject>(new GameObject(src.name()));
        g->tag_ = src.tag_;
        g->layer_ = src.layer_;
        g->activeSelf_ = src.activeSelf_;
        g->scene_ = &scene;
        Transform* t = g->transform_;
        t->localPosition_ = src.transform_->localPosition_;
        t->localRotation_ = src.transform_->localRotation_;
        t->localScale_ = src.transform_->localScale_;
        map.add(src, *g);
        map.add(*src.transform_, *t);
        return g;
    };
    auto rootCopy = makeCopy(original);
    rootCopy->setName(original.name() + "(Clone)");
    GameObject* root = rootCopy.get();
    order.push_back({&original, root});
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const auto& child : order[i].source->children_) {
            auto c = makeCopy(*child);
            c->parent_ = order[i].copy;
            order.push_back({child.get(), c.get()});
            order[i].copy->children_.push_back(std::move(c));
        }
    }

    if (parent) {
        root->parent_ = parent->gameObject();
        parent->gameObject()->children_.push_back(std::move(rootCopy));
    } else {
        scene.roots_.push_back(std::move(rootCopy));
    }
    if (placement) {
        root->transform_->setPosition(placement->position);
        root->transform_->setRotation(placement->rotation);
    }
    for (auto& p : order) {
        bool parentActive = p.copy->parent_ ? p.copy->parent_->activeInHierarchy_ : true;
        p.copy->activeInHierarchy_ = p.copy->activeSelf_ && parentActive;
    }

    std::vector<Component*> copies;
    for (auto& p : order) {
        for (std::size_t i = 1; i < p.source->components_.size(); ++i) {
            const Component& src = *p.source->components_[i];
            std::unique_ptr<Component> c = src.clone();
            if (!c) {
                Log::error(std::string("Component ") + src.typeName() + " of '" + p.source->name() +
                           "' cannot be copied (its class lacks LW_COMPONENT)");
                continue;
            }
            map.add(src, *c);
            copies.push_back(p.copy->attach(std::move(c)));
        }
    }
    for (Component* c : copies)
        c->remapReferences(map);
    return root;
}

// --- free functions ---

GameObject* instantiate(const GameObject& original) {
    return Runtime::current().copy(original, nullptr, nullptr);
}

GameObject* instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    Runtime::Placement p{position, rotation};
    return Runtime::current().copy(original, parent, &p);
}

GameObject* instantiate(const GameObject& original, Transform* parent) {
    return Runtime::current().copy(original, parent, nullptr);
}

void destroy(Object* object) {
    if (object && object->isAlive()) Runtime::current().destroyLater(*object);
}

void destroyImmediate(Object* object) {
    if (object && object->isAlive()) Runtime::current().destroyNow(*object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object || object->isTemplate()) return;
    if (object->parent()) {
        Log::warning("dontDestroyOnLoad only works for root objects; '" + object->name() + "' has a parent");
        return;
    }
    Runtime::current().keepAcrossLoads(*object);
}

void Runtime::keepAcrossLoads(GameObject& root) {
    if (root.scene_ == kept_.get()) return;
    auto owned = root.detachFromOwner();
    if (!owned) return;
    for (GameObject* g : subtree(root))
        g->scene_ = kept_.get();
    kept_->roots_.push_back(std::move(owned));
}

GameObject* findObject(std::string_view name) {
    Runtime& r = Runtime::current();
    for (Scene* s : {&r.activeScene(), &r.keptObjects()})
        for (const auto& root : s->roots())
            for (GameObject* g : subtree(*root))
                if (g->activeInHierarchy() && g->name() == name) return g;
    return nullptr;
}

std::vector<GameObject*> findObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime& r = Runtime::current();
    for (Scene* s : {&r.activeScene(), &r.keptObjects()})
        for (const auto& root : s->roots())
            for (GameObject* g : subtree(*root))
                if (g->activeInHierarchy() && g->compareTag(tag)) out.push_back(g);
    return out;
}

} // namespace engine
