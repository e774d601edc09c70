#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) {
    Runtime& r = Runtime::current();
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    Scene& scene = r.sceneForNewObjects();
    g->scene_ = &scene;
    g->activeInHierarchy_ = true;
    GameObject* raw = g.get();
    scene.roots_.push_back(std::move(g));
    return raw;
}

GameObject* GameObject::createTemplate(std::string name) {
    Runtime& r = Runtime::current();
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    g->scene_ = &r.templates();
    GameObject* raw = g.get();
    r.templates().roots_.push_back(std::move(g));
    return raw;
}

bool GameObject::isTemplate() const {
    return scene_ && scene_->holdsTemplates();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Runtime::exists()) Runtime::current().activationChanged(*this);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (Runtime::exists()) Runtime::current().componentAttached(*c);
    return c;
}

std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::reparent(GameObject* newParent) {
    std::unique_ptr<GameObject> self = detachFromOwner();
    if (!self) return;
    Scene* newScene = newParent ? newParent->scene_ : scene_;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        newScene->roots_.push_back(std::move(self));
    }
    if (newScene != scene_) {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = newScene;
            for (auto& c : g->children_)
                stack.push_back(c.get());
        }
    }
    if (Runtime::exists()) Runtime::current().activationChanged(*this);
}

} // namespace engine
