#pragma once
// A component: a piece of behaviour attached to a GameObject. The engine calls its hooks at fixed
// moments; engine/core/Runtime.h documents the frame order and the lifecycle rules in one place.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class GameObject;
class Transform;
class ReferenceVisitor;

class Component : public Object {
  public:
    Component();
    Component(const Component& other); // copies settings; the copy starts a fresh life
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // Disabled components get no frame hooks; disabling calls onDisable, enabling onEnable.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;

    // Timed routines owned by this component. Starting needs an active object (else a warning
    // and 0). Names need not be unique: stopRoutine(name) stops every routine of that name.
    std::uint64_t startRoutine(Routine routine);
    std::uint64_t startRoutine(std::string name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopRoutine(std::uint64_t id);
    void stopAllRoutines();

    // Creation order: the frame loop calls components in this order.
    std::uint64_t creationOrder() const { return _creationOrder; }
    bool hasAwoken() const { return _awoken; }
    bool hasStarted() const { return _started; }

    // Between onEnable and onDisable: the component gets its frame hooks (and trigger calls).
    bool isRunning() const { return _running; }

    // Copies of templates: clone() makes the copy. LW_COMPONENT(Type) provides it, and it refuses
    // (returns nullptr) when called on a subclass that lacks its own LW_COMPONENT, so a component
    // is never copied as its base class; the copy then logs an error naming the class.
    // clone() runs the class's copy constructor. A class whose copy takes its settings and starts
    // its state afresh keeps those settings in one struct it derives from (`class TrafficCar :
    // public CustomMono, public TrafficCarSettings`), copied whole, so a new setting is never left
    // out of a copy; the field names stay the component's own.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    virtual const char* typeName() const { return "Component"; }
    // The size of the whole object, from its most derived start (the copy check reads the copy's
    // storage and tells pointers into the original by it). A class without LW_COMPONENT reports the
    // size of the nearest one that has it.
    virtual std::size_t objectSize() const { return sizeof(Component); }
    // Lists the references to engine objects this component holds (engine/core/References.h):
    // copies remap them, reportNullReferences() names the empty ones.
    virtual void visitReferences(ReferenceVisitor&) {}
    // Logs "<label> is null" for every labelled reference that is empty; returns how many.
    int reportNullReferences();

  protected:
    // Lifecycle hooks. awake: once, when the component first becomes part of an active object.
    // onEnable/onDisable: each time it starts/stops receiving frame hooks. start: once, before its
    // first update. update: every frame. onDestroy: once, when destroyed (if it had awoken).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

  private:
    friend class Runtime;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false; // between onEnable and onDisable
    bool _startQueued = false;
    bool _lifecycleQueued = false;
    bool _destroying = false;
    std::uint64_t _creationOrder = 0;
    std::size_t _updateIndex = SIZE_MAX;
};

// The class name of `c` as written in C++ (demangled), for messages.
std::string className(const Component& c);

} // namespace engine

// Declares the copy and type-name hooks of a component class. Every concrete component class
// declares it, also one that derives from another component class.
#define LW_COMPONENT(Type)                                                                                   \
  public:                                                                                                    \
    std::unique_ptr<::engine::Component> clone() const override {                                            \
        if (typeid(*this) != typeid(Type)) return nullptr;                                                   \
        return std::make_unique<Type>(*this);                                                                \
    }                                                                                                        \
    const char* typeName() const override {                                                                  \
        return #Type;                                                                                        \
    }                                                                                                        \
    std::size_t objectSize() const override {                                                                \
        return sizeof(Type);                                                                                 \
    }                                                                                                        \
                                                                                                             \
  private:
