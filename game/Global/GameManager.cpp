/*
 * Makes the single GameManager on the first Instance() call.
 */
#include "game/Global/GameManager.h"

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance.reset(new GameManager());
    return *instance;
}
