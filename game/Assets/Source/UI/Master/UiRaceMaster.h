#pragma once
// The race screen: keeps the dashboard texts up to date on every tenth frame (never in a career
// race, whose own panel replaces the dashboard), narrows the traffic spawn radius as the score
// grows, starts and stops the speed streaks around 50 km/h, toggles the pause menu and opens the
// game-over panel on the first frame the race is over.
//
// Spawn radius (GameManager::spawnRadius, kept for the whole run): above 3000 points 4, above
// 5000 points 3, above 7500 points 2, the last written again at every refresh. A score that jumps
// past 7500 between two refreshes goes straight to 2.
//
// The speed effect is the car's: the car is assembled when the race starts, so when the scene
// cannot hold the reference it names the car's child that carries it (`speedEffectChild`), and the
// effect is taken from the car when it announces itself.
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::UI::Master {

class UiRaceMaster : public engine::Component, public Utilities::IMessaging {
    LW_COMPONENT(UiRaceMaster)

  public:
    static constexpr int32_t REFRESH_FRAMES = 10;
    static constexpr uint16_t SPEED_EFFECT_SPEED = 50;

    engine::Handle<engine::ui::Text> totalScoreText;
    engine::Handle<engine::ui::Text> speedText;
    engine::Handle<engine::ui::Text> highSpeedScoreText;
    engine::Handle<engine::ui::Text> distanceText;
    engine::Handle<engine::ui::Text> distanceScoreText;
    engine::Handle<engine::ui::Text> closeOvertakes;
    engine::Handle<engine::ui::Text> overtakesScore;
    engine::Handle<engine::ui::Text> oppositeDirScore;
    engine::Handle<engine::ui::Text> oppositeDirTime;
    engine::Handle<engine::ui::Text> gear;
    engine::Handle<engine::GameObject> pauseMenuPanel;
    engine::Handle<engine::GameObject> pauseMenuButton;
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<Vehicles::Base::BasePlayerCar> playerCar;
    engine::Handle<engine::render::ParticleSystem> speedEffect;
    // The car's child holding the speed effect, used when `speedEffect` is not set.
    std::string speedEffectChild;
    bool isToPlay = true;
    bool radiusChangeto4 = true;
    bool radiusChangeto3 = true;
    bool radiusChangeto5 = true;

    bool isPaused() const { return _isPaused; }

    // The pause button and the pause menu's resume control.
    void setPause();
    void receivePlayerRef(Vehicles::Base::BasePlayerCar* car);
    // The refresh's first step: the spawn-radius rule for this total score.
    void updateSpawnRadius(int32_t totalScore);

    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void update() override;

  private:
    void refreshDashboard();
    void updateSpeedEffect(uint16_t speed);

    bool _isPaused = false;
    int32_t _counter = REFRESH_FRAMES;
};

} // namespace Assets::Source::UI::Master
