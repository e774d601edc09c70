/*
 * Joins two sources into the race screen: the car announced through a static event and the
 * statistics read from the registered race. The frame update counts down to a dashboard refresh,
 * which applies the spawn radius first and needs a live car for everything after it. The game-over
 * check stands outside that countdown, so career races reach it too. Texts, panels and the effect
 * are tested before use, so an unset one is passed over.
 */
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/UI/Base/RaceStatistics.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/GameManager.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/References.h"
#include "engine/core/Time.h"

#include <string_view>

namespace Assets::Source::UI::Master {

namespace {

using Game::Race::RaceMaster;

// Texts are written only when what they show changes. The figures are short, so their strings
// stay in place and a refresh allocates nothing.
void show(const engine::Handle<engine::ui::Text>& text, std::string_view value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->setText(value);
}

} // namespace

void UiRaceMaster::subscribe() {
    Vehicles::Base::BasePlayerCar::onPlayerRef.subscribe<&UiRaceMaster::receivePlayerRef>(this);
}

void UiRaceMaster::unsubscribe() {
    Vehicles::Base::BasePlayerCar::onPlayerRef.unsubscribe<&UiRaceMaster::receivePlayerRef>(this);
}

void UiRaceMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(totalScoreText);
    v(speedText);
    v(highSpeedScoreText);
    v(distanceText);
    v(distanceScoreText);
    v(closeOvertakes);
    v(overtakesScore);
    v(oppositeDirScore);
    v(oppositeDirTime);
    v(gear);
    v(pauseMenuPanel);
    v(pauseMenuButton);
    v(gameOverPanel);
    v(playerCar);
    v(speedEffect);
}

void UiRaceMaster::receivePlayerRef(Vehicles::Base::BasePlayerCar* car) {
    playerCar = car;
    // An effect already held is kept when another car announces itself. The car reference is
    // replaced before this test, even by null, which halts the texts at the next refresh.
    if (speedEffect || !car || speedEffectChild.empty()) return;
    if (engine::Transform* node = car->transform()->find(speedEffectChild))
        speedEffect = node->gameObject()->getComponent<engine::render::ParticleSystem>();
}

void UiRaceMaster::update() {
    // The countdown starts at 10 and drops before the test, so the first refresh falls on the
    // tenth update.
    if (--_counter <= 0) {
        if (!GameManager::Instance().isCareerMode) refreshDashboard();
        _counter = REFRESH_FRAMES;
    }
    const RaceMaster* race = RaceMaster::instance.get();
    // The activeSelf test keeps an open panel from being activated again on each later frame.
    if (race && !race->IsGameOn() && gameOverPanel && !gameOverPanel->activeSelf())
        gameOverPanel->setActive(true);
}

void UiRaceMaster::updateSpawnRadius(int32_t totalScore) {
    GameManager& game = GameManager::Instance();
    if (totalScore > 7500 && radiusChangeto5) {
        radiusChangeto3 = false;
        game.spawnRadius = 2.0f;
    } else if (totalScore > 5000 && radiusChangeto3) {
        radiusChangeto3 = false;
        game.spawnRadius = 3.0f;
    } else if (totalScore > 3000 && radiusChangeto4) {
        radiusChangeto4 = false;
        game.spawnRadius = 4.0f;
    }
}

void UiRaceMaster::updateSpeedEffect(uint16_t speed) {
    // Exactly 50 changes nothing: 51 starts the effect, 50 leaves it running, 49 stops it. The
    // flag limits play and stop to one call per crossing.
    if (speed > SPEED_EFFECT_SPEED && isToPlay) {
        isToPlay = false;
        if (speedEffect) speedEffect->play();
    } else if (!isToPlay && speed < SPEED_EFFECT_SPEED) {
        isToPlay = true;
        if (speedEffect) speedEffect->stop();
    }
}

void UiRaceMaster::refreshDashboard() {
    const RaceMaster* race = RaceMaster::instance.get();
    const Base::RaceStatistics stats = Base::readRaceStatistics(race);
    updateSpawnRadius(stats.TotalScore);
    const Vehicles::Base::BasePlayerCar* car = playerCar.get();
    // The spawn radius depends on the score alone, so it is already set here; without a car the
    // texts keep their last values.
    if (!car) return;
    const uint16_t speed = car->carDashboard.actualRealSpeed;
    updateSpeedEffect(speed);

    show(speedText, engine::formatInt(speed));
    show(gear, engine::formatInt(car->CurrentRealGear()));
    show(distanceText, engine::formatInt(stats.DistanceTraveled));
    show(closeOvertakes, engine::formatInt(stats.CloseOvertakes));
    show(overtakesScore, engine::formatInt(stats.OvertakesScore));
    show(distanceScoreText, engine::formatInt(stats.DistanceScore));
    show(totalScoreText, engine::formatInt(stats.TotalScore));
    show(highSpeedScoreText, engine::formatInt(stats.HighSpeedScore));
    show(oppositeDirScore, engine::formatInt(stats.OppositeDirScore));
    show(oppositeDirTime, engine::formatFloat(stats.OppositeDirTime));
}

void UiRaceMaster::setPause() {
    _isPaused = !_isPaused;
    // Resuming writes 1 whatever the scale was before the pause.
    engine::Time::setTimeScale(_isPaused ? 0.0f : 1.0f);
    if (pauseMenuPanel) pauseMenuPanel->setActive(_isPaused);
    if (pauseMenuButton) pauseMenuButton->setActive(!_isPaused);
}

} // namespace Assets::Source::UI::Master
