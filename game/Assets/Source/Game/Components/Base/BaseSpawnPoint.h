#pragma once
// A point where the traffic pool parks its idle cars and from which they enter the road. Its
// direction tells a car placed on it which way to drive; the two kinds below choose it once, before
// their first frame, from the road kind of the race.
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <cstdint>

namespace Assets::Source::Game::Components::Base {

class BaseSpawnPoint : public Utilities::CustomMono {
  public:
    enum class DIRECTION : int32_t { FORWARD = 0, BACK = 1 };

    DIRECTION direction = DIRECTION::FORWARD;
    // The spawn point itself (each one points here at its creation).
    engine::Handle<BaseSpawnPoint> childObject;

    void visitReferences(engine::ReferenceVisitor& v) override { v(childObject); }

  protected:
    // The direction of this kind of spawn point on a road of `gameType`.
    virtual DIRECTION directionFor(DataControl::GameData::GAME_TYPE gameType) const = 0;

    void awake() override {
        initializeCustomMono();
        childObject = this;
    }
    void start() override {
        const auto* data = DataControl::GameData::GameDataContainer::instance.get();
        direction = directionFor(data ? data->GameType() : DataControl::GameData::GAME_TYPE::ONE_WAY);
    }
};

} // namespace Assets::Source::Game::Components::Base
