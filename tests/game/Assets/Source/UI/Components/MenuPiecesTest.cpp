// The menus' small pieces: the timed transition, the veil that lifts as a screen opens, the cash
// display that takes the cash mirror back, and the pop-up that slides to its place.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/UI/Components/CashPanel.h"
#include "game/Assets/Source/UI/Components/FadeInScreen.h"
#include "game/Assets/Source/UI/Components/PopUpDropper.h"
#include "game/Assets/Source/UI/Components/TransitionHelper.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>
#include <vector>

namespace data_test {
namespace {

using namespace Assets::Source::UI::Components;

// Gives each test a data fixture plus a bare component, since a routine needs a component to run
// on.
class MenuPiecesTest : public DataTest {
  protected:
    // A component to run routines on.
    class Host : public engine::Component {
        LW_COMPONENT(Host)
    };
    Host* host() { return engine::GameObject::create("Host")->addComponent<Host>(); }
};

TEST_F(MenuPiecesTest, ATransitionReportsItsProgressEachFrameThenOneAndItsEnd) {
    std::vector<float> progress;
    int ends = 0;
    // No time at all: one call with 1, then the end.
    host()->startRoutine(TransitionHelper::Transition(
        0.0f, [&](float t) { progress.push_back(t); }, [&] { ++ends; }));
    // No frame has been stepped yet, so a transition of zero length has to finish inside the call
    // that starts it.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(ends, 1);

    progress.clear();
    step(); // the clock starts from a frame boundary
    host()->startRoutine(TransitionHelper::Transition(
        0.1f, [&](float t) { progress.push_back(t); }, [&] { ++ends; }));
    step(10);
    // At 60 frames a second 0.1 s takes about six frames, and ten are stepped. The assertion also
    // guards front() and back(), which need a vector that is not empty.
    ASSERT_GE(progress.size(), 6u);
    EXPECT_EQ(progress.front(), 0.0f);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]) << "it only goes forward";
    EXPECT_EQ(progress.back(), 1.0f);
    // Both transitions share the counter: one end from the zero-length run and one from this.
    EXPECT_EQ(ends, 2) << "the end once";
    // Without an end to call, it just finishes.
    host()->startRoutine(TransitionHelper::Transition(0.0f, [](float) {}));
}

TEST_F(MenuPiecesTest, TheVeilKeepsItsColourForASecondThenFadesAndGoes) {
    engine::GameObject* veil = nullptr;
    engine::ui::Image* image = nullptr;
    FadeInScreen* fade = nullptr;
    {
        engine::Runtime::Batch wired(runtime); // set up as a scene would, before its hooks run
        veil = engine::GameObject::createUi("Veil");
        image =
            veil->addComponent<engine::ui::Image>(engine::ui::Sprite{""}, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
        fade = veil->addComponent<FadeInScreen>();
        fade->imageToFade = image;
    }
    // The handle turns false when the object is destroyed, whereas `image` and `fade` are raw
    // pointers that must not be used after that.
    engine::Handle<engine::GameObject> alive(veil);
    // 55 frames at 60 a second is just short of the full second during which the colour must not
    // change.
    step(55); // 0.92 s
    EXPECT_EQ(image->color(), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FALSE(fade->readyToRelease());
    step(20); // 1.25 s: half way down
    // Stops the test if the veil is already gone, because the checks after it read through the raw
    // image pointer.
    ASSERT_TRUE(alive);
    EXPECT_GT(image->alpha(), 0.3f);
    EXPECT_LT(image->alpha(), 0.8f);
    EXPECT_EQ(glm::vec3(image->color()), glm::vec3(0.1f, 0.2f, 0.3f)) << "only the alpha moves";
    step(20); // 1.58 s
    EXPECT_FALSE(alive) << "gone once transparent";

    // Made outside a batch, so its hooks run at once, with no image set; the error is expected
    // without stepping a frame.
    engine::GameObject::createUi("Bare")->addComponent<FadeInScreen>();
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Image to fade is null"), 1u);
}

TEST_F(MenuPiecesTest, TheCashShowsAPositiveMirrorWithinFiveFramesAndWritesOnlyOnChange) {
    startDataMaster();
    containers().profile.userCash = 500;
    // The mirror and the profile differ on purpose: 3000 must replace 500 in the profile as well
    // as in the text.
    engine::Prefs::setInt("UserEarningPreff", 3000);
    engine::ui::Text* text = nullptr;
    {
        engine::Runtime::Batch wired(runtime);
        engine::GameObject* panel = engine::GameObject::createUi("CashPanel");
        text =
            engine::ui::createUi(panel, "Cash", {0, 0}, {0, 0}, {100, 40})->addComponent<engine::ui::Text>();
        panel->addComponent<CashPanel>()->cashText = text;
    }
    step(5);
    EXPECT_EQ(text->text(), "3000");
    EXPECT_EQ(containers().profile.userCash, 3000);
    // Counts assignments to the text, not changes of its content, so rewriting the same "3000"
    // during the next 20 frames would fail.
    const auto writes = text->textWrites();
    step(20);
    EXPECT_EQ(text->textWrites(), writes);
    // A mirror of 0 or less leaves the profile's cash as it is.
    engine::Prefs::setInt("UserEarningPreff", 0);
    // With the mirror at 0, the text must follow the profile: 1200 appears and is not overwritten
    // by 0.
    containers().profile.userCash = 1200;
    step(5);
    EXPECT_EQ(text->text(), "1200");

    engine::GameObject::createUi("Bare")->addComponent<CashPanel>();
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Cash text element is null"), 1u);
}

TEST_F(MenuPiecesTest, APopUpSlidesToItsPlaceAndItsCloseRemovesIt) {
    engine::GameObject *root = nullptr, *moving = nullptr, *place = nullptr;
    PopUpDropper* dropper = nullptr;
    {
        // The dropper's references are set after it is added, so the batch has to delay its start;
        // without it, the null check tested at the end would fire here.
        engine::Runtime::Batch wired(runtime);
        root = engine::GameObject::createUi("PopUp");
        // The panel starts 400 units from its place along the vertical axis, with the same anchor,
        // so the distance between the two is the way left to go.
        moving = engine::ui::createUi(root, "Panel", {0.5f, 0.5f}, {0, -400}, {300, 200});
        place = engine::ui::createUi(root, "Place", {0.5f, 0.5f}, {0, 0}, {10, 10});
        dropper = moving->addComponent<PopUpDropper>();
        dropper->rootPopUpPanel = root;
        dropper->toLocater = place->transform();
        dropper->thisTransform = moving->transform();
        dropper->snapSpeed = 0.2f;
    }
    engine::Handle<engine::GameObject> alive(root);
    const float start = glm::distance(moving->transform()->position(), place->transform()->position());
    // Ten frames show that it has begun to move closer; after 110 more, two seconds in all, it
    // must be within one unit.
    step(10);
    const float between = glm::distance(moving->transform()->position(), place->transform()->position());
    step(110);
    const float end = glm::distance(moving->transform()->position(), place->transform()->position());
    EXPECT_LT(between, start);
    EXPECT_LT(end, 1.0f) << "it settles at its place";
    // Called on the child, yet it removes the whole pop-up from the root down. `dropper`, `moving`
    // and `place` must not be used once the step has run.
    dropper->destroyPopUp();
    step();
    EXPECT_FALSE(alive);

    engine::GameObject::createUi("Bare")->addComponent<PopUpDropper>();
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Some references are null"), 1u);
}

} // namespace
} // namespace data_test
