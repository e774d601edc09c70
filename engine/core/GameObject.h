#pragma once
// A scene object: a name, a tag, a physics layer, an active state, a Transform and components.
// A GameObject owns its components and its children. It lives in a scene (created there, or by a
// scene builder), among the objects kept across scene loads, or among the templates: templates
// are held by the content outside any scene, and no hook of theirs ever runs.
//
// Objects, their components and their lists take their memory from the scene graph's pool (Pool.h).
// The scene graph is main-thread state (Threads.h).
#include "engine/core/Component.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class RectTransform;
class Runtime;
class Scene;

// The kind of transform an object carries: a plain one, or a rectangle for interface objects.
enum class TransformKind { PLAIN, RECT };

class GameObject final : public Object {
  public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;
    using ChildList =
        std::vector<std::unique_ptr<GameObject>, detail::PoolAllocator<std::unique_ptr<GameObject>>>;

    // A new active object in the scene being built or the active scene.
    static GameObject* create(std::string_view name, TransformKind kind = TransformKind::PLAIN);
    // A new interface object: its transform is a RectTransform.
    static GameObject* createUi(std::string_view name) { return create(name, TransformKind::RECT); }
    // A new template: outside any scene, its hooks never run; copy it with instantiate().
    static GameObject* createTemplate(std::string_view name, TransformKind kind = TransformKind::PLAIN);
    static GameObject* createUiTemplate(std::string_view name) {
        return createTemplate(name, TransformKind::RECT);
    }
    ~GameObject() override;

    Transform* transform() const { return _transform; }
    // The transform as a rectangle, or nullptr for a plain transform.
    RectTransform* rectTransform() const;
    const std::string& tag() const { return _tag.str(); }
    void setTag(std::string_view tag) { _tag.assign(tag); }
    bool compareTag(std::string_view tag) const { return _tag.str() == tag; }
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    Scene* scene() const { return _scene; }
    // The runtime this object lives in.
    Runtime* runtime() const;
    bool isTemplate() const;

    template <class T, class... Args> T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "every object has exactly one Transform");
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
            found = g.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& g) {
            for (const auto& c : g._components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    const ComponentList& components() const { return _components; }

    GameObject* parent() const { return _parent; }
    const ChildList& children() const { return _children; }

    // Adds a component that was made elsewhere (copies, tests). Returns it.
    Component* attach(std::unique_ptr<Component> component);

    // A count that moves whenever any object gains or loses a component, changes parent or is
    // destroyed: what is found by walking components up the parent chain (a collider's rigid body)
    // may be kept while it stays.
    static std::uint64_t structureVersion() { return _structure; }

  private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    GameObject(std::string_view name, TransformKind kind);
    static GameObject* make(std::string_view name, TransformKind kind, Scene& scene);
    // Moves this object under `newParent` (or to the roots of its scene) and refreshes activation.
    void reparent(GameObject* newParent);
    std::unique_ptr<GameObject> detachFromOwner();
    void setSceneOfSubtree(Scene* scene);

    // Calls f on this object and those below it, depth first, until f returns false; inactive
    // objects (and what is below them) are skipped unless asked for. Returns false when f stopped.
    template <class F> bool visit(bool includeInactive, F&& f) const {
        if (!includeInactive && !_activeInHierarchy && !isTemplate()) return true;
        if (!f(*this)) return false;
        for (const auto& child : _children)
            if (!child->visit(includeInactive, f)) return false;
        return true;
    }

    detail::Name _tag{"Untagged"};
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    ComponentList _components;
    ChildList _children;
    static inline std::uint64_t _structure = 0;
};

template <class T> T* Component::getComponent() const {
    return _gameObject ? _gameObject->getComponent<T>() : nullptr;
}

} // namespace engine
