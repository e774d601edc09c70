/*
 * Asks for the next scene from start and keeps no state.
 */
#include "game/Global/LoadGarageScene.h"

#include "engine/core/Scene.h"

void LoadGarageScene::start() {
    engine::SceneManager::loadScene("garage");
}
