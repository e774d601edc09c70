#include "game/Global/GameManager.h"

#include "game/Assets/Source/Utilities/ClassState.h"

// Holds the game state in a run-wide slot; its constructor is the only one that may make one.
struct GameManagerSlot {
    GameManagerSlot() {}
    GameManager state;
};

namespace {
const Assets::Source::Utilities::RunWide<GameManagerSlot> slot;
} // namespace

GameManager& GameManager::Instance() {
    return slot.get().state;
}
