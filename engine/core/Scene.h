#pragma once
// Scenes and their loading. A scene is built by a named builder function that creates its objects
// and wires their references the way a scene file would; the components' creation hooks run once
// the builder has finished, in creation order.
//
// loadScene(name) switches at the end of the frame. loadSceneAsync(name) loads in the background:
// its progress reaches 0.9 and stays there while activation is held back
// (allowSceneActivation false); once allowed, the switch happens at the end of that frame and the
// operation is done. Objects marked with dontDestroyOnLoad() survive every switch.
//
// The builders are registered once for the whole program; requests (a pending switch, background
// loads) belong to the current runtime, so a runtime made inside another starts with none and leaves
// the outer one's untouched.
#include "engine/core/GameObject.h"
#include "engine/core/Slots.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class Scene {
  public:
    Scene(std::string name, Runtime* runtime, bool holdsTemplates = false)
        : _name(std::move(name)), _runtime(runtime), _holdsTemplates(holdsTemplates) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& name() const { return _name; }
    Runtime* runtime() const { return _runtime; }
    bool holdsTemplates() const { return _holdsTemplates; }
    const GameObject::ChildList& roots() const { return _roots; }
    // The scene's class state (Slots.h): its single-instance registrations, destroyed with it.
    SlotTable& slots() { return _slots; }

  private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    Runtime* _runtime;
    bool _holdsTemplates;
    SlotTable _slots; // declared before the roots, so it outlives the objects they own
    GameObject::ChildList _roots;
};

class AsyncOperation {
  public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return _scene; }

  private:
    friend class SceneManager;
    std::string _scene;
    std::string _startedIn; // the active scene when the load began
    float _progress = 0;
    bool _done = false;
    int _framesLoading = 0;
};

// What a runtime has been asked to load.
struct SceneRequests {
    std::string pendingScene;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;

    // The registry outlives runtimes: the content registers its scenes once.
    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);
    static std::vector<std::string> sceneNames();

    // False (and an error log line) for an unknown scene name.
    static bool loadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    static std::string activeSceneName();

  private:
    friend class Runtime;
    // Frame loop side: advances background loads (step 2), hands over the scene to switch to now
    // (step 9), and completes the load that built `loadedScene`.
    static void advanceLoads(SceneRequests& requests);
    static std::string takePendingSwitch(SceneRequests& requests);
    static void finishLoads(SceneRequests& requests, const std::string& loadedScene,
                            const std::string& leftScene);
    static const Builder* builder(const std::string& name);
    static SceneRequests& requests();
    static std::map<std::string, Builder>& builders();
};

} // namespace engine
