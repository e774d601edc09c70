/*
 * These tests drive a rating dialog through its start, star, rate and decline calls and check when
 * it shows itself. Whether it opens depends on the start number and on a flag in the preference
 * store, so one window's answer silences a window created later. The fixture builds a fresh window
 * on top of the test runtime, whose captured log is also checked.
 */
#include "support/TestRuntime.h"

#include "engine/packages/rating/RatingDialog.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

using engine::Prefs;
using engine::rating::RatingDialog;

namespace {

class Rating : public testing_support::RuntimeTest {
  protected:
    RatingDialog* dialog = engine::GameObject::create("RatingWindow")->addComponent<RatingDialog>();
};

TEST_F(Rating, OpensFromTheThresholdOnUntilThePlayerAnswers) {
    ASSERT_EQ(dialog->reminderThreshold, 3);
    for (int start = 1; start <= 2; ++start) {
        dialog->start(start);
        EXPECT_FALSE(dialog->shown()) << "start " << start;
    }
    for (int start = 3; start <= 5; ++start) {
        // A nonzero rating is put in first, so that the zero expected below can only come from
        // start() resetting it.
        dialog->setStars(4);
        dialog->start(start);
        EXPECT_TRUE(dialog->shown()) << "start " << start;
        EXPECT_EQ(dialog->stars(), 0) << "the star rating is reset";
    }
}

TEST_F(Rating, RemembersARatingOrADeclineInThePreferenceStore) {
    struct Case {
        bool rates; // else declines
        const char* key;
    };
    for (const Case& c : {Case{true, RatingDialog::kRatedKey}, Case{false, RatingDialog::kDeclinedKey}}) {
        // The first pass leaves its rated flag behind, which would keep the dialog hidden in the
        // decline pass.
        Prefs::deleteAll();
        dialog->start(3);
        ASSERT_TRUE(dialog->shown());
        dialog->setStars(5);
        if (c.rates)
            dialog->rate();
        else
            dialog->decline();
        EXPECT_FALSE(dialog->shown()) << c.key;
        EXPECT_EQ(Prefs::getInt(c.key), RatingDialog::kFlagSet);
        // A later launch: a new window, the same store.
        auto* next = engine::GameObject::create("RatingWindow")->addComponent<RatingDialog>();
        for (int start : {4, 10, 100}) {
            next->start(start);
            EXPECT_FALSE(next->shown()) << c.key << " start " << start;
        }
        engine::destroyImmediate(next->gameObject());
    }
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Rating dialog: rated with 5 stars"));
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Rating dialog: start 4, hidden (the player has rated)"));
}

TEST_F(Rating, StarsStayBetweenNoneAndFive) {
    // The first pair gives the list its element type, which the bare braces after it rely on.
    for (auto [given, kept] : {std::pair{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {9, 5}}) {
        dialog->setStars(given);
        EXPECT_EQ(dialog->stars(), kept) << given;
    }
}

} // namespace
