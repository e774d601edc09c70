#pragma once
// The run-wide game state outlives tests as it outlives scenes: a test that changes it puts it back
// through one of these.
#include "game/Global/GameManager.h"

namespace testing_support {

class GameManagerGuard {
  public:
    GameManagerGuard() : _saved(GameManager::Instance()) {}
    ~GameManagerGuard() { GameManager::Instance() = _saved; }
    GameManagerGuard(const GameManagerGuard&) = delete;
    GameManagerGuard& operator=(const GameManagerGuard&) = delete;

  private:
    GameManager _saved;
};

} // namespace testing_support
