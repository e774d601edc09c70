#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) {
    Runtime& r = Runtime::current();
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    Scene& scene = r.sceneForNewObjects();
    g->_scene = &scene;
    g->_activeInHierarchy = true;
    GameObject* raw = g.get();
    scene._roots.push_back(std::move(g));
    return raw;
}

GameObject* GameObject::createTemplate(std::string name) {
    Runtime& r = Runtime::current();
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    g->_scene = &r.templates();
    GameObject* raw = g.get();
    r.templates()._roots.push_back(std::move(g));
    return raw;
}

bool GameObject::isTemplate() const {
    return _scene && _scene->holdsTemplates();
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (Runtime::exists()) Runtime::current().activationChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    if (Runtime::exists()) Runtime::current().componentAttached(*c);
    return c;
}

std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::reparent(GameObject* newParent) {
    std::unique_ptr<GameObject> self = detachFromOwner();
    if (!self) return;
    Scene* newScene = newParent ? newParent->_scene : _scene;
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(std::move(self));
    } else {
        newScene->_roots.push_back(std::move(self));
    }
    if (newScene != _scene) {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->_scene = newScene;
            for (auto& c : g->_children)
                stack.push_back(c.get());
        }
    }
    if (Runtime::exists()) Runtime::current().activationChanged(*this);
}

} // namespace engine
