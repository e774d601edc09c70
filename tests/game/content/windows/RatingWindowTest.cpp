// The rating dialog's window: shown and hidden by the dialog, its stars and buttons call it, and it
// is operated with the keyboard as well as the mouse.
#include "tests/engine/ui/UiFixture.h"

#include "content/windows/RatingWindow.h"

#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Key;
using engine::Prefs;
using engine::rating::RatingDialog;

// Operates the rating window through its dialog, its stars and its two buttons, and checks the
// answer that the dialog keeps. The window is created as a member, before the constructor's body
// sets the localization source and builds a focused scene button. A test calls start() with a
// count, runs a frame so that the window can appear, then clicks or taps and reads the dialog's
// state. The answers are read through static functions of RatingDialog and outlast a closed
// dialog, so a test with several rounds must clear the preferences between them.
class RatingWindowTest : public testing_support::UiTest {
  protected:
    RatingWindowTest() {
        runtime.service<engine::localization::Localization>().setSource(
            std::filesystem::path(__FILE__).parent_path() / "../../../../content/data/localization.json");
        makeCanvas("GameCanvas");
        sceneButton = button(root(), "SceneButton", {0, 0}, {200, 60});
        engine::ui::EventSystem::current().setSelectedGameObject(sceneButton->gameObject());
    }

    GameObject* selected() const { return engine::ui::EventSystem::current().currentSelectedGameObject(); }
    // Pointer position of a widget's centre (pixels from the bottom-left corner).
    glm::vec2 centreOf(const engine::ui::Button* b) {
        // The window has a canvas of its own, so the rectangle is taken through the canvas that
        // owns the button and not through the scene's.
        const auto* owner = engine::ui::Canvas::of(b->gameObject());
        engine::ui::Interface::current().refreshCanvases();
        const auto r = owner->screenRectOf(*b->gameObject()->rectTransform());
        // From y counted downwards to the pointer's y counted upwards; this holds only while the
        // screen is 720 pixels high.
        return {r.center().x, 720.0f - r.center().y};
    }
    // star counts from 0, so starColor(2) is the third star; the colour is that of the text in its
    // Glyph child.
    glm::vec4 starColor(int star) const {
        return parts.stars[std::size_t(star)]
            ->transform()
            ->find("Glyph")
            ->gameObject()
            ->getComponent<engine::ui::Text>()
            ->color();
    }

    // Made before the constructor's body runs, and so before the scene canvas and its button
    // exist.
    content::windows::RatingWindowParts parts = content::windows::createRatingWindow();
    engine::ui::Button* sceneButton = nullptr;
};

TEST_F(RatingWindowTest, AppearsWhenTheDialogSaysSoAndTakesTheFocus) {
    step();
    EXPECT_FALSE(parts.dialog->shown());
    EXPECT_EQ(selected(), sceneButton->gameObject());
    // 2 must leave the window hidden and 3 must open it, which pins the threshold from both sides.
    parts.dialog->start(2);
    step();
    EXPECT_FALSE(parts.dialog->shown()) << "below the reminder threshold";
    parts.dialog->start(3);
    step();
    ASSERT_TRUE(parts.dialog->shown());
    EXPECT_EQ(selected(), parts.stars.back()->gameObject());
    EXPECT_FALSE(parts.rate->interactable()) << "Rate waits for a star";
    EXPECT_EQ(parts.rate->transform()->find("Label")->gameObject()->getComponent<engine::ui::Text>()->text(),
              "Rate");
}

TEST_F(RatingWindowTest, StarsLightUpToTheOneClicked) {
    parts.dialog->start(3);
    step();
    // Index 2 is the third star, hence the 3 expected from stars().
    clickAt(centreOf(parts.stars[2]));
    EXPECT_EQ(parts.dialog->stars(), 3);
    // The dialog knows the new count right after the click; the colours are read after one more
    // frame.
    step();
    for (int i = 0; i < RatingDialog::kMaxStars; ++i) {
        SCOPED_TRACE(i);
        const glm::vec4 c = starColor(i);
        // With three stars chosen, indices 0 to 2 are lit and 3 and 4 stay dim.
        if (i < 3) {
            EXPECT_GT(c.r, 0.9f);
            EXPECT_LT(c.b, 0.5f); // yellow
        } else {
            EXPECT_LT(c.a, 0.5f); // dim
        }
    }
    EXPECT_TRUE(parts.rate->interactable());
}

TEST_F(RatingWindowTest, RateAndNoThanksCallTheDialogAndCloseTheWindow) {
    struct Case {
        const char* how;
        bool rates;
    };
    for (const Case c : {Case{"Rate", true}, Case{"No, thanks", false}}) {
        SCOPED_TRACE(c.how);
        // Without this the first round's answer would still stand in the second, where hasRated()
        // must be false.
        Prefs::deleteAll();
        parts.dialog->start(5);
        step();
        ASSERT_TRUE(parts.dialog->shown());
        // Index 3 gives four stars, the number in the log line below. Rate can be pressed only
        // once a star is chosen; in the second round the chosen star must not turn a refusal into
        // a rating.
        clickAt(centreOf(parts.stars[3]));
        clickAt(centreOf(c.rates ? parts.rate : parts.decline));
        EXPECT_FALSE(parts.dialog->shown());
        EXPECT_EQ(RatingDialog::hasRated(), c.rates);
        EXPECT_EQ(RatingDialog::hasDeclined(), !c.rates);
        EXPECT_EQ(selected(), sceneButton->gameObject()) << "the focus goes back";
    }
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Rating dialog: rated with 4 stars"));
}

TEST_F(RatingWindowTest, KeyboardAndPad) {
    parts.dialog->start(3);
    step();
    tapKey(Key::RETURN); // the fifth star has the focus
    EXPECT_EQ(parts.dialog->stars(), 5);
    // Moves the focus from the row of stars down to the buttons; either one is accepted, as the
    // nearer one depends on the layout.
    tapKey(Key::DOWN);
    step();
    GameObject* below = selected();
    ASSERT_NE(below, nullptr);
    EXPECT_TRUE(below == parts.rate->gameObject() || below == parts.decline->gameObject()) << below->name();
    tapKey(Key::ESCAPE); // Esc or B answers "No, thanks"
    EXPECT_FALSE(parts.dialog->shown());
    // Five stars were chosen before Esc, and still the answer must be stored as declined.
    EXPECT_TRUE(RatingDialog::hasDeclined());
    EXPECT_FALSE(RatingDialog::hasRated());
}

} // namespace

namespace {

// The window sits whole in the middle of the screen at 16:9, 4:3 and 21:9, and its backdrop covers it.
TEST_F(RatingWindowTest, TheWindowIsLaidOutForEveryAspect) {
    parts.dialog->start(3);
    step();
    // This local hides the fixture's root(): here it is the dialog's own object, which carries the
    // window's canvas.
    const GameObject* root = parts.dialog->gameObject();
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        setScreen(size.x, size.y);
        // Without a fresh layout the rectangles could still be those of the previous size.
        engine::ui::Interface::current().refreshCanvases();
        const auto* windowCanvas = root->getComponent<engine::ui::Canvas>();
        const auto panel = windowCanvas->screenRectOf(
            *root->transform()->find("RatingPanel")->gameObject()->rectTransform());
        const auto backdrop =
            windowCanvas->screenRectOf(*root->transform()->find("Backdrop")->gameObject()->rectTransform());
        EXPECT_NEAR(panel.center().x, size.x / 2.0f, 1.0f);
        EXPECT_NEAR(panel.center().y, size.y / 2.0f, 1.0f);
        // A centred panel could still be larger than the screen, so its four edges are checked as
        // well.
        EXPECT_GE(panel.x, 0.0f);
        EXPECT_LE(panel.x + panel.width, float(size.x));
        EXPECT_GE(panel.y, 0.0f);
        EXPECT_LE(panel.y + panel.height, float(size.y));
        EXPECT_NEAR(backdrop.width, float(size.x), 0.5f);
        EXPECT_NEAR(backdrop.height, float(size.y), 0.5f);
    }
}

} // namespace
