#pragma once
// A garage without its screen: the data master over a fresh data folder, the shipped catalogue,
// and the garage master, started. Tests drive it through its event handlers and the buy events,
// as the garage's buttons do.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/GarageSystem/GarageMerchant.h"

#include <cstdint>
#include <vector>

namespace garage_test {

class GarageTest : public data_test::DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The data master and the garage master, and their first frame.
    Assets::Source::GarageSystem::GarageMaster* startGarage();
    Assets::Source::GarageSystem::GarageMaster* garage() const {
        return Assets::Source::GarageSystem::GarageMaster::instance.get();
    }
    // The catalogue's car slot `index`, as the garage's tests set it up.
    void setCar(std::size_t index, uint16_t speedDefault, uint16_t speed, uint16_t speedLimit,
                bool unlocked = true);
    int32_t cash() const { return containers().profile.userCash; }
    void setCash(int32_t amount) { containers().profile.userCash = amount; }

    // The prices onPurchaseFailed carried, in order.
    std::vector<uint16_t> failedPrices;
    void recordFailure(uint16_t price) { failedPrices.push_back(price); }
};

} // namespace garage_test
