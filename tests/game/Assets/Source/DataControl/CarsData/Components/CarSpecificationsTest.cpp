/*
 * Checks how CarSpecifications is built: all zero and locked by default, and otherwise with each
 * rating brought between its default and its limit. The long constructor takes default, limit and
 * value for speed, then handling, then braking, followed by the unlocked flag and the price. One
 * table of cases is run through all three positions, so a mix-up of arguments shows as well.
 */
#include <gtest/gtest.h>

#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"

namespace {

using Assets::Source::DataControl::CarsData::Components::CarSpecifications;

TEST(CarSpecifications, DefaultIsAllZeroAndLocked) {
    const CarSpecifications car;
    EXPECT_EQ(car, CarSpecifications(0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0));
    EXPECT_EQ(car.speed, 0);
    EXPECT_EQ(car.brakingLimitVal, 0);
    EXPECT_FALSE(car.isUnlocked);
}

TEST(CarSpecifications, ConstructorBringsEachRatingIntoItsRange) {
    struct Case {
        uint16_t defaultValue, limit, value, expected;
    };
    // The expected value is what lowering to the limit and then raising to the default gives: for
    // 70, 60, 65 that is 65, 60, 70. std::clamp would not do for such rows, since its behaviour is
    // undefined when the low bound exceeds the high one.
    const Case cases[] = {
        {20, 60, 40, 40},                   // inside the range: kept
        {20, 60, 75, 60},                   // above the limit: lowered to it
        {20, 60, 10, 20},                   // below the default: raised to it
        {20, 60, 20, 20},                   // on the edges: kept
        {20, 60, 60, 60}, {70, 60, 65, 70}, // default above the limit: the default wins
        {70, 60, 50, 70}, {70, 60, 90, 70}, {0, 65535, 65535, 65535}, {0, 0, 65535, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "default " << c.defaultValue << ", limit " << c.limit << ", value " << c.value);
        // The same rule for each of the three ratings, whichever position it has.
        const CarSpecifications speed(c.defaultValue, c.limit, c.value, 0, 0, 0, 0, 0, 0, false, 0);
        const CarSpecifications handling(0, 0, 0, c.defaultValue, c.limit, c.value, 0, 0, 0, false, 0);
        const CarSpecifications braking(0, 0, 0, 0, 0, 0, c.defaultValue, c.limit, c.value, false, 0);
        EXPECT_EQ(speed.speed, c.expected);
        EXPECT_EQ(handling.handling, c.expected);
        EXPECT_EQ(braking.braking, c.expected);
    }
}

TEST(CarSpecifications, ConstructorStoresTheRestUnchanged) {
    // The ratings lie inside their ranges (150 in 100 to 200, 90 in 60 to 150, 100 in 70 to 160),
    // so they too come back as given.
    const CarSpecifications car(100, 200, 150, 60, 150, 90, 70, 160, 100, true, 65535);
    EXPECT_EQ(car.speedDefaultVal, 100);
    EXPECT_EQ(car.speedLimitVal, 200);
    EXPECT_EQ(car.handlingDefaultVal, 60);
    EXPECT_EQ(car.handlingLimitVal, 150);
    EXPECT_EQ(car.brakingDefaultVal, 70);
    EXPECT_EQ(car.brakingLimitVal, 160);
    EXPECT_TRUE(car.isUnlocked);
    EXPECT_EQ(car.price, 65535);
    EXPECT_EQ(car.speed, 150);
    EXPECT_EQ(car.handling, 90);
    EXPECT_EQ(car.braking, 100);
}

} // namespace
