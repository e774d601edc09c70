#pragma once
// Scenes and their loading. A scene is built by a named builder function that creates its objects
// and wires their references the way a scene file would; the components' creation hooks run once
// the builder has finished, in creation order.
//
// loadScene(name) switches at the end of the frame. loadSceneAsync(name) loads in the background:
// its progress reaches 0.9 and stays there while activation is held back
// (allowSceneActivation false); once allowed, the switch happens at the end of that frame and the
// operation is done. Objects marked with dontDestroyOnLoad() survive every switch.
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name, bool holdsTemplates = false)
        : _name(std::move(name)), _holdsTemplates(holdsTemplates) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& name() const { return _name; }
    bool holdsTemplates() const { return _holdsTemplates; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }

  private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    bool _holdsTemplates;
    std::vector<std::unique_ptr<GameObject>> _roots;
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
    float _progress = 0;
    bool _done = false;
    int _framesLoading = 0;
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

    // Frame loop side: advances background loads; returns the scene to switch to now, if any.
    static std::string takePendingSwitch();
    static void advanceLoads();
    static void finishLoads(const std::string& loadedScene);
    static void resetPending();
    static const Builder* builder(const std::string& name);

  private:
    struct State {
        std::map<std::string, Builder> builders;
        std::string pendingScene;
        std::vector<std::shared_ptr<AsyncOperation>> loads;
    };
    static State& state();
};

} // namespace engine
