#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

std::map<std::string, SceneManager::Builder>& SceneManager::builders() {
    static std::map<std::string, Builder> b;
    return b;
}

SceneRequests& SceneManager::requests() {
    // Requests made while no runtime exists have nobody to serve them.
    static SceneRequests none;
    return Runtime::exists() ? Runtime::current()._sceneRequests : none;
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    builders()[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) {
    return builders().count(name) > 0;
}

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, b] : builders())
        out.push_back(name);
    return out;
}

const SceneManager::Builder* SceneManager::builder(const std::string& name) {
    auto it = builders().find(name);
    return it == builders().end() ? nullptr : &it->second;
}

bool SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    requests().pendingScene = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_scene = name;
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        op->_done = true;
        return op;
    }
    op->_startedIn = activeSceneName();
    requests().loads.push_back(op);
    return op;
}

std::string SceneManager::activeSceneName() {
    return Runtime::exists() ? Runtime::current().activeScene().name() : std::string();
}

void SceneManager::advanceLoads(SceneRequests& requests) {
    // The scene is "read" over the first frame (progress climbs to 0.9); activation then waits for
    // allowSceneActivation. Only the oldest load may activate, as loads finish in order.
    auto& loads = requests.loads;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        AsyncOperation& op = *loads[i];
        ++op._framesLoading;
        op._progress = std::min(0.9f, 0.45f * float(op._framesLoading));
        if (i == 0 && op._progress >= 0.9f && op.allowSceneActivation && requests.pendingScene.empty())
            requests.pendingScene = op._scene;
    }
}

std::string SceneManager::takePendingSwitch(SceneRequests& requests) {
    std::string s;
    std::swap(s, requests.pendingScene);
    return s;
}

void SceneManager::finishLoads(SceneRequests& requests, const std::string& loadedScene,
                               const std::string& leftScene) {
    auto& loads = requests.loads;
    if (!loads.empty() && loads.front()->_scene == loadedScene && loads.front()->_progress >= 0.9f &&
        loads.front()->allowSceneActivation) {
        loads.front()->_progress = 1.0f;
        loads.front()->_done = true;
        loads.erase(loads.begin());
        return;
    }
    // A direct load left the scene that started a held-back load: nobody can allow it any more, and
    // as the oldest load it would hold every later one back for good.
    std::erase_if(loads, [&](const std::shared_ptr<AsyncOperation>& op) {
        if (op->allowSceneActivation || op->_startedIn != leftScene) return false;
        Log::info("The background load of '" + op->_scene + "' was dropped: '" + leftScene +
                  "', which started it, was left");
        return true;
    });
}

} // namespace engine
