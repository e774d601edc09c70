// The score pop-ups: the race screen's label for each close overtake, and the label in the 3D scene.
#include "support/TestRuntime.h"

#include "game/Assets/Source/Game/Components/ScorePopUp.h"
#include "game/Assets/Source/Game/Components/ScoreText.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Assets::Source::Game::Components::ScorePopUp;
using Assets::Source::Game::Components::ScoreText;

// Runs two kinds of score label against simulated time. The screen label is one reused object:
// each score command restarts its colour, place and hiding time, and the fade ends well before the
// label is hidden. The scene label is an object of its own for each score, replaced by the next
// one or destroyed when its time is up. Both keep a static reference to the current component,
// with opposite rules: the first screen pop-up stays, while the newest scene label wins.
class ScorePopUpTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // A fixed seed makes the random label places the same on every run, so the counts of
        // distinct places cannot fail by chance.
        engine::Random::setSeed(5);
        engine::Runtime::Batch batch(runtime);
        engine::GameObject* canvas = engine::GameObject::createUi("RaceCanvas");
        engine::GameObject* holder = engine::GameObject::createUi("ScorePopUp");
        holder->transform()->setParent(canvas->transform(), false);
        label = engine::GameObject::createUi("ScoreLabel");
        label->transform()->setParent(holder->transform(), false);
        text = label->addComponent<engine::ui::Text>();
        auto* sound = holder->addComponent<engine::AudioSource>();
        sound->playOnAwake = false;
        popUp = holder->addComponent<ScorePopUp>();
        // The pop-up finds neither its text nor its sound by itself in this setup; both are handed
        // over while the batch is still open.
        popUp->scoreTextElement = text;
        popUp->carPassSoundEffect = sound;
    }
    // Adding 0.5 rounds to the nearest frame. A quotient of 24.9999 still gives 25 steps, where
    // plain truncation would lose one.
    void seconds(double s) { step(static_cast<int>(s / frameTime + 0.5)); }
    glm::vec2 at() const { return label->rectTransform()->anchoredPosition(); }

    engine::GameObject* label = nullptr;
    engine::ui::Text* text = nullptr;
    ScorePopUp* popUp = nullptr;
};

TEST_F(ScorePopUpTest, ASecondPassRestartsTheLabelWhichHidesTwoSecondsAfterTheLast) {
    step();
    EXPECT_FALSE(label->activeSelf()); // hidden until a pass
    popUp->receiveScoreCommand(200);
    // The command sets the starting opacity at once; the label's activity and text are checked
    // only after a frame.
    EXPECT_FLOAT_EQ(text->color().a, 0.65f);
    step();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(text->text(), "+200");
    seconds(0.5);
    EXPECT_GT(text->color().a, 0.0f);
    EXPECT_LT(text->color().a, 0.65f);
    seconds(0.55);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f); // faded out within the second
    // Fading and hiding are separate: the text is invisible after about one second, yet the object
    // stays active until two have passed.
    EXPECT_TRUE(label->activeSelf());

    seconds(0.45); // 1.5 s after the first
    popUp->receiveScoreCommand(400);
    EXPECT_FLOAT_EQ(text->color().a, 0.65f);
    step();
    EXPECT_EQ(text->text(), "+400");
    // Now 3.4 s after the first pass. Had the first hiding time still been running, the label
    // would have gone 0.5 s after the second command.
    seconds(1.9);
    EXPECT_TRUE(label->activeSelf());
    seconds(0.15); // 2 s after the second, 3.5 s after the first
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(popUp->IsVisible());
}

TEST_F(ScorePopUpTest, TheLabelStartsAndEndsWithinItsRanges) {
    step();
    std::set<std::pair<int, int>> starts, ends;
    // A whole number of canvas units within [xMin, xMax] x [yMin, yMax].
    auto expectWithin = [](glm::vec2 p, float xMin, float xMax, float yMin, float yMax) {
        // A place equal to its rounded self has no fraction, so the conversion to int below loses
        // nothing.
        EXPECT_EQ(p, glm::round(p));
        EXPECT_GE(p.x, xMin);
        EXPECT_LE(p.x, xMax);
        EXPECT_GE(p.y, yMin);
        EXPECT_LE(p.y, yMax);
        return std::pair<int, int>{int(p.x), int(p.y)};
    };
    for (int i = 0; i < 120; ++i) {
        popUp->receiveScoreCommand(200);
        starts.insert(expectWithin(at(), -50, 49, -30, 29));
        // Just over one second, by which time the label must have reached its end place; an
        // earlier reading could catch it on the way.
        seconds(1.02);
        ends.insert(expectWithin(at(), -10, 49, -50, 99));
    }
    // Starts can fall on 100 x 60 places and ends on 60 x 150, so more than 60 different ones in
    // 120 rounds is a loose bound that still rules out a fixed place.
    EXPECT_GT(starts.size(), 60u);
    EXPECT_GT(ends.size(), 60u);
}

TEST_F(ScorePopUpTest, ASecondPopUpIsDestroyedAndTheFirstKeepsServing) {
    engine::GameObject* other = engine::GameObject::createUi("AnotherPopUp");
    // The handle turns false once its object is destroyed. That happens inside the addComponent
    // call below, after which the raw pointer must not be used.
    const engine::Handle<engine::GameObject> handle = other;
    other->addComponent<ScorePopUp>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(ScorePopUp::instance.get(), popUp);
}

TEST_F(ScorePopUpTest, ALabelInTheSceneShowsItsValueFacesTheCameraAndIsGoneAfterFourSeconds) {
    engine::GameObject* camera = engine::GameObject::create("MainCamera");
    camera->setTag("MainCamera");
    camera->transform()->setEulerAngles({0, 90, 0}); // looking along +x
    camera->addComponent<engine::render::Camera>();
    auto makeLabel = [] {
        engine::GameObject* g = engine::GameObject::create("ScoreLabel3D");
        // The size of 13 is the base for the second argument of initializeText: 13 + 4 gives the
        // 17 checked below.
        g->addComponent<engine::render::TextMesh>()->fontSize = 13;
        return g->addComponent<ScoreText>();
    };
    // Held as a handle because creating the next label destroys this object, and a plain pointer
    // could not be tested afterwards.
    engine::Handle<engine::GameObject> first = makeLabel()->gameObject();
    ScoreText* label3d = makeLabel(); // the newest replaces the older one at once
    EXPECT_FALSE(first);
    EXPECT_EQ(ScoreText::textMeshInstance(), label3d);

    label3d->initializeText(350, 4);
    auto* mesh = label3d->gameObject()->getComponent<engine::render::TextMesh>();
    EXPECT_EQ(mesh->text(), "+ 350");
    EXPECT_EQ(label3d->Text(), "+ 350");
    EXPECT_EQ(mesh->fontSize, 17);
    EXPECT_EQ(label3d->gameObject()->name(),
              "TextMeshScore_" + std::to_string(label3d->gameObject()->slot()));
    // The label looks the same way as the camera, along +x, and not back at it; the tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR(glm::length(label3d->transform()->forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    const engine::Handle<engine::GameObject> object = label3d->gameObject();
    // The two waits enclose the four seconds: present at 3.9 s and gone at 4.1 s. The static
    // reference has to be cleared with the object.
    seconds(3.9);
    EXPECT_TRUE(object);
    seconds(0.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(ScoreText::textMeshInstance(), nullptr);

    ScoreText* decimal = makeLabel();
    // Whole values appear without decimals, as 350 did above, while a fraction is kept.
    decimal->initializeText(2.5f, 0);
    EXPECT_EQ(decimal->Text(), "+ 2.5");
}

} // namespace
