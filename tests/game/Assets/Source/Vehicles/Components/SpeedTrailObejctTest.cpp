// The speed trails: set-up of their lines, the car they follow, and how they stretch and shrink.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Components/SpeedTrailObejct.h"

#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Components::SpeedTrailObejct;
using engine::LogLevel;
using engine::render::LineRenderer;

// Tests add the trails first, then build the car, then step: the car announces itself once, and
// trails made later would miss it. Speeds are set only after that first frame, because the start
// of the car sets the road speed to its minimum.
class SpeedTrailObejctTest : public CarTest {
  protected:
    // Trails with `lines` lines, made before the car starts so that they hear it announce itself.
    SpeedTrailObejct* addTrails(int lines) {
        engine::GameObject* g = engine::GameObject::create("SpeedTrails");
        auto* trails = g->addComponent<SpeedTrailObejct>();
        // The component is already awake at this point, but it looks at its lines and colours only
        // when it starts in the first frame, so filling them in here is early enough.
        trails->extensionLength = 3.0f;
        trails->startColor = {1, 1, 1, 0.5f};
        trails->endColor = {1, 1, 1, 0};
        for (int i = 0; i < lines; ++i) {
            engine::GameObject* line = engine::GameObject::create("Trail");
            line->transform()->setParent(g->transform(), false);
            trails->trails.emplace_back(line->addComponent<LineRenderer>());
        }
        return trails;
    }
    // The race is off, so the car leaves the road speed where the test puts it.
    void setRealSpeed(float real) { gameData.tilesMoveSpeed = real / gameData.rawToRealSpeedMultiplier; }
};

TEST_F(SpeedTrailObejctTest, StartingGivesEveryLineItsPointsWidthsAndColoursAtTheOrigin) {
    SpeedTrailObejct* trails = addTrails(3);
    Assets::Source::Vehicles::Base::BasePlayerCar* car = buildCar({.raceMaster = false});
    step();
    EXPECT_EQ(trails->playerCarReference.get(), car);
    for (const auto& handle : trails->trails) {
        const LineRenderer* line = handle.get();
        EXPECT_EQ(line->positionCount(), 3);
        EXPECT_FLOAT_EQ(line->startWidth, 0.075f);
        EXPECT_FLOAT_EQ(line->endWidth, 0.001f);
        EXPECT_EQ(line->startColor, glm::vec4(1, 1, 1, 0.5f));
        EXPECT_EQ(line->endColor, glm::vec4(1, 1, 1, 0));
        // Points are relative to the node, so a line whose points are all zero is folded up at the
        // trails object wherever that object is.
        EXPECT_FALSE(line->useWorldSpace);
        for (const glm::vec3& p : line->positions())
            EXPECT_EQ(p, glm::vec3(0.0f));
    }
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

TEST_F(SpeedTrailObejctTest, AnEmptyListIsReportedAndDrawsNothing) {
    addTrails(0);
    buildCar({.raceMaster = false});
    // Three frames but a single report: the list is checked at the start, not in every frame.
    step(3);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Trails objects list is empty | null"), 1u);
}

TEST_F(SpeedTrailObejctTest, AboveTheNeededSpeedTheLinesStretchWithTheRawSpeedAndFrameTime) {
    SpeedTrailObejct* trails = addTrails(3);
    buildCar({.raceMaster = false});
    step();
    // With the default multiplier this is a raw speed of 100 / 2.2, about 45.45, well above the 60
    // real units the trails need.
    setRealSpeed(100.0f);
    // Six is three lines times the two points that move, so the number of lines affects how
    // quickly the length settles. 240 frames are 4 s, long enough for the exact check below.
    step(240);
    // One smoothed length for all, advanced six times a frame: settled on the extension length.
    EXPECT_NEAR(trails->smoothTrailLength(), 3.0f, 1e-3f);
    const float raw = gameData.tilesMoveSpeed;
    const float dt = static_cast<float>(frameTime);
    for (const auto& handle : trails->trails) {
        EXPECT_EQ(handle->getPosition(0), glm::vec3(0.0f));
        for (int i = 1; i < 3; ++i) {
            const glm::vec3 p = handle->getPosition(i);
            EXPECT_EQ(p.x, 0.0f);
            EXPECT_EQ(p.y, 0.0f);
            // Point i lies i times as far back as point 1. At a raw speed of 45.45 and 1/60 s a
            // frame, 3 × 0.7576 puts point 1 at about -2.27 and point 2 at about -4.55.
            EXPECT_NEAR(p.z, -3.0f * float(i) * raw * dt, 1e-3f);
        }
    }
}

TEST_F(SpeedTrailObejctTest, AtOrBelowTheNeededSpeedTheLinesShrinkBack) {
    SpeedTrailObejct* trails = addTrails(2);
    buildCar({.raceMaster = false});
    step();
    setRealSpeed(100.0f);
    step(60);
    const float stretched = trails->smoothTrailLength();
    EXPECT_GT(stretched, 2.0f);
    // Exactly 60 is not above 60 (a multiplier of 2 keeps the product exact).
    gameData.rawToRealSpeedMultiplier = 2.0f;
    gameData.tilesMoveSpeed = 30.0f;
    float last = stretched;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        // Strictly less in each of the 30 frames, so the length neither pauses nor springs back on
        // its way down.
        EXPECT_LT(trails->smoothTrailLength(), last);
        last = trails->smoothTrailLength();
    }
    step(200);
    EXPECT_NEAR(trails->smoothTrailLength(), 0.0f, 1e-3f);
    // The raw speed is still 30 here, so only the vanished length can bring the last point back to
    // the origin.
    EXPECT_NEAR(trails->trails[0]->getPosition(2).z, 0.0f, 1e-3f);
}

TEST_F(SpeedTrailObejctTest, WithoutACarTheLinesStayFolded) {
    SpeedTrailObejct* trails = addTrails(1);
    // 150 is far above the needed speed, so the missing car is the only thing that keeps the lines
    // folded. The smoothed length is compared with exactly 0 because it must not advance at all.
    setRealSpeed(150.0f);
    step(30);
    EXPECT_EQ(trails->playerCarReference.get(), nullptr);
    EXPECT_EQ(trails->trails[0]->getPosition(2), glm::vec3(0.0f));
    EXPECT_EQ(trails->smoothTrailLength(), 0.0f);
}

} // namespace
} // namespace car_test
