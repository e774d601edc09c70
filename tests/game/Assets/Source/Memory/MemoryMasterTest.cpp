/*
 * Runs the frame-rate monitor on simulated frames of 1/60 s and checks its two jobs: asking for a
 * garbage collection at a fixed frame interval, and showing a smoothed rate as coloured text. The
 * time scale stretches or shrinks the frame time, which lets the tests pick a rate without waiting
 * in real time. Smoothing starts from zero, so the rate begins far too high and sinks to its true
 * value; tests of a steady rate therefore run hundreds of frames first. Write counters on the text
 * show that it is touched only on a change.
 */
#include "game/Assets/Source/Memory/MemoryMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Assets::Source::Memory::MemoryMaster;
using engine::LogLevel;
namespace Colors = engine::ui::Colors;

class MemoryMasterTest : public testing_support::RuntimeTest {
  protected:
    // A monitor and its text, wired as the scene does it.
    MemoryMaster* build(bool collect, bool withText = true) {
        // The batch spans creation and wiring, so the monitor's start-up code finds its fields
        // already set.
        engine::Runtime::Batch batch(runtime);
        engine::GameObject* hud = engine::GameObject::create("Hud");
        if (withText) text = engine::GameObject::create("Fps")->addComponent<engine::ui::Text>();
        auto* master = hud->addComponent<MemoryMaster>();
        master->collectGarbageOnFPSDrop = collect;
        master->fpsText = text;
        return master;
    }

    // The frames (engine frame count) in which a collection was asked for.
    std::vector<std::int64_t> collectionFrames(int frames) {
        std::vector<std::int64_t> out;
        for (int i = 0; i < frames; ++i) {
            // The collection counter is compared before and after the step, so it need not start
            // at zero.
            const int before = engine::Application::garbageCollections();
            step();
            if (engine::Application::garbageCollections() != before)
                out.push_back(engine::Time::frameCount());
        }
        return out;
    }

    engine::ui::Text* text = nullptr;
};

TEST_F(MemoryMasterTest, CollectsEveryFortiethFrameWhenAsked) {
    build(true);
    EXPECT_EQ(collectionFrames(130), (std::vector<std::int64_t>{40, 80, 120}));
}

TEST_F(MemoryMasterTest, NeverCollectsWithoutTheFlag) {
    build(false);
    // Same run length as the test above, leaving the flag as the only difference.
    EXPECT_TRUE(collectionFrames(130).empty());
}

TEST_F(MemoryMasterTest, SmoothsTheFrameTimeAndShowsTheRateWithOneDecimal) {
    MemoryMaster* master = build(false);
    step();
    // The smoothed time moves a tenth of the way to the real one: from 0 to 1/600 s after one
    // frame, which reads as about 600 frames per second.
    const float firstDelta = static_cast<float>(frameTime) * 0.1f;
    EXPECT_FLOAT_EQ(master->deltaTime, firstDelta);
    EXPECT_EQ(master->fps, engine::roundTo(1.0f / master->deltaTime, 1));
    EXPECT_EQ(text->text(), engine::formatFloat(master->fps));

    step(300);
    EXPECT_EQ(master->fps, 60.0f);
    EXPECT_EQ(text->text(), "60");
}

TEST_F(MemoryMasterTest, WritesTheTextOnlyWhenTheRateChanges) {
    MemoryMaster* master = build(false);
    std::uint64_t changes = 0;
    // No measured rate is negative, so the first frame counts as a change.
    float shown = -1.0f;
    for (int i = 0; i < 400; ++i) {
        step();
        if (master->fps != shown) ++changes;
        shown = master->fps;
        ASSERT_EQ(text->text(), engine::formatFloat(master->fps));
    }
    // Guards against an empty comparison: the rate must really have moved on its way from about
    // 600 to 60.
    EXPECT_GT(changes, 10u);
    EXPECT_EQ(text->textWrites(), changes);

    const std::uint64_t settled = text->textWrites();
    step(60);
    EXPECT_EQ(text->textWrites(), settled);
}

TEST_F(MemoryMasterTest, TurnsGreenOnceAboveThirty) {
    build(false);
    step(200);
    EXPECT_EQ(text->color(), Colors::green);
    // The rate sinks towards 60 and never gets down to 30, so one colour write has to last for all
    // 200 frames.
    EXPECT_EQ(text->colorWrites(), 1u);
}

TEST_F(MemoryMasterTest, ColoursBySteadyRate) {
    struct Case {
        float timeScale; // frames of 1/60 s scaled to the wanted frame time
        float fps;
        glm::vec4 color;
    };
    // The frame time is the scale divided by 60: 60/28 gives 1/28 s, hence 28 frames per second.
    // 28 is yellow while 25 is already red.
    const Case cases[] = {
        {0.5f, 120.0f, Colors::green},
        {60.0f / 28.0f, 28.0f, Colors::yellow},
        {2.4f, 25.0f, Colors::red},
        {3.0f, 20.0f, Colors::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        MemoryMaster* master = build(false);
        engine::Time::setTimeScale(c.timeScale);
        step(300);
        EXPECT_EQ(master->fps, c.fps);
        EXPECT_EQ(text->color(), c.color);
        // Both objects go before the next case, so just one monitor runs at a time.
        engine::destroyImmediate(master->gameObject());
        engine::destroyImmediate(text->gameObject());
    }
}

TEST_F(MemoryMasterTest, AtExactlyThirtyTheColourStaysAsItWas) {
    MemoryMaster* master = build(false);
    // Yellow is set up first because the rate then climbs from 28 to 30 without passing it. Green
    // needs more than 30, so nothing replaces the yellow.
    engine::Time::setTimeScale(60.0f / 28.0f);
    step(300);
    ASSERT_EQ(text->color(), Colors::yellow);
    engine::Time::setTimeScale(2.0f); // 1/30 s frames
    step(300);
    EXPECT_EQ(master->fps, 30.0f);
    EXPECT_EQ(text->color(), Colors::yellow);
}

TEST_F(MemoryMasterTest, ZeroFrameTimesShowNothingUntilARateIsMeasured) {
    MemoryMaster* master = build(false);
    engine::Time::setTimeScale(0.0f);
    step(5);
    // With a smoothed time of zero there is no rate to compute, so fps stays 0 and neither text
    // nor colour is written.
    EXPECT_EQ(master->deltaTime, 0.0f);
    EXPECT_EQ(master->fps, 0.0f);
    EXPECT_EQ(text->textWrites(), 0u);
    EXPECT_EQ(text->colorWrites(), 0u);

    engine::Time::setTimeScale(1.0f);
    step();
    EXPECT_GT(master->fps, 0.0f);
    EXPECT_EQ(text->text(), engine::formatFloat(master->fps));
}

TEST_F(MemoryMasterTest, AMissingTextIsReportedOnceAndTheRateIsStillMeasured) {
    MemoryMaster* master = build(true, false);
    const std::vector<std::int64_t> collections = collectionFrames(90);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Fps text is null"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    // The null text stops neither the collections nor the measuring, and the error appears once in
    // 90 frames.
    EXPECT_EQ(collections, (std::vector<std::int64_t>{40, 80}));
    EXPECT_GT(master->fps, 0.0f);
}

} // namespace
