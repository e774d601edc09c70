#pragma once
// The car catalogue: every car, wheel pack and paint of the garage with its price and lock state
// (and, for cars, the three ratings with their defaults and limits), plus the composition record
// that tells the race which body and wheels the player drives. Saved to "CarsData.dat".
//
// It keeps itself consistent every frame: unlocked items cost nothing, the first item of each kind
// is always unlocked and free, no rating limit exceeds 100, and each paint slot shows the colour
// of its paint template.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/DataControl/Base/PersistentFile.h"
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/Utilities/ClassState.h"
#include "game/Assets/Source/Vehicles/Components/VehicleCreatorModule.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Assets::Source::DataControl::VehiclesData {

class CarsResourcesContainer : public Base::BaseDataContainer {
  public:
    // The one catalogue, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<CarsResourcesContainer> instance;

    static constexpr uint16_t RATING_LIMIT = 100;
    // Wheel packs and paints are re-priced at this step times their index on a reset.
    static constexpr uint16_t ITEM_PRICE_STEP = 500;
    // Catalogue indices are 8-bit throughout the garage.
    static constexpr std::size_t MAX_ENTRIES = 255;

    std::vector<CarDataSlot> carsDataSlots;     // showroom order; 0 is the default car
    std::vector<WheelDataSlot> wheelsDataSlots; // 0 is the default wheel pack
    std::vector<PaintDataSlot> paintDataSlots;  // 0 is the default paint
    Vehicles::Components::VehicleCreatorModule vehicleCreator;

    // Publishes the instance; logs an error when any of the three slot lists is empty.
    void initializeContainer() override;
    // The four consistency passes, in order. Allocates nothing.
    void updateEditor() override;
    // Writes the catalogue's record to the file and logs the save report; a failed write logs an error.
    void saveContainer() override;
    // Reads the file and applies it; on any failure, createContainerData (a file that is there but
    // did not load is kept aside first, see PersistentFile).
    void loadContainer() override;
    // Writes the current record to the file, logs the create report, then resets.
    void createContainerData() override;
    // Ratings back to their defaults; everything but the first items locked; wheel packs and paints
    // priced at 500 x index. Car prices stay.
    void resetContainer() override;

    bool isPersistent() const override { return true; }
    std::optional<SaveContent> prepareSave() override;
    void finishSave(const std::string& error) override;

    // The consistency passes.
    void updateColorSlots();
    void checkUnlockedItemsPrices();
    void checkSpecsRanges();
    void keepDefaultAlwaysOpenAndFree();

    // Applying a loaded record: each slot with a saved element on the same index takes it whole;
    // the others keep their values and extra saved elements are ignored.
    void recreateCarsDataSlots(const std::vector<CarsData::Components::CarSpecifications>& saved);
    void recreateWheelsDataSlots(const std::vector<CarsData::Components::WheelSpecifications>& saved);
    void recreatePaintsDataSlots(const std::vector<CarsData::Components::PaintSpecifications>& saved);

    // The full path of "CarsData.dat".
    static std::string filePath();

  private:
    // False when nothing was written (a failed write is logged and counted).
    bool writeFile(const std::string& path);
    // False (and nothing changed) when the record lacks one of its lists.
    bool applyRecord(const Components::CarsDataObject& record);

    static bool readsAsCatalogue(const std::filesystem::path& path);
    Base::PersistentFile _file{"Cars resources", &readsAsCatalogue};
};

} // namespace Assets::Source::DataControl::VehiclesData
