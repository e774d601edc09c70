#pragma once
// Interface templates and pictures of the garage panels and the menu: the slot and upgrade button
// templates, the three upgrade icons and the not-enough-cash pop-up.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace Assets::Source::DataControl::UI {

class UiDataContainer : public Base::BaseDataContainer {
  public:
    // The one interface container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<UiDataContainer> instance;

    engine::Handle<engine::GameObject> paintSlotButton;
    engine::Handle<engine::GameObject> wheelSlotButton;
    engine::Handle<engine::GameObject> upgradeButton;
    engine::ui::Sprite speedUpgradeSprite;
    engine::ui::Sprite handlingUpgradeSprite;
    engine::ui::Sprite brakingUpgradeSprite;
    engine::Handle<engine::GameObject> popUpAddCashPanel;

    // Publishes the instance and logs an error for each missing slot-button template.
    void initializeContainer() override;
};

} // namespace Assets::Source::DataControl::UI
