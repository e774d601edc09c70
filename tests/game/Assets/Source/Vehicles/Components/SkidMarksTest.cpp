// The skid marks: when they show, linger and become ready again, the events that say so, their
// length and their bend.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Components/SkidMarks.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksObject.h"

#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Components::SkidMarks;
using Assets::Source::Vehicles::Components::SkidMarksEvents;
using Assets::Source::Vehicles::Components::SkidMarksObject;
using SIDE = SkidMarksObject::SKID_SIDE;

// Every skid event with its payload, in the order raised.
struct SlipLog {
    std::vector<std::string> events;
    void leftBegin(bool v) { events.push_back(std::string("LeftBegin:") + (v ? "true" : "false")); }
    void leftEnd(bool v) { events.push_back(std::string("LeftEnd:") + (v ? "true" : "false")); }
    void rightBegin(bool v) { events.push_back(std::string("RightBegin:") + (v ? "true" : "false")); }
    void rightEnd(bool v) { events.push_back(std::string("RightEnd:") + (v ? "true" : "false")); }
    SlipLog() {
        SkidMarksEvents::onSlipLeftBegin.subscribe<&SlipLog::leftBegin>(this);
        SkidMarksEvents::onSlipLeftEnd.subscribe<&SlipLog::leftEnd>(this);
        SkidMarksEvents::onSlipRightBegin.subscribe<&SlipLog::rightBegin>(this);
        SkidMarksEvents::onSlipRightEnd.subscribe<&SlipLog::rightEnd>(this);
    }
    ~SlipLog() {
        SkidMarksEvents::onSlipLeftBegin.unsubscribe<&SlipLog::leftBegin>(this);
        SkidMarksEvents::onSlipLeftEnd.unsubscribe<&SlipLog::leftEnd>(this);
        SkidMarksEvents::onSlipRightBegin.unsubscribe<&SlipLog::rightBegin>(this);
        SkidMarksEvents::onSlipRightEnd.unsubscribe<&SlipLog::rightEnd>(this);
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

// Two marks on a node of their own (moved by hand), with the input master of a car fixture.
class SkidMarksTest : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        buildCar({.raceMaster = false}); // the input master; the car itself stays put
        holder = engine::GameObject::create("Marks");
        holder->transform()->setPosition({0, 0, 10});
        left = addMark("MarkLeft", SIDE::LEFT, -0.75f);
        right = addMark("MarkRight", SIDE::RIGHT, 0.75f);
    }
    SkidMarksObject* addMark(const char* name, SIDE side, float x) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setParent(holder->transform(), false);
        g->transform()->setLocalPosition({x, 0, -1.3f});
        g->addComponent<engine::render::LineRenderer>()->useWorldSpace = false;
        auto* mark = g->addComponent<SkidMarksObject>();
        mark->skidMarkSide = side;
        return mark;
    }
    static bool shown(const SkidMarksObject* mark) { return mark->lineRenderer()->enabled(); }
    void brake(bool on) { input->next.driveInput = on ? -1.0f : 0.0f; }
    // One frame in which the marks move `dx` to the side.
    void slide(float dx) {
        holder->transform()->translate({dx, 0, 0}, engine::Space::WORLD);
        step();
    }

    engine::GameObject* holder = nullptr;
    SkidMarksObject* left = nullptr;
    SkidMarksObject* right = nullptr;
    SlipLog slips;
};

TEST_F(SkidMarksTest, BrakingShowsBothReadyMarksAtOnceAndTheyHide015SecondsAfterRelease) {
    step(); // the marks start, hidden and not ready; the first frame without turning readies them
    step();
    EXPECT_FALSE(shown(left));
    EXPECT_TRUE(left->skidMarks->isReady());
    EXPECT_TRUE(slips.take().empty());

    brake(true);
    step();
    EXPECT_TRUE(shown(left));
    EXPECT_TRUE(shown(right));
    EXPECT_TRUE(left->skidMarks->IsSkidding());
    EXPECT_EQ(slips.take(), (std::vector<std::string>{"LeftBegin:true", "RightBegin:true"}));
    step(30); // held: shown, no more news
    EXPECT_TRUE(shown(left));
    EXPECT_TRUE(slips.take().empty());

    brake(false);
    step(7); // 7/60 s < 0.15 s
    EXPECT_TRUE(shown(left));
    EXPECT_TRUE(slips.take().empty());
    step(2); // 9/60 s ≥ 0.15 s
    EXPECT_FALSE(shown(left));
    EXPECT_FALSE(shown(right));
    EXPECT_TRUE(left->skidMarks->isReady());
    EXPECT_EQ(slips.take(), (std::vector<std::string>{"LeftEnd:false", "RightEnd:false"}));
    // Ready again: the next brake shows them in its first frame.
    brake(true);
    step();
    EXPECT_TRUE(shown(left));
    EXPECT_EQ(slips.take(), (std::vector<std::string>{"LeftBegin:true", "RightBegin:true"}));
}

TEST_F(SkidMarksTest, EveryTurningFrameRestartsTheLinger) {
    step(2);
    brake(true);
    step();
    // Short taps of the brake less than 0.15 s apart keep the marks on.
    for (int tap = 0; tap < 5; ++tap) {
        brake(false);
        step(6);
        brake(true);
        step();
        EXPECT_TRUE(shown(left)) << tap;
    }
    EXPECT_EQ(slips.take(), (std::vector<std::string>{"LeftBegin:true", "RightBegin:true"}));
}

TEST_F(SkidMarksTest, ASideSlideFasterThanTheThresholdShowsTheMarkOfThatSide) {
    struct Case {
        float dx; // sideways movement in one frame
        bool left, right;
    };
    // Offset = dx × −3 against the threshold 0.4: toward +x shows the LEFT mark, toward −x the RIGHT.
    const Case cases[] = {
        {0.2f, true, false}, {-0.2f, false, true}, {0.1f, false, false}, {-0.1f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        step(12); // at rest: hidden (after any linger) and ready
        ASSERT_FALSE(shown(left));
        ASSERT_FALSE(shown(right));
        slide(c.dx);
        EXPECT_EQ(shown(left), c.left);
        EXPECT_EQ(shown(right), c.right);
        EXPECT_FLOAT_EQ(left->skidMarks->offsetDelta(), -3.0f * c.dx);
        slips.take();
    }
}

TEST_F(SkidMarksTest, ASlideAlreadyGoingOnInTheFirstFrameShowsNothingUntilAPause) {
    brake(true);
    step(20);
    EXPECT_FALSE(shown(left));
    EXPECT_FALSE(left->skidMarks->isReady());
    brake(false);
    step(9); // 0.15 s without turning: ready
    EXPECT_TRUE(left->skidMarks->isReady());
    EXPECT_TRUE(slips.take().empty());
    brake(true);
    step();
    EXPECT_TRUE(shown(left));
}

TEST_F(SkidMarksTest, TheShownMarkGrowsTowardAThirdOfTheRoadSpeedAndBendsWithTheSlide) {
    step(2);
    gameData.tilesMoveSpeed = 30.0f;        // after the car's start, which sets the minimum; target 10
    EXPECT_EQ(left->currentLength(), 0.0f); // hidden: no length
    brake(true);
    float last = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        step();
        EXPECT_FLOAT_EQ(left->targetLength(), 10.0f);
        EXPECT_GT(left->currentLength(), last) << frame;
        EXPECT_LT(left->currentLength(), 10.0f);
        last = left->currentLength();
        if (frame == 12) {
            EXPECT_NEAR(last, 10.0f * 0.6f, 1.0f); // a smoothing time of 12 frames
        }
    }
    EXPECT_GT(last, 9.5f);
    // Point 1 runs back from the node by the length.
    const glm::vec3 end = left->lineRenderer()->getPosition(1);
    EXPECT_LT(end.z, -9.0f);
    EXPECT_EQ(left->lineRenderer()->getPosition(0), glm::vec3(0.0f));
    slide(0.1f); // braking, so both show; the line leans against the movement
    EXPECT_FLOAT_EQ(left->lineRenderer()->getPosition(1).x, -0.3f);
    brake(false);
    step(12);
    EXPECT_FALSE(shown(left));
    EXPECT_EQ(left->currentLength(), 0.0f);
}

TEST_F(SkidMarksTest, WithoutAnInputMasterTheMarksDoNothing) {
    step();
    engine::destroyImmediate(InputMaster::instance->gameObject());
    brake(true);
    step(5);
    EXPECT_FALSE(shown(left));
    EXPECT_TRUE(slips.take().empty());
}

TEST_F(SkidMarksTest, TheLineStartsAsTwoPointsAtTheOriginHiddenAtTheMarksWidth) {
    step();
    const engine::render::LineRenderer* line = left->lineRenderer();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FLOAT_EQ(line->startWidth, 0.075f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.075f);
    EXPECT_FALSE(line->enabled());
}

} // namespace
} // namespace car_test
