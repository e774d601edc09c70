#pragma once
// The race's referee: says whether the race is on (every moving part of the race checks it each
// frame), keeps the player car for the race objects that need it, and ends the race two seconds
// after a traffic car reports a fatal contact. One per race scene, first wins.
//
//   on            IsGameOn, trackers on           start of the race; startGame()
//   winding down  IsGameOn, trackers off          onAccident; IsGameOn turns false 2 s later
//   over          IsGameOn false                  the end of that wait; SetGameOver()
//
// It also owns the score trackers: createTrackers() and updateTrackers() are where the scoring work
// makes and drives them (distance, overtakes, high speed, opposite lane).
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::Game::Race {

class RaceMaster : public engine::Component, public Utilities::ISingleton, public Utilities::IMessaging {
    LW_COMPONENT(RaceMaster)

  public:
    static inline engine::Handle<RaceMaster> instance;
    static constexpr float GAME_OVER_DELAY = 2.0f;

    // Empty until the car announces itself.
    engine::Handle<Vehicles::Base::BasePlayerCar> playerCarReference;

    bool IsGameOn() const { return _isGameOn; }
    bool AreTrackersOn() const { return _areTrackersOn; }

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
    // The score trackers' seams (they come with the scoring work).
    void createTrackers() {}
    void updateTrackers() {}

    bool _isGameOn = true;
    bool _areTrackersOn = true;
};

} // namespace Assets::Source::Game::Race
