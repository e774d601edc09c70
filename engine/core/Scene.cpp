#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

SceneManager::State& SceneManager::state() {
    static State s;
    return s;
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    state().builders[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) {
    return state().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, b] : state().builders)
        out.push_back(name);
    return out;
}

const SceneManager::Builder* SceneManager::builder(const std::string& name) {
    auto it = state().builders.find(name);
    return it == state().builders.end() ? nullptr : &it->second;
}

bool SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return false;
    }
    state().pendingScene = name;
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
    state().loads.push_back(op);
    return op;
}

std::string SceneManager::activeSceneName() {
    return Runtime::exists() ? Runtime::current().activeScene().name() : std::string();
}

void SceneManager::advanceLoads() {
    // The scene is "read" over the first frame (progress climbs to 0.9); activation then waits for
    // allowSceneActivation. Only the oldest load may activate, as loads finish in order.
    auto& loads = state().loads;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        AsyncOperation& op = *loads[i];
        ++op._framesLoading;
        op._progress = std::min(0.9f, 0.45f * float(op._framesLoading));
        if (i == 0 && op._progress >= 0.9f && op.allowSceneActivation && state().pendingScene.empty())
            state().pendingScene = op._scene;
    }
}

std::string SceneManager::takePendingSwitch() {
    std::string s;
    std::swap(s, state().pendingScene);
    return s;
}

void SceneManager::finishLoads(const std::string& loadedScene) {
    auto& loads = state().loads;
    if (!loads.empty() && loads.front()->_scene == loadedScene && loads.front()->_progress >= 0.9f &&
        loads.front()->allowSceneActivation) {
        loads.front()->_progress = 1.0f;
        loads.front()->_done = true;
        loads.erase(loads.begin());
    }
}

void SceneManager::resetPending() {
    state().pendingScene.clear();
    state().loads.clear();
}

} // namespace engine
