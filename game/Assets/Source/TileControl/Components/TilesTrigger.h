#pragma once
// The gate of a road tile: reports the tile once the player car has passed it, so the road moves
// the tile to the front. Two ways to notice the pass, chosen by the game preferences:
// - position (default): every frame, the player's z more than 0.0001 past the trigger's z;
// - collider: the player's collider (tag "PlayerVehicleTag") entering the trigger's box.
// The relocation puts the trigger far ahead again in the same frame, so each pass reports once.
//
// It sits on a child of the tile carrying a box collider; it reads the player car from the race
// master once, at its start (the race scene makes the car announce itself before the tiles start).
#include "game/Assets/Source/TileControl/Base/BaseTile.h"
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/physics/TriggerListener.h"

#include <glm/vec3.hpp>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::TileControl::Components {

// Receives the engine's trigger calls under another name, since the trigger's own static event is
// called onTriggerEnter.
class TriggerContacts : public engine::TriggerListener {
  protected:
    virtual void contactEntered(engine::Collider* other) = 0;

  private:
    void onTriggerEnter(engine::Collider* other) final { contactEntered(other); }
};

class TilesTrigger : public Utilities::CustomMono, public TriggerContacts {
    LW_COMPONENT(TilesTrigger)

  public:
    // Reports a passed tile.
    static inline Utilities::Event<TilesTrigger, Base::BaseTile*> onTriggerEnter{
        "onTriggerEnter", Utilities::NoListeners::Level::WARNING};
    static constexpr float PASS_MARGIN = 0.0001f;

    engine::Handle<engine::GameObject> rootGameObject; // the tile's root, set in the template
    engine::Handle<Base::BaseTile> tile;
    bool UseCollider = false;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(rootGameObject, "Root Game Object");
        v(tile);
    }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
    void update() override;
    void contactEntered(engine::Collider* other) override;

  private:
    void reportToMaster() { onTriggerEnter.raise(tile.get()); }

    glm::vec3 _playerPosition{0.0f};
    glm::vec3 _tilePosition{0.0f};
    engine::Handle<Vehicles::Base::BasePlayerCar> _playerCarRef;
    bool _isEqual = false;
};

} // namespace Assets::Source::TileControl::Components
