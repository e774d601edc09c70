// Destruction, copies of templates and the object functions of the engine's interface.
#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/References.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

using detail::subtree;

namespace {

// The runtime an object lives in: its own, or the current one for a component not attached yet.
Runtime* runtimeOf(Object& o) {
    // The order of the tests matters: a component that has an object belongs to that object's
    // runtime, and only an unattached one falls through to the current runtime. The result may be
    // null, in which case destroy and destroyImmediate do nothing.
    if (auto* g = dynamic_cast<GameObject*>(&o)) return g->runtime();
    if (auto* c = dynamic_cast<Component*>(&o); c && c->gameObject()) return c->gameObject()->runtime();
    return Runtime::exists() ? &Runtime::current() : nullptr;
}

} // namespace

// --- destruction ---

void Runtime::destroyLater(Object& o) {
    _destroyQueue.emplace_back(&o);
}

void Runtime::destroyNow(Object& o) {
    CurrentScope scope(*this);
    if (auto* g = dynamic_cast<GameObject*>(&o))
        destroyObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(&o))
        destroyComponentNow(*c);
}

void Runtime::destroyObjectNow(GameObject& root) {
    // A hook that runs below may ask to destroy this object again. The flag stops such a call
    // while the teardown is under way, and isAlive() stops it once the slot is retired.
    if (!root.isAlive() || root._destroying) return;
    auto objects = _objectLists.take();
    subtree(root, *objects);
    // The whole subtree is marked before the first hook runs, so a hook that destroys a child of
    // this tree returns at the check above.
    for (GameObject* g : *objects)
        g->_destroying = true;
    // Handles rather than pointers, because a disable hook may destroy a component further down
    // the list that is not marked yet. Its handle then reads as empty and the passes below skip
    // it.
    auto all = _componentHandleLists.take();
    for (GameObject* g : *objects)
        detail::componentHandles(*g, *all);
    // All components are disabled in this pass before the first onDestroy runs, so each onDestroy
    // can still reach the rest of the tree through handles.
    for (auto& h : *all) {
        if (Component* c = h.get()) {
            c->_destroying = true;
            _routines->stopAll(*c);
            callDisable(*c);
        }
    }
    for (GameObject* g : *objects)
        g->_activeInHierarchy = false;
    // A component that never awoke gets no onDestroy.
    for (auto& h : *all)
        if (Component* c = h.get(); c && c->_awoken) c->onDestroy();
    // Every handle to the tree reads as empty from here on.
    for (auto& h : *all)
        if (Component* c = h.get()) {
            delist(*c);
            ObjectRegistry::retire(*c);
        }
    for (GameObject* g : *objects)
        ObjectRegistry::retire(*g);
    // The root owns its children and their components, so moving this one pointer keeps the memory
    // of the whole tree in place for callers still on the stack.
    if (auto owned = root.detachFromOwner()) _graveyard.push_back(std::move(owned));
}

void Runtime::destroyComponentNow(Component& c) {
    if (!c.isAlive() || c._destroying) return;
    // Refused before the flag is set, so the transform stays as it was.
    if (dynamic_cast<Transform*>(&c)) {
        Log::error("A Transform cannot be removed from its object; destroy the object instead");
        return;
    }
    c._destroying = true;
    // The disable hook may destroy the whole object, which also runs this component's onDestroy
    // and retires it. The handle is empty then, and onDestroy does not run a second time.
    Handle<Component> self(&c);
    _routines->stopAll(c);
    callDisable(c);
    if (self && c._awoken) c.onDestroy();
    delist(c);
    ObjectRegistry::retire(c);
    GameObject* g = c._gameObject;
    auto& list = g->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Ownership moves out first, so the erase drops an empty pointer and the component
        // outlives this call.
        _graveyard.push_back(std::move(*it));
        list.erase(it);
        ++GameObject::_structure;
    }
}

// --- copies ---

GameObject* Runtime::copy(const GameObject& original, Transform* parent, const Placement* placement) {
    LW_MAIN_THREAD_ONLY("instantiate");
    // Declared before the batch and so destroyed after it: what the batch does when it ends still
    // happens inside this scope.
    CurrentScope current(*this);
    Batch batch(*this);
    Scene& scene = parent ? *parent->gameObject()->_scene : sceneForNewObjects();
    if (scene.holdsTemplates()) {
        Log::error("Copies cannot be placed under a template");
        return nullptr;
    }
    auto map = _cloneMaps.take();

    // Build the hierarchy first, without components, so that every object is in place before any
    // component is attached (their creation hooks wait for the batch anyway). The steps run level by
    // level, parents first.
    auto steps = _copySteps.take();
    auto makeCopy = [&](const GameObject& src) {
        const TransformKind kind = src._transform->isRect() ? TransformKind::RECT : TransformKind::PLAIN;
        // The empty name needs no table entry; shareName then takes over the source's entry
        // without a lookup.
        auto g = std::unique_ptr<GameObject>(new GameObject(std::string_view{}, kind));
        g->shareName(src);
        g->_tag = src._tag;
        g->_layer = src._layer;
        g->_activeSelf = src._activeSelf;
        g->_scene = &scene;
        g->_transform->copyLocalFrom(*src._transform);
        map->add(src, *g);
        map->add(*src._transform, *g->_transform);
        return g;
    };
    auto rootCopy = makeCopy(original);
    // Only the root is renamed: "Enemy" with a child "Gun" becomes "Enemy(Clone)" with a child
    // "Gun". Copying that copy gives "Enemy(Clone)(Clone)".
    rootCopy->setCloneName(original.name());
    GameObject* root = rootCopy.get();
    steps->push_back({&original, root});
    // The list grows while it is walked, hence the index. For A with children B and C, and D under
    // B, the steps run A, B, C, D.
    for (std::size_t i = 0; i < steps->size(); ++i) {
        // Taken by value, since push_back below may move the list's storage and leave a reference
        // dangling.
        const CopyStep step = (*steps)[i];
        for (const auto& child : step.source->_children) {
            auto c = makeCopy(*child);
            c->_parent = step.copy;
            steps->push_back({child.get(), c.get()});
            step.copy->_children.push_back(std::move(c));
        }
    }

    if (parent) {
        root->_parent = parent->gameObject();
        parent->gameObject()->_children.push_back(std::move(rootCopy));
        // A rectangle keeps its anchored position and takes its place in the new parent rectangle.
        if (RectTransform* rt = root->rectTransform()) rt->layout();
    } else {
        scene._roots.push_back(std::move(rootCopy));
    }
    if (placement) {
        root->_transform->setPosition(placement->position);
        root->_transform->setRotation(placement->rotation);
    }
    // Parents come first in the list, so the parent's flag is final when a child reads it. An
    // active child under an inactive parent gets true && false, so it is inactive in the
    // hierarchy. A root counts its missing parent as active.
    for (const CopyStep& s : *steps) {
        bool parentActive = s.copy->_parent ? s.copy->_parent->_activeInHierarchy : true;
        s.copy->_activeInHierarchy = s.copy->_activeSelf && parentActive;
    }

#if LW_COPY_CHECK
    auto check = _copyChecks.take();
    check->begin(original);
    for (const CopyStep& s : *steps)
        check->addSource(*s.source);
#endif
    auto copies = _componentLists.take();
    for (const CopyStep& s : *steps) {
        // Starts at 1 because makeCopy has already created and filled the copy's transform.
        for (std::size_t i = 1; i < s.source->_components.size(); ++i) {
            const Component& src = *s.source->_components[i];
#if LW_COPY_CHECK
            check->beginClone(copies->size());
#endif
            std::unique_ptr<Component> c = src.clone();
#if LW_COPY_CHECK
            check->endClone(src, c != nullptr);
#endif
            if (!c) {
                const std::string type = className(src);
                Log::error("Component " + type + " of '" + s.source->name() +
                           "' cannot be copied: its class lacks LW_COMPONENT(" + type +
                           "); the copy goes without it");
                continue;
            }
            map->add(src, *c);
            copies->push_back(s.copy->attach(std::move(c)));
        }
    }
    // References are remapped only after every component has been cloned, since a component may
    // refer to one that comes later in the tree.
    RemapVisitor remap(*map);
    for (Component* c : *copies)
        c->visitReferences(remap);
#if LW_COPY_CHECK
    check->finish(*root, *copies);
#endif
    return root;
}

void Runtime::keepAcrossLoads(GameObject& root) {
    if (root._scene == _kept.get()) return;
    // Remembered here because setSceneOfSubtree replaces it, while the registrations must still be
    // moved out of the old scene.
    Scene* from = root._scene;
    auto owned = root.detachFromOwner();
    if (!owned) return;
    if (from) from->slots().moveRegistrationsOf(root, _kept->slots());
    root.setSceneOfSubtree(_kept.get());
    _kept->_roots.push_back(std::move(owned));
}

// --- free functions ---

GameObject* instantiate(const GameObject& original) {
    return Runtime::current().copy(original, nullptr, nullptr);
}

GameObject* instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    Runtime::Placement p{position, rotation};
    // The parent's runtime takes precedence over the current one, so a copy lands in the runtime
    // that holds its parent.
    Runtime* r = parent && parent->gameObject() ? parent->gameObject()->runtime() : &Runtime::current();
    return r->copy(original, parent, &p);
}

GameObject* instantiate(const GameObject& original, Transform* parent) {
    Runtime* r = parent && parent->gameObject() ? parent->gameObject()->runtime() : &Runtime::current();
    return r->copy(original, parent, nullptr);
}

void destroy(Object* object) {
    LW_MAIN_THREAD_ONLY("destroy");
    if (!object || !object->isAlive()) return;
    // Only queued: the object is still alive when this returns, unlike after destroyImmediate.
    if (Runtime* r = runtimeOf(*object)) r->destroyLater(*object);
}

void destroyImmediate(Object* object) {
    LW_MAIN_THREAD_ONLY("destroyImmediate");
    if (!object || !object->isAlive()) return;
    if (Runtime* r = runtimeOf(*object)) r->destroyNow(*object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object || object->isTemplate()) return;
    if (object->parent()) {
        Log::warning("dontDestroyOnLoad only works for root objects; '" + object->name() + "' has a parent");
        return;
    }
    if (Runtime* r = object->runtime()) r->keepAcrossLoads(*object);
}

namespace {
GameObject* findActive(GameObject& g, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!g.activeInHierarchy()) return nullptr;
    if (g.name() == name) return &g;
    // Depth first: a match deep under the first child is found before a match in the second child
    // itself.
    for (const auto& child : g.children())
        if (GameObject* found = findActive(*child, name)) return found;
    return nullptr;
}
} // namespace

GameObject* findObject(std::string_view name) {
    Runtime& r = Runtime::current();
    // The active scene is searched first, so its object wins over a kept one of the same name.
    for (Scene* s : {&r.activeScene(), &r.keptObjects()})
        for (const auto& root : s->roots())
            if (GameObject* g = findActive(*root, name)) return g;
    return nullptr;
}

} // namespace engine
