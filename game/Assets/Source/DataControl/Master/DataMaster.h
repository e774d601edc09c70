#pragma once
// Drives the data containers through their life in a scene: when created it initialises them,
// tests the first-launch marker and resets them all on the very first launch; when enabled it
// loads them, every frame it runs their consistency pass, and when disabled (the scene ends or the
// application exits) it saves them.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"

#include "engine/core/Component.h"

#include <vector>

namespace Assets::Source::DataControl::Master {

class DataMaster : public engine::Component {
    LW_COMPONENT(DataMaster)

  public:
    // The containers this master drives, in the order every pass visits them. Set in the scene;
    // the containers outlive the master.
    std::vector<Base::BaseDataContainer*> dataContainers;

    // initializeContainer on every container (an empty list is logged as an error).
    void initializeContainers();
    // Tests and sets the first-launch marker "run0"; true on the first launch.
    bool IsFirstRun();
    // resetContainer on every container.
    void globalReset();
    // loadContainer on every container, after finishing a save of the files that a killed game
    // left half done (see KestrowUtility/SaveSet.h).
    void loadData();
    // saveContainer on every container; the persistent ones are saved together, every file or none.
    void saveData();
    // updateEditor on every container.
    void updateContainers();

  protected:
    void finishPendingSave();
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
};

} // namespace Assets::Source::DataControl::Master
