#pragma once
// A scene object: a name, a tag, a physics layer, an active state, a Transform and components.
// A GameObject owns its components and its children. It lives in a scene (created there, or by a
// scene builder), among the objects kept across scene loads, or among the templates: templates
// are held by the content outside any scene, and no hook of theirs ever runs.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    // A new active object in the scene being built or the active scene.
    static GameObject* create(std::string name);
    // A new template: outside any scene, its hooks never run; copy it with instantiate().
    static GameObject* createTemplate(std::string name);
    ~GameObject() override;

    Transform* transform() const { return _transform; }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    Scene* scene() const { return _scene; }
    bool isTemplate() const;

    template <class T, class... Args> T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T> T* getComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& g) {
            for (T* t : g.getComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

    // Adds a component that was made elsewhere (copies, tests). Returns it.
    Component* attach(std::unique_ptr<Component> component);

  private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    // Moves this object under `newParent` (or to the roots of its scene) and refreshes activation.
    void reparent(GameObject* newParent);
    std::unique_ptr<GameObject> detachFromOwner();

    template <class F> void visit(bool includeInactive, F&& f) const {
        std::vector<const GameObject*> stack{this};
        while (!stack.empty()) {
            const GameObject* g = stack.back();
            stack.pop_back();
            if (!includeInactive && !g->_activeInHierarchy && !g->isTemplate()) continue;
            if (!f(*g)) return;
            for (auto it = g->_children.rbegin(); it != g->_children.rend(); ++it)
                stack.push_back(it->get());
        }
    }

    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T> T* Component::getComponent() const {
    return _gameObject ? _gameObject->getComponent<T>() : nullptr;
}

} // namespace engine
