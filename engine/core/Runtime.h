#pragma once
// The frame loop, the object lifecycle and the runtime's services: the one place that fixes their
// order.
//
// One frame (step()):
//   1. poll input                       (pollInput: devices, input scripts)
//      then work posted from other threads runs (postToMainThread), in the order it was posted
//   2. advance time                     (scaled delta and frame count; fixed or capped real time),
//      then background scene loads advance (their progress climbs to 0.9; an allowed activation is
//      queued for step 9)
//   3. run pending start() hooks        (components enabled and active, in creation order)
//   4a. interface events                (interfaceEvents: the interface's layout, pointer and focus
//                                        events, so a click seen here is answered by this frame's
//                                        updates)
//   4b. physics contacts                (contacts: trigger enter/leave, swept over the frame's moves)
//   5. update() of every active, enabled, started component, in creation order
//   6. resume timed routines whose wait is over (seconds, nextFrame)
//   7a. tweens                          (tweens: in game time, after the updates and routines that
//                                        start them)
//   7b. timers                          (timers: the package stand-ins' real-time countdowns, such as
//                                        an ad card's, which may raise events)
//   8. render 3D, then the interface    (render)
//   9. end of frame: endOfFrame routines, deferred destruction, pending scene switch, then the
//      services' endOfFrame (screen captures); then memory of destroyed objects is freed.
//
// Services. The runtime owns one service per platform area (physics, rendering, interface, audio,
// input, ...), made on first use by service<T>() or put in place by installService() (a backend
// chosen by the app, a null backend for headless runs, a test double). engine/core knows none of
// them by type (Service.h). Each service type states the phases it takes part in and its rank
// (`static constexpr ServiceOrder order`); in each phase the runtime calls that phase's services by
// rank, lowest first, so the order is the same in every scene, test and build, whichever service a
// scene or test touched first:
//
//   rank  service                        phases (frame step)
//   ----  -----------------------------  ------------------------------------------------------------
//    100  Input                          poll input (1), shutdown
//    200  render::Rendering              render (8), end of frame (9), scene unloaded, shutdown
//    300  ui::Interface                  interface events (4a), end of frame (9), shutdown
//    400  Audio                          end of frame (9), shutdown
//    500  PhysicsWorld                   contacts (4b)
//    600  tween::TweenService            tweens (7a)
//    700  ads::Advertising               timers (7b)
//    800  web::WebRequests               shutdown
//    850  ProgramLauncher                shutdown
//      -  localization::Localization, sceneloader::SceneLoader and the content's MaterialLibrary:
//         no phase (reached by calls only)
//      -  the process-wide services behind Prefs::, Application::, ClipLibrary:: and Random::: no
//         phase (reached by calls only, in the outermost runtime; see below)
//
// So a click (4a) is always seen before the trigger contacts of the same frame (4b), and at 9 the
// screen captures are written, then the interface's lists compacted, then the frame's sound mixed.
// The ranks keep the order the game's start-up and race have always made these services in. A game
// or test service takes a rank of its own (the game's from 1000 on). A service whose type does not
// state its order, or states phases other than the hooks it overrides, does not compile; two
// services that share a phase and a rank are logged as an error.
// Services are destroyed in the reverse order of their making, so one that made another while it
// was being made (and leans on it) goes first. A component joins a service in its onEnable and
// leaves it in its onDisable; the service keeps its members in that order (Members<T>).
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
// - Parents and children. Activating or deactivating an object walks it and everything below it
//   depth first, a parent before its children and children in their order, each object's components
//   in their order: awake and onEnable (or onDisable) run object by object along that walk. A
//   destroyed hierarchy first gets every onDisable along the walk, then every onDestroy along it.
//   A copy of a template is created parent first, level by level, so its hooks (after the copy is
//   complete) run in that order; so do a scene builder's, in the order the builder made them.
//
// Class-wide state (Slots.h). What a class keeps in one static name lives in a slot of the runtime
// or of a scene: Runtime::slots() holds the run-wide state that outlives scene changes (the game's
// data and events) and is destroyed with the runtime, after every object's last hook and before the
// services; Scene::slots() holds a scene's single-instance registrations and is destroyed with the
// scene, after its objects. A registration of an object that dontDestroyOnLoad() keeps moves to the
// kept objects' table with it. A new runtime starts with every slot empty.
//
// Process-wide services. The preference store, the application services (data folder, frame
// settings, quit request), the clip library and the random numbers are services too, reached
// through static facades (Prefs::, Application::, ClipLibrary::, Random::) that forward to the
// outermost live runtime: a runtime made inside another is another run of the game in the same
// process and shares them, and they end with the outermost runtime. With no runtime the facades
// keep nothing (reads give their fallback; Physics:: queries likewise find nothing).
//
// Runtimes nest: each has its own clock, scenes, objects, services, class state and requests. The
// newest is current until it ends (then the one before it is current again), and a runtime is
// current while it steps. Objects belong to the runtime that made them, which serves their calls and is
// current while their hooks run.
//
// Threads: the scene graph, events and the log's listeners are main-thread only (Threads.h).
#include "engine/core/CopyCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/References.h"
#include "engine/core/Scene.h"
#include "engine/core/Scratch.h"
#include "engine/core/Service.h"
#include "engine/core/Slots.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

class RoutineScheduler;

namespace detail {
inline std::size_t nextServiceId() {
    static std::size_t next = 0;
    return next++;
}
// A small index per service type, for the runtime's table.
template <class T> std::size_t serviceId() {
    static const std::size_t id = nextServiceId();
    return id;
}
// The error line of a process-wide facade asked to change something while no runtime exists.
void reportNoRuntime(std::string_view call);
} // namespace detail

// Copies `original` (a template or a live object) with its children, components and the references
// between them. The copy is named like the original plus "(Clone)", placed at the given world
// position and rotation, under `parent` if given, in the scene of the parent or the active scene.
// Debug builds then log every reference of the copy still pointing into the original (CopyCheck.h).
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

class Runtime {
  public:
    struct Options {
        std::optional<double> fixedDelta;
    };
    explicit Runtime(Options options = {});
    ~Runtime(); // shuts down: application-quit hooks, then every object is destroyed
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current() { return *_currentRuntime; }
    static bool exists() { return _currentRuntime != nullptr; }
    // The current runtime, or nullptr when none exists.
    static Runtime* currentOrNull() { return _currentRuntime; }
    // The runtime this one was made inside, and so on out: the outermost one still alive, which
    // holds the process-wide services (preferences, application, clips, random numbers).
    Runtime& outermost();
    // The current runtime's outermost one, or nullptr when no runtime exists.
    static Runtime* processServices();

    void step();
    void run(std::int64_t frames);
    // Loads a scene at once (outside the frame), as the first scene of a run.
    bool startScene(const std::string& name);
    // Destroys every object in play (scene and kept objects), running their hooks, as at exit.
    void shutdown();

    // Queues `work` to run on the main thread at step 1 of the next frame (after input is polled),
    // where it may use the scene graph like any hook. Safe to call from any thread; work still queued
    // when the runtime ends is dropped.
    void postToMainThread(std::function<void()> work) { _posted.post(std::move(work)); }

    // The runtime's service of type T, made (default-constructed) on first use.
    template <class T> T& service() {
        constexpr ServiceOrder order = serviceOrder<T>();
        const std::size_t id = detail::serviceId<T>();
        if (id < _services.size() && _services[id]) return static_cast<T&>(*_services[id]);
        return static_cast<T&>(addService(id, std::make_unique<T>(), order));
    }
    // The service of type T if it was made, else nullptr.
    template <class T> T* findService() const {
        const std::size_t id = detail::serviceId<T>();
        return id < _services.size() ? static_cast<T*>(_services[id].get()) : nullptr;
    }
    // Puts `service` in place of the runtime's T (a backend chosen by the app, a test double).
    // It takes T's place in the phases too.
    template <class T> T& installService(std::unique_ptr<T> service) {
        constexpr ServiceOrder order = serviceOrder<T>();
        return static_cast<T&>(addService(detail::serviceId<T>(), std::move(service), order));
    }

    const Clock& clock() const { return _clock; }
    RoutineScheduler& routines() { return *_routines; }
    Scene& activeScene() { return *_activeScene; }
    Scene& keptObjects() { return *_kept; }
    Scene& templates() { return *_templates; }
    // Run-wide class state (Slots.h): kept across scene changes, destroyed with the runtime.
    SlotTable& slots() { return _slots; }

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

  private:
    // The engine's own calls: objects, components and transforms report changes here; the free
    // functions below and the scene manager reach the runtime through them.
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend GameObject* instantiate(const GameObject&);
    friend GameObject* instantiate(const GameObject&, glm::vec3, glm::quat, Transform*);
    friend GameObject* instantiate(const GameObject&, Transform*);
    friend void destroy(Object*);
    friend void destroyImmediate(Object*);
    friend void dontDestroyOnLoad(GameObject*);

    // Makes `r` current (the Time accessors follow), for as long as the scope lives.
    class CurrentScope {
      public:
        explicit CurrentScope(Runtime& r);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

      private:
        Runtime* _saved;
    };
    static void makeCurrent(Runtime* r);
    static inline Runtime* _currentRuntime = nullptr; // set by makeCurrent only

    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
    };
    // Lifecycle (Lifecycle.cpp).
    void componentAttached(Component& c);
    void activationChanged(GameObject& root);
    void componentEnabledChanged(Component& c);
    void flushLifecycle();
    void bringToLife(GameObject& g);
    void callAwakeAndEnable(Component& c);
    void callDisable(Component& c);
    void queueStart(Component& c);
    void runStarts();
    void runUpdates();
    void enlist(Component& c);
    void delist(Component& c);
    void mergePendingUpdates();
    void compactUpdateList();
    // Objects (Objects.cpp).
    void destroyLater(Object& o);
    void destroyNow(Object& o);
    void destroyObjectNow(GameObject& g);
    void destroyComponentNow(Component& c);
    struct CopyStep {
        const GameObject* source;
        GameObject* copy;
    };
    GameObject* copy(const GameObject& original, Transform* parent, const Placement* placement);
    void keepAcrossLoads(GameObject& root);
    // Frame and scenes (Runtime.cpp).
    Scene& sceneForNewObjects();
    Service& addService(std::size_t id, std::unique_ptr<Service> service, ServiceOrder order);
    void joinPhases(Service& service, ServiceOrder order);
    void leavePhases(const Service& service);
    // Calls f(Service&) for the services of `phase` by rank. A service that joins the phase during
    // the walk is called in it if its rank comes after the one being called; one that leaves it is
    // not called again.
    template <class F> void forEachService(Phase phase, F&& f) {
        PhaseList& list = _phases[static_cast<std::size_t>(phase)];
        list.walking = true;
        for (list.next = 0; list.next < list.members.size();)
            f(*list.members[list.next++].service);
        list.walking = false;
    }
    void endFrame();
    void switchScene(const std::string& name);
    void unload(Scene& scene);

    Clock _clock;
    SlotTable _slots;
    SceneRequests _sceneRequests;
    MainThreadQueue _posted;
    std::vector<std::unique_ptr<Service>> _services; // by service id
    std::vector<Service*> _serviceOrder;             // in the order they were made
    // The services of each phase by rank, and where a walk over them is.
    struct PhaseMember {
        Service* service;
        int rank;
    };
    struct PhaseList {
        std::vector<PhaseMember> members;
        bool walking = false;
        std::size_t next = 0; // while walking: the member called next
    };
    std::array<PhaseList, phaseCount> _phases;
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
    std::vector<Component*> _mergeBuffer;
    bool _updateListHoles = false;
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _graveyard;
    // Buffers lent to the walks above, kept so that a steady frame allocates nothing.
    detail::ScratchPool<std::vector<GameObject*>> _objectLists;
    detail::ScratchPool<std::vector<Handle<GameObject>>> _objectHandleLists;
    detail::ScratchPool<std::vector<Handle<Component>>> _componentHandleLists;
    detail::ScratchPool<std::vector<Handle<Object>>> _handleLists;
    detail::ScratchPool<std::vector<Component*>> _componentLists;
    detail::ScratchPool<std::vector<Component*>> _updateBuffers;
    detail::ScratchPool<CloneMap> _cloneMaps;
    detail::ScratchPool<std::vector<CopyStep>> _copySteps;
#if LW_COPY_CHECK
    detail::ScratchPool<detail::CopyCheck> _copyChecks;
#endif
    std::chrono::steady_clock::time_point _lastFrame;
    bool _shutDown = false;
    Runtime* _previous = nullptr; // the runtime made before this one, still alive
};

} // namespace engine
