#pragma once
// The scene loader's loading screen, on its "SceneLoaderScreen" object: a full-screen panel over
// everything (it hides the scene being left and the first frame of the next one), the game's name,
// a bar whose horizontal fill is the screen's progress() and the term "Loading...". While it is up
// nothing is selected, so Enter or A does not press a button of the scene being left.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Image.h"

namespace engine::sceneloader {

class LoadingWindow : public Component {
    LW_COMPONENT(LoadingWindow)
  public:
    static constexpr int kSortingOrder = 1000; // over every other canvas

    // Builds the window on `screen` (a root interface object that carries the LoadingScreen).
    static LoadingWindow* build(GameObject* screen);

    Handle<ui::Image> bar;

    void visitReferences(ReferenceVisitor& v) override { v(bar); }

  protected:
    void update() override { refresh(); }

  private:
    void refresh();
};

} // namespace engine::sceneloader
