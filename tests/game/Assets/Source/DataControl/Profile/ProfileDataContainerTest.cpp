// Cash, its preference mirror and the best scores of the player profile.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/platform/Prefs.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace data_test {
namespace {

using Assets::Source::DataControl::Profile::ProfileDataContainer;

// Drives the profile container straight through its public fields and setters and compares the
// results, with no game screen involved. Cash lives in two places, the container's own field and
// an integer preference, and the tests pin down where the two may drift apart. The table-driven
// tests write a known state first, make one change and then read both sides. Best scores are kept
// per road kind, so each score check also looks at the kind that must stay untouched.
constexpr const char* MIRROR = "UserEarningPreff";
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

class ProfileTest : public DataTest {
  protected:
    ProfileDataContainer& profile() { return containers().profile; }
};

TEST_F(ProfileTest, AFreshInstallationShows500AndHasNoMirrorUntilCashChanges) {
    launch([&] {
        EXPECT_EQ(profile().getUserCash(), 500);
        EXPECT_FALSE(engine::Prefs::hasKey(MIRROR));
    });
    // The key must still be absent after the launch has returned, so showing the starting cash may
    // not create it as a side effect.
    EXPECT_FALSE(engine::Prefs::hasKey(MIRROR));
}

struct CashCase {
    const char* name;
    int32_t cash;
    std::optional<int32_t> mirror; // absent: no key yet
    bool add;                      // addUserCash, else subtractCash
    // Narrowed to uint16_t when subtracting, so a subtract case must stay within 0 to 65535; a
    // larger number would wrap before it reaches the container.
    int32_t amount;
    int32_t expectedCash;
    // May be negative: cash stops at 0 but the mirror does not. With 300 in both, spending 500
    // leaves cash 0 and mirror -200.
    int32_t expectedMirror;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const CashCase& c, std::ostream* os) {
    *os << c.name;
}

class CashTest : public ProfileTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashTest, ChangesTheCashAndItsMirror) {
    const CashCase& c = GetParam();
    // Written directly, past addUserCash and subtractCash, so the mirror is not touched and can be
    // set apart from the cash on the next line.
    profile().userCash = c.cash;
    // Without a value the key stays missing and the change counts from 0: adding 1000 to a cash of
    // 200 gives cash 1200 but mirror 1000.
    if (c.mirror) engine::Prefs::setInt(MIRROR, *c.mirror);

    if (c.add)
        profile().addUserCash(c.amount);
    else
        profile().subtractCash(static_cast<uint16_t>(c.amount));

    EXPECT_EQ(profile().getUserCash(), c.expectedCash);
    // An ASSERT, so a missing key ends the test here instead of being read as a number below.
    ASSERT_TRUE(engine::Prefs::hasKey(MIRROR));
    EXPECT_EQ(engine::Prefs::getInt(MIRROR), c.expectedMirror);
}

INSTANTIATE_TEST_SUITE_P(Profile, CashTest,
                         ::testing::Values(
                             // The display keeps showing 0: the mirror is not positive.
                             CashCase{"BuyingAll500OnAFreshInstall", 500, std::nullopt, false, 500, 0, -500},
                             CashCase{"RaceRewardWithTheMirrorInStep", 200, 200, true, 1000, 1200, 1200},
                             // The game-over screen then writes the full cash into the mirror.
                             CashCase{"RaceRewardBeforeAnyMirror", 200, std::nullopt, true, 1000, 1200, 1000},
                             CashCase{"SpendingMoreThanTheCashStopsAtZero", 300, 300, false, 500, 0, -200},
                             CashCase{"LargestPrice", 70000, 70000, false, 65535, 4465, 4465},
                             CashCase{"RewardsStopAtTheTopOfTheRange", INT_MAX32 - 10, INT_MAX32 - 10, true,
                                      100, INT_MAX32, INT_MAX32}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ScoreCase {
    const char* name;
    int32_t stored;
    int32_t score;
    int32_t expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class BestScoreTest : public ProfileTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(BestScoreTest, KeepsOnlyABetterScoreOfTheSameRoadKind) {
    const ScoreCase& c = GetParam();
    profile().highestScoreOneWay = c.stored;
    profile().highestScoreTwoWays = c.stored;

    profile().setHighestScoreOneWay(c.score);
    EXPECT_EQ(profile().highestScoreOneWay, c.expected);
    EXPECT_EQ(profile().highestScoreTwoWays, c.stored);

    // The first half may have raised this score, as 1500 to 1501 in the case Higher; without
    // putting it back the last check would fail.
    profile().highestScoreOneWay = c.stored;
    profile().setHighestScoreTwoWays(c.score);
    EXPECT_EQ(profile().highestScoreTwoWays, c.expected);
    EXPECT_EQ(profile().highestScoreOneWay, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Profile, BestScoreTest,
                         ::testing::Values(ScoreCase{"Higher", 1500, 1501, 1501},
                                           ScoreCase{"Equal", 1500, 1500, 1500},
                                           ScoreCase{"Lower", 1500, 20, 1500},
                                           ScoreCase{"FirstScore", 0, 35, 35}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProfileTest, ResetRestoresTheStartValuesAndLeavesTheMirrorAlone) {
    // All values differ from the start values, so each check after the reset proves a write, while
    // 3000 in the mirror proves that none happened there.
    profile().userCash = 42;
    profile().highestScoreOneWay = 10;
    profile().highestScoreTwoWays = 20;
    engine::Prefs::setInt(MIRROR, 3000);

    profile().resetContainer();

    EXPECT_EQ(profile().userCash, 500);
    EXPECT_EQ(profile().highestScoreOneWay, 0);
    EXPECT_EQ(profile().highestScoreTwoWays, 0);
    EXPECT_EQ(engine::Prefs::getInt(MIRROR), 3000);
}

} // namespace
} // namespace data_test
