// The merchant: what upgrades cost by step, what a purchase takes and unlocks, the refusals (not
// enough cash, a rating at its limit) and that one merchant answers each click.
#include "game/Assets/Source/GarageSystem/GarageTest.h"

#include "content/Scenes.h"
#include "game/Assets/Source/UI/Components/BuyButton.h"
#include "game/Assets/Source/UI/Components/BuyCarButton.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace garage_test {
namespace {

using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::GarageSystem::BuyRequest;
using Assets::Source::GarageSystem::GarageMaster;
using Assets::Source::GarageSystem::GarageMerchant;
using Assets::Source::GarageSystem::UPGRADE_TYPE;

using GarageMerchantTest = GarageTest;

// The step is the number of whole 5-point raises above the default, plus one, and the price is 500
// times the step. The ratings are passed in as arguments, so no garage is started and the merchant
// gets a null pointer.
TEST_F(GarageMerchantTest, UpgradePricesGrowByOneFirstPricePerStep) {
    GarageMerchant merchant(nullptr);
    // The table below is worked out from these two values and would mean nothing with others.
    ASSERT_EQ(merchant.upgradePercentage, 5);
    ASSERT_EQ(merchant.initialUpgradePrice, 500);
    struct Case {
        uint16_t defaultValue, current, step, price;
    };
    // Part of a raise doesn't count: 24 - 20 = 4 is still step 1, and 39 - 20 = 19 holds three
    // whole raises, so step 4 and 2000. The last row sits at its limit of 100 and still gets a
    // price (38 holds seven raises, step 8), so the limit has to be enforced elsewhere.
    const Case cases[] = {{20, 20, 1, 500},  {20, 24, 1, 500},  {20, 25, 2, 1000},
                          {20, 30, 3, 1500}, {20, 39, 4, 2000}, {62, 100, 8, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultValue << " -> " << c.current);
        EXPECT_EQ(merchant.getNextUpgradeIndex(c.defaultValue, c.current, 100), c.step);
        EXPECT_EQ(GarageMerchant::getActualUpgradePrice(c.step, 500), c.price);
        EXPECT_EQ(merchant.updateUpgradePriceForSelection(c.defaultValue, c.current, 100), c.price);
    }
    // The new rating never passes the limit.
    EXPECT_EQ(GarageMaster::getNewStatsValue(97, 5, 100), 100);
    // 97 + 5 would be 102 and is cut to 100 above; here 30 + 5 = 35 is under 40 and is kept whole.
    EXPECT_EQ(GarageMaster::getNewStatsValue(30, 5, 40), 35);
}

TEST_F(GarageMerchantTest, APurchaseIsPaidWhenTheCashCoversItAndRefusedWithThePriceOtherwise) {
    GarageMaster* master = startGarage();
    master->updateWheelsSelectionIndex(1);
    step();
    struct Case {
        int32_t cash;
        uint16_t price;
        bool bought;
        int32_t cashAfter;
    };
    // Cash equal to the price is enough. The refused case comes first, because the successful one
    // unlocks pack 1 and sets its price to 0 for good.
    for (const Case c : {Case{499, 500, false, 499}, Case{500, 500, true, 0}}) {
        SCOPED_TRACE(c.cash);
        setCash(c.cash);
        failedPrices.clear();
        master->garageMerchant()->receiveBuyRequest({WheelSpecifications(false, c.price), c.price});
        EXPECT_EQ(cash(), c.cashAfter);
        EXPECT_EQ(containers().cars.wheelsDataSlots[1].wheelSpecs.isUnlocked, c.bought);
        // Comparing the whole list also shows that a refusal is announced once and a paid purchase
        // not at all.
        EXPECT_EQ(failedPrices, c.bought ? std::vector<uint16_t>{} : std::vector<uint16_t>{c.price});
        // Nothing is held between requests.
        EXPECT_EQ(master->garageMerchant()->objectPrice, 0);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(master->garageMerchant()->buyRequestData.item));
    }
    EXPECT_EQ(containers().cars.wheelsDataSlots[1].wheelSpecs.price, 0);
    // An owned item costs nothing and goes through.
    setCash(10);
    master->garageMerchant()->receiveBuyRequest({WheelSpecifications(true, 0), 0});
    EXPECT_EQ(cash(), 10);
    EXPECT_TRUE(failedPrices.empty());
}

// The type of the item in the request decides which catalogue is changed, and the master's
// selection decides the slot. The three selections 3, 2 and 6 differ, so an index taken from the
// wrong kind would unlock another slot and fail the checks.
TEST_F(GarageMerchantTest, APurchaseUnlocksTheItemOfItsKindAtTheCurrentSelection) {
    GarageMaster* master = startGarage();
    setCash(100000);
    master->updateCarSelectionIndex(3);
    master->updateWheelsSelectionIndex(2);
    master->updatePaintSelectionIndex(6);
    step();
    auto& cars = containers().cars;
    // A request prepared for paint 1 unlocks the paint selected now.
    master->garageMerchant()->receiveBuyRequest({PaintSpecifications(false, 500), 500});
    EXPECT_TRUE(cars.paintDataSlots[6].paintSpecs.isUnlocked);
    EXPECT_FALSE(cars.paintDataSlots[1].paintSpecs.isUnlocked);
    EXPECT_FALSE(cars.wheelsDataSlots[2].wheelSpecs.isUnlocked);
    master->garageMerchant()->receiveBuyRequest({WheelSpecifications(false, 1000), 1000});
    EXPECT_TRUE(cars.wheelsDataSlots[2].wheelSpecs.isUnlocked);
    // The price is read while the request is being built, before the purchase sets it to 0. It is
    // the 12000 in the sum below.
    master->garageMerchant()->receiveBuyRequest(
        {cars.carsDataSlots[3], cars.carsDataSlots[3].carSpecs.price});
    EXPECT_TRUE(cars.carsDataSlots[3].carSpecs.isUnlocked);
    EXPECT_EQ(cars.carsDataSlots[3].carSpecs.price, 0);
    EXPECT_EQ(cash(), 100000 - 500 - 1000 - 12000);
    step(2);
    EXPECT_TRUE(master->isCurrentCarUnlocked);
    EXPECT_TRUE(master->isCurrentWheelPackUnlocked);
    EXPECT_TRUE(master->isCurrentPaintUnlocked);
}

// From default 20 and speed 30 the next step is the third, 1500, and at 35 it is the fourth, 2000.
// That reaches the limit of 40, so a third request must change nothing.
TEST_F(GarageMerchantTest, UpgradesChargeByStepAndStopAtTheLimitBeforeAnyPayment) {
    GarageMaster* master = startGarage();
    setCar(0, 20, 30, 40);
    setCash(10000);
    step(8); // a refresh
    struct Step {
        int32_t cashAfter;
        uint16_t speedAfter;
    };
    for (const Step s : {Step{10000 - 1500, 35}, Step{10000 - 1500 - 2000, 40}}) {
        master->receiveUpgradeRequest(UPGRADE_TYPE::SPEED);
        EXPECT_EQ(cash(), s.cashAfter);
        EXPECT_EQ(containers().cars.carsDataSlots[0].carSpecs.speed, s.speedAfter);
        // Without these frames the second upgrade would still be charged the 1500 published before
        // the first.
        step(8);
    }
    master->receiveUpgradeRequest(UPGRADE_TYPE::SPEED);
    EXPECT_EQ(cash(), 10000 - 3500) << "no payment at the limit";
    EXPECT_TRUE(log.has(engine::LogLevel::WARNING, "Speed upgrade has reached its limitations."));
    // Reaching the limit is only logged; the failed-purchase event is kept for missing cash.
    EXPECT_TRUE(failedPrices.empty());
}

// The cash is one short of the first step's 500. The rating must stay as it was, so payment has to
// succeed before the upgrade is applied.
TEST_F(GarageMerchantTest, AnUpgradeTheCashDoesNotCoverIsRefusedWithItsPrice) {
    GarageMaster* master = startGarage();
    setCash(499);
    step(8);
    master->receiveUpgradeRequest(UPGRADE_TYPE::HANDLING);
    EXPECT_EQ(cash(), 499);
    EXPECT_EQ(containers().cars.carsDataSlots[0].carSpecs.handling, 30);
    EXPECT_EQ(failedPrices, std::vector<uint16_t>{500});
}

// The charge comes from the price the master last published, not from the current rating. Both
// taps fall between two refreshes, so the second costs 500 although the rating has already reached
// the step worth 1000.
TEST_F(GarageMerchantTest, TwoUpgradeTapsInOneRefreshWindowAreBothChargedTheEarlierPrice) {
    GarageMaster* master = startGarage();
    setCash(10000);
    step(7 - 1); // the garage's first frame refreshed; the next refresh is six frames away
    ASSERT_EQ(master->brakingUpgradePrice, 500);
    master->receiveUpgradeRequest(UPGRADE_TYPE::BRAKING);
    step();
    master->receiveUpgradeRequest(UPGRADE_TYPE::BRAKING);
    EXPECT_EQ(cash(), 10000 - 500 - 500);
    EXPECT_EQ(containers().cars.carsDataSlots[0].carSpecs.braking, 35);
    step(7);
    // Two raises of 5 points put the next upgrade at step 3: 3 * 500 = 1500.
    EXPECT_EQ(master->brakingUpgradePrice, 1500) << "the price of the step after both";
}

// No frame is run after startGarage(), so the price must already be set by the garage's first one.
// A price still at 0 would leave the cash at 10000.
TEST_F(GarageMerchantTest, NoUpgradeIsFreeBeforeTheFirstRefresh) {
    GarageMaster* master = startGarage();
    setCash(10000);
    master->receiveUpgradeRequest(UPGRADE_TYPE::SPEED);
    EXPECT_EQ(cash(), 9500);
}

// The visits go garage, race, garage. The merchant of the first visit has to drop its
// subscriptions when its scene is left, or the count would grow with every return.
TEST_F(GarageMerchantTest, ReenteringTheGarageLeavesExactlyOneMerchantAnsweringTheBuyButtons) {
    content::registerScenes();
    const auto listeners = [] {
        return Assets::Source::UI::Components::BuyButton::onBuyClicked.listenerCount();
    };
    const std::size_t before = listeners();
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(engine::SceneManager::loadScene(visit % 2 ? "race" : "garage"));
        step(2);
    }
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "garage");
    EXPECT_EQ(listeners(), before + 1);
    EXPECT_EQ(Assets::Source::UI::Components::BuyCarButton::onBuyCarClick.listenerCount(), 1u);
    // One click of the buy-car button is charged once.
    setCash(3000);
    garage()->updateCarSelectionIndex(1);
    step(6);
    // The click goes through the button and its event, the path on which a leftover merchant would
    // answer as well. Car 1 costs 2500, so 3000 becomes 500.
    ASSERT_TRUE(engine::ui::EventSystem::current().click("BuyCarButton"));
    EXPECT_EQ(cash(), 500);
    EXPECT_TRUE(containers().cars.carsDataSlots[1].carSpecs.isUnlocked);
}

} // namespace
} // namespace garage_test
