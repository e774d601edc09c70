// The language dialog: a language button makes its language current and is marked (grown), the
// one marked before shrinks back; a language the texts lack opens the not-supported dialog and
// changes nothing; OK keeps the marked button's name and closes; opening again marks that button.
#include "game/Global/ChangeLanguage.h"

#include "support/TestRuntime.h"

#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

namespace {

// Drives the language dialog with clicks on a small canvas that is built anew for each test. SetUp
// wires one ChangeLanguage to three language buttons and an OK button; the tests open the dialog
// with setActive, let the runtime step, then click objects by name. The outcome is read from the
// Localization service for the current language, from the buttons' scale for the mark, and from
// Prefs for the name OK keeps. The texts below know English and German only, which makes the third
// button, Klingon, the unsupported case.
constexpr const char* kTexts =
    R"({"languages": [{"name": "English", "code": "en"}, {"name": "German", "code": "de"}],
  "terms": {"OK": {"en": "OK", "de": "OK"}}})";

class ChangeLanguageTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // A name left under LAST_LANGUAGE_KEY would mark a button at the first opening, while the
        // OK test starts from nothing marked.
        engine::Prefs::deleteAll();
        ASSERT_TRUE(runtime.service<engine::localization::Localization>().loadText(kTexts, "test texts"));
        engine::Runtime::Batch wired(runtime);
        canvas = engine::GameObject::createUi("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        dialog = engine::ui::createStretched(canvas, "LanguageWindow");
        // Closed before ChangeLanguage is added, so the first opening is the setActive(true) in
        // each test.
        dialog->setActive(false);
        notSupported = engine::ui::createUi(canvas, "NotSupported", {0.5f, 0.5f}, {0, 0}, {10, 10});
        notSupported->setActive(false);
        change = dialog->addComponent<ChangeLanguage>();
        change->languageNotSupportDialog = notSupported;
        float x = 100;
        for (const char* language : {"English", "German", "Klingon"}) {
            // The x positions 100, 250 and 400 with a width of 120 leave 30 between neighbours,
            // and OK at 600 is clear of them, so a click reaches one button only.
            engine::GameObject* g = engine::ui::createUi(dialog, language, {0, 0}, {x, 100}, {120, 60});
            x += 150;
            g->addComponent<engine::ui::Image>();
            // The object's name and the argument given to Buttons are the same word, so marked()
            // and the stored name can both be checked against it.
            g->addComponent<engine::ui::Button>()->onClick.addListener<&ChangeLanguage::Buttons>(
                change, std::string(language));
        }
        auto* ok = engine::ui::createUi(dialog, "OK", {0, 0}, {600, 100}, {120, 60});
        ok->addComponent<engine::ui::Image>();
        ok->addComponent<engine::ui::Button>()->onClick.addListener<&ChangeLanguage::OKButton>(change);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        engine::Prefs::deleteAll();
    }
    static bool click(const char* name) { return engine::ui::EventSystem::current().click(name); }
    static float scaleOf(const char* name) { return engine::findObject(name)->transform()->localScale().x; }
    std::string language() { return runtime.service<engine::localization::Localization>().currentLanguage(); }

    engine::GameObject *canvas = nullptr, *dialog = nullptr, *notSupported = nullptr;
    ChangeLanguage* change = nullptr;
};

TEST_F(ChangeLanguageTest, AButtonMakesItsLanguageCurrentAndIsMarkedUntilAnother) {
    dialog->setActive(true);
    step();
    ASSERT_TRUE(click("German"));
    // The mark grows over several steps; twenty are enough for the scale to settle at 1.3 before
    // it is compared.
    step(20);
    EXPECT_EQ(language(), "German");
    EXPECT_EQ(change->marked(), engine::findObject("German"));
    EXPECT_NEAR(scaleOf("German"), 1.3f, 1e-4f);
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Language Name\tGerman"));
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Has Language=\tTrue"));
    ASSERT_TRUE(click("English"));
    step(20);
    EXPECT_EQ(language(), "English");
    EXPECT_NEAR(scaleOf("German"), 1.0f, 1e-4f);
    EXPECT_NEAR(scaleOf("English"), 1.3f, 1e-4f);
    // One the texts lack: the dialog says so and the language stays.
    ASSERT_TRUE(click("Klingon"));
    step();
    EXPECT_TRUE(notSupported->activeSelf());
    EXPECT_EQ(language(), "English");
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Has Language=\tFalse"));
}

TEST_F(ChangeLanguageTest, OkKeepsTheMarkedButtonAndTheNextOpeningMarksItAgain) {
    dialog->setActive(true);
    step();
    ASSERT_TRUE(click("OK"));
    EXPECT_FALSE(engine::Prefs::hasKey(ChangeLanguage::LAST_LANGUAGE_KEY)) << "nothing marked, nothing kept";
    EXPECT_FALSE(dialog->activeSelf());
    dialog->setActive(true);
    step();
    ASSERT_TRUE(click("German"));
    // No step lies between the two clicks: the name is kept even though the mark has had no time
    // to grow.
    ASSERT_TRUE(click("OK"));
    EXPECT_EQ(engine::Prefs::getString(ChangeLanguage::LAST_LANGUAGE_KEY), "German");
    EXPECT_FALSE(dialog->activeSelf());
    // Put back to 1 while the dialog is closed, so a scale of 1.3 later can only come from the new
    // opening.
    engine::findObject("Canvas")->transform()->find("LanguageWindow/German")->setLocalScale(glm::vec3(1.0f));
    dialog->setActive(true);
    step(20);
    EXPECT_EQ(change->marked(), engine::findObject("German"));
    EXPECT_NEAR(scaleOf("German"), 1.3f, 1e-4f);
    // A stored name that is no button here marks nothing.
    dialog->setActive(false);
    engine::Prefs::setString(ChangeLanguage::LAST_LANGUAGE_KEY, "Elvish");
    engine::findObject("Canvas")->transform()->find("LanguageWindow/German")->setLocalScale(glm::vec3(1.0f));
    dialog->setActive(true);
    step(20);
    EXPECT_NEAR(scaleOf("German"), 1.0f, 1e-4f);
}

} // namespace
