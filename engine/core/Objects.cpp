// Destruction, copies of templates and the object functions of the engine's interface.
#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

using detail::subtree;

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

} // namespace engine
