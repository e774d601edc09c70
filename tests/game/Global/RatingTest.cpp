/*
 * Follows the rating prompt from the count of starts to the opened store page. Each simulated
 * scene start raises a counter kept in the preferences, and the manager shows the window once the
 * count reaches the threshold. Pressing the rate button stores a flag, closes the window and
 * passes the page's address to a URL opener that the fixture replaces. If the page cannot be
 * opened, a notice appears on the screen for a set time.
 */
#include "support/TestRuntime.h"

#include "game/Global/RateUsDialog.h"
#include "game/Global/RatingManager.h"
#include "game/Laneweaver/LinkNotice.h"

#include "engine/packages/rating/RatingDialog.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::LogLevel;
using engine::Prefs;
using engine::rating::RatingDialog;

namespace {

// Preferences outlive a single test, so they are cleared both before and after; a leftover count
// would change when the window opens.
class Rating : public testing_support::RuntimeTest {
  protected:
    Rating() {
        Prefs::deleteAll();
        // The opener records each address and answers with the current value of opens, so a test
        // can make opening fail halfway through. It holds a pointer to the fixture and must
        // therefore be taken away in the destructor.
        engine::Application::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }
    ~Rating() override {
        engine::Application::setUrlOpener(nullptr);
        Prefs::deleteAll();
    }

    // A scene start with the window and its manager, as the menu has them.
    RatingDialog* startScene() {
        GameObject* window = GameObject::create("RatingDialog");
        auto* dialog = window->addComponent<RatingDialog>();
        // The window is hidden before the first step, so if it is seen afterwards, it was the
        // manager that showed it.
        window->setActive(false);
        rateUs = window->addComponent<RateUsDialog>();
        rateUs->appPageFormat = "https://store.test/details?id={0}";
        GameObject::create("RatingManager")->addComponent<RatingManager>()->ratingWindow = dialog;
        step();
        return dialog;
    }

    std::vector<std::string> opened;
    bool opens = true;
    RateUsDialog* rateUs = nullptr;
};

// The count carries over between the three scene starts because it is in the preferences. Start 1
// is below the threshold, start 3 is not.
TEST_F(Rating, EveryStartCountsAndTheWindowOpensFromTheThreshold) {
    RatingDialog* first = startScene();
    EXPECT_EQ(Prefs::getInt(RatingManager::OPEN_COUNTER_KEY), 1);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Rating dialog: start 1, hidden (below the reminder threshold)"));
    EXPECT_FALSE(first->shown());
    startScene();
    RatingDialog* third = startScene();
    EXPECT_EQ(Prefs::getInt(RatingManager::OPEN_COUNTER_KEY), 3);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Rating dialog: start 3, shown"));
    EXPECT_TRUE(third->shown());
}

TEST_F(Rating, WithoutAWindowTheCountStillGrowsAndTheGapIsNamed) {
    GameObject::create("RatingManager")->addComponent<RatingManager>();
    step();
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Rating window is null"));
    EXPECT_EQ(Prefs::getInt(RatingManager::OPEN_COUNTER_KEY), 1);
}

TEST_F(Rating, RateUsRemembersOpensThisGamesPageAndCloses) {
    // A stored 9 becomes 10 at the scene start, well past the third start at which the window
    // already shows.
    Prefs::setInt(RatingManager::OPEN_COUNTER_KEY, 9);
    RatingDialog* dialog = startScene();
    ASSERT_TRUE(dialog->shown());
    rateUs->RateUs();
    EXPECT_EQ(Prefs::getInt(RateUsDialog::RATE_US_KEY), RateUsDialog::FLAG_SET);
    EXPECT_FALSE(dialog->shown());
    EXPECT_THAT(opened,
                testing::ElementsAre("https://store.test/details?id=" + engine::Application::identifier()));
}

TEST_F(Rating, APageThatCannotOpenSaysSoOnTheScreenForAWhile) {
    GameObject* holder = GameObject::create("LinkNotice");
    auto* notice = holder->addComponent<Laneweaver::LinkNotice>();
    GameObject* box = GameObject::create("Box");
    // The notice component is on the holder and switches the box below it, so it stays active to
    // count the time down while the box is hidden.
    box->transform()->setParent(holder->transform());
    notice->box = box;
    notice->message = box->addComponent<engine::ui::Text>();
    Prefs::setInt(RatingManager::OPEN_COUNTER_KEY, 9);
    startScene();
    EXPECT_FALSE(box->activeSelf());

    opens = false;
    rateUs->RateUs();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_NE(notice->message->text().find(rateUs->appPage()), std::string::npos);
    // The flag is set even though the page did not open, so a failed opening still counts as
    // having rated.
    EXPECT_EQ(Prefs::getInt(RateUsDialog::RATE_US_KEY), RateUsDialog::FLAG_SET);
    // The time is turned into frames at 60 a second. If it were 4 seconds, that would be 240
    // frames: the box must still show after 238 and be gone after 241, which leaves room for
    // rounding at the edge.
    const int frames = static_cast<int>(Laneweaver::LinkNotice::SHOW_SECONDS * 60);
    step(frames - 2);
    EXPECT_TRUE(box->activeSelf());
    step(3);
    EXPECT_FALSE(box->activeSelf());

    // An address that is refused says so too; one that opens says nothing.
    rateUs->appPageFormat = "ftp://store.test/{0}";
    rateUs->RateUs();
    EXPECT_TRUE(box->activeSelf());
    // The notice must run out first, or the final check would see the one left from the refused
    // address.
    step(frames + 1);
    opens = true;
    rateUs->appPageFormat = "https://store.test/{0}";
    rateUs->RateUs();
    EXPECT_FALSE(box->activeSelf());
}

} // namespace
