/*
 * Builds scene objects and moves them between owners. Each object is held by one unique_ptr, in
 * its parent's child list or in its scene's root list, and reparenting carries that pointer from
 * one list to the other. Changes to activation, components or parent are made here first and then
 * reported to the runtime, if the object has one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Threads.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string_view name, TransformKind kind) : Object(name) {
    std::unique_ptr<Transform> t;
    if (kind == TransformKind::RECT)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // Linked by hand instead of through attach(), so no runtime is notified; the transform is
    // always the first component.
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    ++_structure;
}

GameObject* GameObject::make(std::string_view name, TransformKind kind, Scene& scene) {
    auto g = std::unique_ptr<GameObject>(new GameObject(name, kind));
    g->_scene = &scene;
    // A new object is a root with its own flag on, so the scene alone decides: active in an
    // ordinary scene, inactive among templates.
    g->_activeInHierarchy = !scene.holdsTemplates();
    GameObject* raw = g.get();
    scene._roots.push_back(std::move(g));
    return raw;
}

GameObject* GameObject::create(std::string_view name, TransformKind kind) {
    LW_MAIN_THREAD_ONLY("GameObject::create");
    return make(name, kind, Runtime::current().sceneForNewObjects());
}

GameObject* GameObject::createTemplate(std::string_view name, TransformKind kind) {
    LW_MAIN_THREAD_ONLY("GameObject::createTemplate");
    return make(name, kind, Runtime::current().templates());
}

RectTransform* GameObject::rectTransform() const {
    return _transform->isRect() ? static_cast<RectTransform*>(_transform) : nullptr;
}

Runtime* GameObject::runtime() const {
    return _scene ? _scene->runtime() : nullptr;
}

bool GameObject::isTemplate() const {
    return _scene && _scene->holdsTemplates();
}

void GameObject::setActive(bool active) {
    LW_MAIN_THREAD_ONLY("GameObject::setActive");
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (Runtime* r = runtime()) r->activationChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    LW_MAIN_THREAD_ONLY("GameObject::attach");
    if (!component) return nullptr;
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    ++_structure;
    // Comes last so that the runtime finds the component already linked and listed.
    if (Runtime* r = runtime()) r->componentAttached(*c);
    return c;
}

// Hands ownership to the caller, who must store the pointer or the object dies with it. `_scene`
// stays set, since reparent() still reads it.
std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    ++_structure;
    return self;
}

void GameObject::setSceneOfSubtree(Scene* scene) {
    _scene = scene;
    for (auto& c : _children)
        c->setSceneOfSubtree(scene);
}

// `newParent` must lie outside this object's subtree, or the object would end up owning itself.
// Passing the current parent moves the object to the end of its child list.
void GameObject::reparent(GameObject* newParent) {
    LW_MAIN_THREAD_ONLY("Transform::setParent");
    std::unique_ptr<GameObject> self = detachFromOwner();
    if (!self) return;
    Scene* newScene = newParent ? newParent->_scene : _scene;
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(std::move(self));
    } else {
        newScene->_roots.push_back(std::move(self));
    }
    if (newScene != _scene) setSceneOfSubtree(newScene);
    ++_structure;
    _transform->changed();
    // Runs after parent and scene are updated, because runtime() goes through the new scene and
    // the active state depends on the new parent.
    if (Runtime* r = runtime()) r->activationChanged(*this);
}

} // namespace engine
