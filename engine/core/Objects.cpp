// Destruction, copies of templates and the object functions of the engine's interface.
#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

using detail::subtree;

// --- destruction ---

void Runtime::destroyLater(Object& o) {
    _destroyQueue.emplace_back(&o);
}

void Runtime::destroyNow(Object& o) {
    if (auto* g = dynamic_cast<GameObject*>(&o))
        destroyObjectNow(*g);
    else if (auto* c = dynamic_cast<Component*>(&o))
        destroyComponentNow(*c);
}

void Runtime::destroyObjectNow(GameObject& root) {
    if (!root.isAlive() || root._destroying) return;
    std::vector<GameObject*> objects = subtree(root);
    for (GameObject* g : objects)
        g->_destroying = true;
    std::vector<Handle<Component>> all;
    for (GameObject* g : objects)
        for (const auto& c : g->components())
            all.emplace_back(c.get());
    for (auto& h : all) {
        if (Component* c = h.get()) {
            c->_destroying = true;
            _routines->stopAll(*c);
            callDisable(*c);
        }
    }
    for (GameObject* g : objects)
        g->_activeInHierarchy = false;
    for (auto& h : all)
        if (Component* c = h.get(); c && c->_awoken) c->onDestroy();
    // Every handle to the tree reads as empty from here on.
    for (auto& h : all)
        if (Component* c = h.get()) {
            delist(*c);
            ObjectRegistry::retire(*c);
        }
    for (GameObject* g : objects)
        ObjectRegistry::retire(*g);
    if (auto owned = root.detachFromOwner()) _graveyard.push_back(std::move(owned));
}

void Runtime::destroyComponentNow(Component& c) {
    if (!c.isAlive() || c._destroying) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::error("A Transform cannot be removed from its object; destroy the object instead");
        return;
    }
    c._destroying = true;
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
        _graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

// --- copies ---

GameObject* Runtime::copy(const GameObject& original, Transform* parent, const Placement* placement) {
    Batch batch(*this);
    CloneMap map;
    Scene& scene = parent ? *parent->gameObject()->_scene : sceneForNewObjects();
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
        g->_tag = src._tag;
        g->_layer = src._layer;
        g->_activeSelf = src._activeSelf;
        g->_scene = &scene;
        Transform* t = g->_transform;
        t->_localPosition = src._transform->_localPosition;
        t->_localRotation = src._transform->_localRotation;
        t->_localScale = src._transform->_localScale;
        map.add(src, *g);
        map.add(*src._transform, *t);
        return g;
    };
    auto rootCopy = makeCopy(original);
    rootCopy->setName(original.name() + "(Clone)");
    GameObject* root = rootCopy.get();
    order.push_back({&original, root});
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const auto& child : order[i].source->_children) {
            auto c = makeCopy(*child);
            c->_parent = order[i].copy;
            order.push_back({child.get(), c.get()});
            order[i].copy->_children.push_back(std::move(c));
        }
    }

    if (parent) {
        root->_parent = parent->gameObject();
        parent->gameObject()->_children.push_back(std::move(rootCopy));
    } else {
        scene._roots.push_back(std::move(rootCopy));
    }
    if (placement) {
        root->_transform->setPosition(placement->position);
        root->_transform->setRotation(placement->rotation);
    }
    for (auto& p : order) {
        bool parentActive = p.copy->_parent ? p.copy->_parent->_activeInHierarchy : true;
        p.copy->_activeInHierarchy = p.copy->_activeSelf && parentActive;
    }

    std::vector<Component*> copies;
    for (auto& p : order) {
        for (std::size_t i = 1; i < p.source->_components.size(); ++i) {
            const Component& src = *p.source->_components[i];
            std::unique_ptr<Component> c = src.clone();
            if (!c) {
                const std::string type = className(src);
                Log::error("Component " + type + " of '" + p.source->name() +
                           "' cannot be copied: its class lacks LW_COMPONENT(" + type +
                           "); the copy goes without it");
                continue;
            }
            map.add(src, *c);
            copies.push_back(p.copy->attach(std::move(c)));
        }
    }
    RemapVisitor remap(map);
    for (Component* c : copies)
        c->visitReferences(remap);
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
    if (root._scene == _kept.get()) return;
    auto owned = root.detachFromOwner();
    if (!owned) return;
    for (GameObject* g : subtree(root))
        g->_scene = _kept.get();
    _kept->_roots.push_back(std::move(owned));
}

GameObject* findObject(std::string_view name) {
    Runtime& r = Runtime::current();
    for (Scene* s : {&r.activeScene(), &r.keptObjects()})
        for (const auto& root : s->roots())
            for (GameObject* g : subtree(*root))
                if (g->activeInHierarchy() && g->name() == name) return g;
    return nullptr;
}

} // namespace engine
