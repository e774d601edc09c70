/*
 * Checks the driving arithmetic: mapping between ranges, road speed from a body or a wheel, engine
 * turns, curve reading and collecting a component's properties by type. The plain tests need only
 * numbers. Those on the runtime fixture create game objects and also look at the log, because a
 * missing body or component is reported there while the call still returns zero or an empty list.
 */
#include "game/KestrowUtility/UtilityMethods.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRuntime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using KestrowUtility::UtilityMethods;
using KestrowUtility::WheelState;

// The result equals yMin + (x - xMin) / (xMax - xMin) * (yMax - yMin), so 25 in 10..20 gives 1.5.
// The y range may also fall: 15 mapped onto 200..100 gives 150.
TEST(UtilityMethodsTest, MapsLinearlyWithoutClampingInTheFiveValueForm) {
    struct Case {
        float x, xMin, xMax, yMin, yMax, expected;
    };
    const Case cases[] = {
        {15, 10, 20, 0, 1, 0.5f},      {25, 10, 20, 0, 1, 1.5f},      {5, 10, 20, 0, 1, -0.5f},
        {10, 10, 20, 100, 200, 100.f}, {15, 10, 20, 200, 100, 150.f}, {0.25f, 0, 1, -2, 2, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(UtilityMethods::getMappedValue(c.x, c.xMin, c.xMax, c.yMin, c.yMax), c.expected);
    }
}

TEST(UtilityMethodsTest, TheThreeValueFormIsAClampedFraction) {
    struct Case {
        float x, expected;
    };
    const Case cases[] = {{15, 0.5f}, {25, 1.0f}, {5, 0.0f}, {10, 0.0f}, {20, 1.0f}, {12.5f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(UtilityMethods::getMappedValue(c.x, 10, 20), c.expected);
    }
}

class UtilityMethodsRuntimeTest : public testing_support::RuntimeTest {};

// The speed is the length of the velocity, sqrt(36 + 64) = 10, times 3.6 for km/h or 2.237 for
// mph.
TEST_F(UtilityMethodsRuntimeTest, BodySpeedInKphOrMph) {
    auto* body = engine::GameObject::create("car")->addComponent<engine::RigidBody>();
    body->velocity = {0.0f, 6.0f, 8.0f}; // 10 m/s
    EXPECT_FLOAT_EQ(UtilityMethods::getCurrentSpeed(body, false), 36.0f);
    EXPECT_FLOAT_EQ(UtilityMethods::getCurrentSpeed(body, true), 22.37f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UtilityMethodsRuntimeTest, AMissingBodyHasNoSpeed) {
    EXPECT_EQ(UtilityMethods::getCurrentSpeed(nullptr, true), 0.0f);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Both halves are needed to pin the rule: rounding halves up would turn 4.5 into 5, and rounding
// them down would turn 13.5 into 13.
TEST(UtilityMethodsTest, WheelSpeedIsRoundedWithHalvesToEven) {
    struct Case {
        float radius, rpm, expected;
    };
    const Case cases[] = {
        {0.5f, 100.0f, 18.0f}, // 0.5 * 6 * 100 * 60 / 1000
        {0.5f, 25.0f, 4.0f},   // 4.5 goes down to the even 4
        {0.5f, 75.0f, 14.0f},  // 13.5 goes up to the even 14
        {0.35f, 1000.0f, 126.0f}, {0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        EXPECT_EQ(UtilityMethods::getCurrentSpeed(WheelState{c.radius, c.rpm}), c.expected);
    }
}

// One wheel gives back its own turns; two are averaged and multiplied by the last argument: (400 +
// 500) / 2 * 3.5 = 1575.
TEST(UtilityMethodsTest, EngineTurnsFromTheWheels) {
    EXPECT_EQ(UtilityMethods::getCurrentRPM(WheelState{0.3f, 420.0f}), 420.0f);
    EXPECT_FLOAT_EQ(UtilityMethods::getCurrentRPM(WheelState{0.3f, 400.0f}, WheelState{0.3f, 500.0f}, 3.5f),
                    1575.0f);
}

TEST(UtilityMethodsTest, RealisticAndMaximalTurnsFollowTheWheelCircumference) {
    const WheelState wheel{0.35f, 0.0f};
    // 100 km/h is 1666.7 m a minute and a wheel of radius 0.35 m rolls 2.199 m a turn, which gives
    // 757.9 turns a minute.
    EXPECT_NEAR(UtilityMethods::calculateRealisticRPM(wheel, 100.0f), 757.9f, 0.05f);
    // Computed in double: 200 km/h is exactly twice 100 km/h.
    EXPECT_EQ(UtilityMethods::getMaximalRPM(wheel, 200.0f),
              2.0f * UtilityMethods::calculateRealisticRPM(wheel, 100.0f));
    EXPECT_EQ(UtilityMethods::calculateRealisticRPM(wheel, 0.0f), 0.0f);
}

TEST(UtilityMethodsTest, ReadsTheCurve) {
    const auto curve = engine::AnimationCurve::linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_FLOAT_EQ(UtilityMethods::getCurveValue(curve, 1.0f), 5.0f);
}

// Lists its properties the way a component exposes them to tools.
class Tuning : public engine::Component, public KestrowUtility::IPropertySource {
    LW_COMPONENT(Tuning)

  public:
    // Two floats share the value 1.5 under different names and the gears are an integer, so this
    // one list shows both the dropping of duplicates and the choice by type.
    std::vector<KestrowUtility::NamedProperty> properties() const override {
        return {{"topSpeed", 1.5f}, {"gears", std::int32_t{6}},
                {"grip", 0.75f},    {"label", std::string("stock")},
                {"brake", 1.5f},    {"drag", 3.0f}};
    }
};

TEST_F(UtilityMethodsRuntimeTest, SerializedPropertiesOfOneTypeInOrderWithoutDuplicates) {
    engine::GameObject* car = engine::GameObject::create("car");
    car->addComponent<Tuning>();
    EXPECT_EQ((UtilityMethods::getSerializedProperties<Tuning, float>(car)),
              (std::vector<float>{1.5f, 0.75f, 3.0f}));
    EXPECT_EQ((UtilityMethods::getSerializedProperties<Tuning, std::string>(car)),
              (std::vector<std::string>{"stock"}));
    // The component is there but holds no bool: an empty result that is not logged.
    EXPECT_TRUE((UtilityMethods::getSerializedProperties<Tuning, bool>(car)).empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UtilityMethodsRuntimeTest, SerializedPropertiesOfAMissingComponentAreEmpty) {
    engine::GameObject* bare = engine::GameObject::create("bare");
    EXPECT_TRUE((UtilityMethods::getSerializedProperties<Tuning, float>(bare)).empty());
    EXPECT_TRUE((UtilityMethods::getSerializedProperties<Tuning, float>(nullptr)).empty());
    // One line for the object without the component and one for the null object.
    EXPECT_EQ(log.lines().size(), 2u);
}

} // namespace
