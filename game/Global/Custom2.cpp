/*
 * Applies the stored unlocks to the garage's controls and carries out new ones. At the start the
 * flags are read first and the buttons opened from them, so the world check at the end can look at
 * the buttons instead of the flags. Later a video's reward writes a map's flag and opens its
 * button through the same helper, so the unlock shows at once and again on the next start.
 */
#include "game/Global/Custom2.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/LinkNotice.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace {

using Assets::Source::DataControl::GameData::GameDataContainer;
using Assets::Source::DataControl::GameData::WORLD_TYPE;

// Only the exact value counts: a key holding 1 is still locked.
bool flagSet(const char* key) {
    return engine::Prefs::getInt(key) == Custom2::FLAG_SET;
}

void open(const engine::Handle<engine::ui::Button>& button, const engine::Handle<engine::GameObject>& lock) {
    if (engine::ui::Button* b = button.get()) b->setInteractable(true);
    if (engine::GameObject* l = lock.get()) l->setActive(false);
}

// A button that is not set counts as open, so the chosen world is then kept.
bool opened(const engine::Handle<engine::ui::Button>& button) {
    const engine::ui::Button* b = button.get();
    return !b || b->interactable();
}

} // namespace

void Custom2::visitReferences(engine::ReferenceVisitor& v) {
    v(levelSelectionPanel);
    v(garagePanel);
    v(lockEndlessMode);
    v(endlessModeButton);
    v(desertMapButton);
    v(isLandMapButton);
    v(desertLockButton);
    v(islandLockButton);
    v(videoAdNotAvialableDialog);
    v(languageSelection);
}

void Custom2::start() {
    // The key is written even when no dialog is set, so the first start is used up either way.
    if (engine::Prefs::getInt(FIRST_TIME_KEY) == 0) {
        engine::Prefs::setInt(FIRST_TIME_KEY, FLAG_SET);
        if (engine::GameObject* dialog = languageSelection.get()) dialog->setActive(true);
    }
    if (engine::Prefs::getInt(UNLOCKED_LEVELS_KEY) >= ENDLESS_MISSIONS)
        open(endlessModeButton, lockEndlessMode);
    if (flagSet(DESERT_KEY)) open(desertMapButton, desertLockButton);
    if (flagSet(BRIDGE_KEY)) open(isLandMapButton, islandLockButton);
    // The flag is only read here, because CustomScripts::start needs it too;
    // CustomScripts::BackToGameMode clears it.
    if (GameManager::Instance().isForLevel) {
        if (engine::GameObject* g = garagePanel.get()) g->setActive(false);
        if (engine::GameObject* l = levelSelectionPanel.get()) l->setActive(true);
    }
    // A world chosen earlier in the run (or on the command line) that is locked here is not raced.
    if (GameDataContainer* data = GameDataContainer::instance;
        data && ((data->worldType == WORLD_TYPE::WORLD_B && !opened(desertMapButton)) ||
                 (data->worldType == WORLD_TYPE::WORLD_C && !opened(isLandMapButton))))
        data->worldType = WORLD_TYPE::WORLD_A;
}

void Custom2::ShowRewardAd() {
    // With no map recorded there is nothing to unlock, so no video is asked for.
    if (unlockMap.empty()) return;
    if (_video.show(this, [this] { UnlockMap(); })) return;
    engine::Log::info("Reward unavailable");
    if (engine::GameObject* dialog = videoAdNotAvialableDialog.get()) dialog->setActive(true);
}

void Custom2::UnlockMap() {
    // The two names must match those the UnLock methods in the header record; any other text
    // unlocks nothing.
    if (unlockMap == "Bridge") {
        engine::Prefs::setInt(BRIDGE_KEY, FLAG_SET);
        open(isLandMapButton, islandLockButton);
    }
    if (unlockMap == "Desert") {
        engine::Prefs::setInt(DESERT_KEY, FLAG_SET);
        open(desertMapButton, desertLockButton);
    }
}

void Custom2::RateUs() {
    Laneweaver::LinkNotice::openOrTell(ratingURL);
}

void Custom2::MoreGames() {
    Laneweaver::LinkNotice::openOrTell(developerURL);
}

void Custom2::OpenAnotherGame() {
    Laneweaver::LinkNotice::openOrTell(anotherGameURL);
}
