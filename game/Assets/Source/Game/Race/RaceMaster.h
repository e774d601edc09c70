#pragma once
// The race's referee: says whether the race is on (every moving part of the race checks it each
// frame), keeps the player car for the race objects that need it, and ends the race two seconds
// after a traffic car reports a fatal contact. One per race scene, first wins.
//
//   on            IsGameOn, trackers on           start of the race; startGame()
//   winding down  IsGameOn, trackers off          onAccident; IsGameOn turns false 2 s later
//   over          IsGameOn false                  the end of that wait; SetGameOver()
//
// It also owns the four score trackers (distance, overtakes, high speed, opposite lane), made before
// its first frame and updated every frame while the trackers are on, and offers their totals.
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::Game::Race {

class DistanceTracker;
class OvertakesTracker;
class HighSpeedTracker;
class OppositeDirectionTracker;

class RaceMaster : public engine::Component, public Utilities::ISingleton, public Utilities::IMessaging {
    LW_COMPONENT(RaceMaster)

  public:
    static inline Utilities::SceneInstance<RaceMaster> instance;
    static constexpr float GAME_OVER_DELAY = 2.0f;

    RaceMaster();
    // A copy takes nothing of the race: its trackers are made at its own start.
    RaceMaster(const RaceMaster& other);
    ~RaceMaster() override;

    // Empty until the car announces itself.
    engine::Handle<Vehicles::Base::BasePlayerCar> playerCarReference;

    bool IsGameOn() const { return _isGameOn; }
    bool AreTrackersOn() const { return _areTrackersOn; }

    // ---- scores (0 before the trackers exist) ----
    // The four scores, each rounded on its own (halves to even), added up.
    int32_t TotalScore() const;
    int32_t DistanceScore() const;
    int32_t DistanceTraveled() const;
    int32_t OvertakesScore() const;
    int32_t CloseOvertakes() const;
    int32_t HighSpeedScore() const;
    float HighSpeedTime() const; // seconds, one decimal
    int32_t OppositeDirScore() const;
    float OppositeDirTime() const; // seconds, one decimal

    // The trackers; empty before the race master's start.
    const DistanceTracker* distanceTracker() const { return _distanceTracker.get(); }
    const OvertakesTracker* overtakesTracker() const { return _overtakesTracker.get(); }
    const HighSpeedTracker* highSpeedTracker() const { return _highSpeedTracker.get(); }
    const OppositeDirectionTracker* oppDirTracker() const { return _oppDirTracker.get(); }

    // Ends the race at once (career missions).
    void SetGameOver() { _isGameOn = false; }
    // Puts the race back on with its trackers; for a scene control, nothing in the game calls it.
    void startGame();

    // Handlers of the player car's onPlayerRef and the traffic cars' onAccident.
    void receivePlayerReference(Vehicles::Base::BasePlayerCar* car);
    void receiveHitAccident();

    void singleton() override;
    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override;

  private:
    engine::Routine gameOver();
    // In this order: distance, overtakes, high speed, opposite lane.
    void createTrackers();
    // Distance, high speed, opposite lane, then the overtakes' combo countdown.
    void updateTrackers();

    std::unique_ptr<DistanceTracker> _distanceTracker;
    std::unique_ptr<OvertakesTracker> _overtakesTracker;
    std::unique_ptr<HighSpeedTracker> _highSpeedTracker;
    std::unique_ptr<OppositeDirectionTracker> _oppDirTracker;
    bool _isGameOn = true;
    bool _areTrackersOn = true;
};

} // namespace Assets::Source::Game::Race
