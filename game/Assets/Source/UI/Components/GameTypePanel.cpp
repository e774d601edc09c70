/*
 * Lets the player pick the road kind and keeps the two best scores on display. Both click handlers
 * go through select, which scales the buttons, stores the choice in GameDataContainer and moves
 * the chosen mark; start reads the same container back, so an earlier choice is shown again when
 * the panel returns. The scores are polled from the profile each frame, which means a changed
 * score needs no notification.
 */
#include "game/Assets/Source/UI/Components/GameTypePanel.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Laneweaver/ChoiceMark.h"

#include "engine/core/Log.h"
#include "engine/packages/tween/Tweens.h"

#include <fmt/format.h>
#include <iterator>

namespace Assets::Source::UI::Components {

namespace {

using DataControl::GameData::GAME_TYPE;
using DataControl::GameData::GameDataContainer;
using DataControl::Profile::ProfileDataContainer;

constexpr glm::vec2 CHOSEN_SCALE{1.1f, 1.1f};

} // namespace

void GameTypePanel::initializePanel() {
    if (!highestScoreOneWayText || !highestScoreTwoWaysText)
        engine::Log::error("Some text element is not initialized");
}

void GameTypePanel::start() {
    // Enough for the longest int32_t, 11 characters with its sign, so formatting a score each
    // frame need not grow the buffer.
    _scratch.reserve(16);
    // The road chosen before (this run) shows as chosen from the first frame.
    const bool twoWays =
        GameDataContainer::instance && GameDataContainer::instance->GameType() == GAME_TYPE::TWO_WAYS;
    // Set directly instead of tweened, so the earlier choice does not visibly grow when the panel
    // opens. Without a configuration container one way counts as chosen.
    if (engine::GameObject* b = (twoWays ? twoWayButton : oneWayButton).get())
        b->transform()->setLocalScale({CHOSEN_SCALE, 1.0f});
    Laneweaver::markChoice(oneWayButton.get(), !twoWays);
    Laneweaver::markChoice(twoWayButton.get(), twoWays);
    update();
}

void GameTypePanel::writeScore(const engine::Handle<engine::ui::Text>& text, int32_t score) {
    engine::ui::Text* t = text.get();
    if (!t) return;
    _scratch.clear();
    fmt::format_to(std::back_inserter(_scratch), "{}", score);
    // The comparison keeps an unchanged score from being set on the text again every frame.
    if (t->text() != _scratch) t->setText(_scratch);
}

void GameTypePanel::update() {
    const ProfileDataContainer* profile = ProfileDataContainer::instance;
    if (!profile) return;
    writeScore(highestScoreOneWayText, profile->highestScoreOneWay);
    writeScore(highestScoreTwoWaysText, profile->highestScoreTwoWays);
}

// Choosing the kind already chosen repeats the same scale targets and stored value, and still
// plays the click.
void GameTypePanel::select(bool twoWays) {
    engine::tween::scaleTo((twoWays ? twoWayButton : oneWayButton).get(), CHOSEN_SCALE, scaleSpeed);
    engine::tween::scaleTo((twoWays ? oneWayButton : twoWayButton).get(), glm::vec2(1.0f), scaleSpeed);
    if (GameDataContainer* data = GameDataContainer::instance)
        data->GameType(twoWays ? GAME_TYPE::TWO_WAYS : GAME_TYPE::ONE_WAY);
    Laneweaver::markChoice(oneWayButton.get(), !twoWays);
    Laneweaver::markChoice(twoWayButton.get(), twoWays);
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playClickSound();
}

void GameTypePanel::selectGameTypeOneWay() {
    select(false);
}

void GameTypePanel::selectGameTypeTwoWays() {
    select(true);
}

} // namespace Assets::Source::UI::Components
