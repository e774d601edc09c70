#pragma once
// The frame loop and the object lifecycle: the one place that fixes their order.
//
// One frame (step()):
//   1. poll input                       (hook: pollInput)
//   2. advance time                     (scaled delta and frame count; fixed or capped real time)
//   3. run pending start() hooks        (components enabled and active, in creation order)
//   4. physics contacts                 (trigger enter/leave from the positions at the end of the last frame)
//   5. update() of every active, enabled, started component, in creation order
//   6. resume timed routines whose wait is over (seconds, nextFrame)
//   7. tweens                           (hook: tweens)
//   8. render 3D, then the interface    (hook: render)
//   9. end of frame: endOfFrame routines, deferred destruction, pending scene switch, screen
//      captures (hook: endOfFrame), then memory of destroyed objects is freed.
//
// Lifecycle rules:
// - awake() runs once in a component's life, when it is first part of an active object in a scene
//   (at once when added to an active object; when its object is first activated otherwise; after the
//   builder finishes for scene objects; after the whole copy is made for copies of templates).
//   onEnable() follows right after, if the component is enabled. Templates run no hooks.
// - onDisable() runs on deactivation of the object (or a parent), when the component is disabled,
//   destroyed, or unloaded with its scene; onEnable() again on every re-activation. Deactivation
//   also stops the component's timed routines.
// - start() runs once, before the component's first update(), at step 3 of the first frame in which
//   it is active and enabled.
// - destroy() is deferred to step 9; destroyImmediate() runs onDisable/onDestroy and empties every
//   handle at once (the memory is freed at the end of the frame, so a component may destroy its own
//   object from inside a hook and return safely).
// - Components are called in creation order; the update list is walked by index up to its length at
//   the start of step 5, so components added during the step wait for the next frame, and destroyed
//   ones are skipped (their slots are emptied and compacted at the end of the frame).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class PhysicsWorld;
class RoutineScheduler;

// Maps objects and components of an original hierarchy to their copies.
class CloneMap {
  public:
    void add(const Object& original, Object& copy) {
        _map[key(original.slot(), original.generation())] = &copy;
    }
    Object* find(const Object* original) const {
        if (!original) return nullptr;
        auto it = _map.find(key(original->slot(), original->generation()));
        return it == _map.end() ? nullptr : it->second;
    }
    // Points a reference into the original at the matching copy; other references stay as they are.
    template <class T> void remap(Handle<T>& ref) const {
        if (auto it = _map.find(key(ref.slot(), ref.generation())); it != _map.end())
            ref = Handle<T>(static_cast<T*>(it->second));
    }
    template <class T> void remap(T*& ref) const {
        if (Object* o = find(ref)) ref = static_cast<T*>(o);
    }

  private:
    static std::uint64_t key(std::uint32_t slot, std::uint32_t generation) {
        return (std::uint64_t(slot) << 32) | generation;
    }
    std::unordered_map<std::uint64_t, Object*> _map;
};

struct FrameHooks {
    std::function<void()> pollInput;
    std::function<void()> tweens;
    std::function<void()> render;
    std::function<void()> endOfFrame;
};

class Runtime {
  public:
    struct Options {
        std::optional<double> fixedDelta;
    };
    explicit Runtime(Options options = {});
    ~Runtime(); // shuts down: application-quit hooks, then every object is destroyed
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    void step();
    void run(std::int64_t frames);
    // Loads a scene at once (outside the frame), as the first scene of a run.
    bool startScene(const std::string& name);
    // Destroys every object in play (scene and kept objects), running their hooks, as at exit.
    void shutdown();

    FrameHooks hooks;
    PhysicsWorld& physics() { return *_physics; }
    RoutineScheduler& routines() { return *_routines; }
    Scene& activeScene() { return *_activeScene; }
    Scene& keptObjects() { return *_kept; }
    Scene& templates() { return *_templates; }

    // While one of these lives, new objects do not run creation hooks; they run in creation order
    // when the last batch ends. Scene builders and copies use it.
    class Batch {
      public:
        explicit Batch(Runtime& r) : _r(r) { ++_r._batchDepth; }
        ~Batch() {
            if (--_r._batchDepth == 0) _r.flushLifecycle();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Runtime& _r;
    };

    // Engine internals used by GameObject, Component and the free functions below.
    void componentAttached(Component& c);
    void activationChanged(GameObject& root);
    void componentEnabledChanged(Component& c);
    void destroyLater(Object& o);
    void destroyNow(Object& o);
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
    };
    GameObject* copy(const GameObject& original, Transform* parent, const Placement* placement);
    Scene& sceneForNewObjects();
    void keepAcrossLoads(GameObject& root);

  private:
    void flushLifecycle();
    void bringToLife(GameObject& g);
    void callAwakeAndEnable(Component& c);
    void callDisable(Component& c);
    void runStarts();
    void runUpdates();
    void endFrame();
    void switchScene(const std::string& name);
    void unload(Scene& scene);
    void destroyObjectNow(GameObject& g);
    void destroyComponentNow(Component& c);
    void compactUpdateList();
    void enlist(Component& c);
    void delist(Component& c);
    void mergePendingUpdates();
    void queueStart(Component& c);

    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _kept;
    std::unique_ptr<Scene> _templates;
    Scene* _loadingScene = nullptr;

    int _batchDepth = 0;
    std::vector<Handle<Component>> _lifecycleQueue;
    std::vector<Handle<Component>> _startQueue;
    std::vector<Component*> _updateList;
    std::vector<Component*> _pendingUpdates;
    bool _updateListHoles = false;
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _shutDown = false;
    Runtime* _previous = nullptr;
};

// Copies `original` (a template or a live object) with its children, components and the references
// between them. The copy is named like the original plus "(Clone)", placed at the given world
// position and rotation, under `parent` if given, in the scene of the parent or the active scene.
GameObject* instantiate(const GameObject& original);
GameObject* instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Transform* parent);
// Destruction at the end of the frame, or at once.
void destroy(Object* object);
void destroyImmediate(Object* object);
// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject* object);
// Finds an active object by name in the active scene or among the kept objects.
GameObject* findObject(std::string_view name);

} // namespace engine
