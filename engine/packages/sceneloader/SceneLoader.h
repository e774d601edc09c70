#pragma once
// The scene-loader package: loads a scene by name behind its own simple loading screen.
//
//     engine::sceneloader::loadScene("SampleScene");
//
// The screen is an object kept across the switch ("SceneLoaderScreen") with a LoadingScreen on it.
// It loads the scene in the background with activation held back, shows the progress of the
// preparation (0 to 1 while the load climbs to 0.9), allows the switch once the scene is prepared
// and the screen has been up for `minimumSeconds` of real time (so it never just flickers), and
// removes itself in the first frame of the new scene.
//
// What the screen shows is the game's: the loader calls its `windowMaker` with the new screen, and
// the game's content builds the window on the screen's object (a panel over everything, a bar that
// follows progress()). Without a maker the screen loads the scene unseen, the same way.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::sceneloader {

class LoadingScreen : public Component {
    LW_COMPONENT(LoadingScreen)
  public:
    float minimumSeconds = 0.5f;

    // Starts the background load (called by SceneLoader).
    void begin(const std::string& scene);
    const std::string& sceneName() const { return _scene; }
    // 0 to 1: how far the scene is prepared; 1 once it is active.
    float progress() const;
    bool finished() const;

  protected:
    void update() override;

  private:
    std::string _scene;
    std::shared_ptr<AsyncOperation> _operation;
    float _secondsShown = 0;
};

class SceneLoader : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    static constexpr const char* kScreenName = "SceneLoaderScreen";
    // False, with an error line, for a scene that is not registered or while another load of the
    // loader is under way (that one goes on).
    bool loadScene(const std::string& name);
    // The screen of the load under way, or nullptr.
    LoadingScreen* screen() const { return _screen.get(); }

    // Builds the window of a new screen on its object; the game's content installs it.
    std::function<void(LoadingScreen&)> windowMaker;

  private:
    Handle<LoadingScreen> _screen;
};

// Shorthand for the runtime's SceneLoader::loadScene().
bool loadScene(const std::string& name);

} // namespace engine::sceneloader
