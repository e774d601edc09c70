// Cash, its preference mirror and the best scores of the player profile.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/platform/Prefs.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/KestrowUtility/DataSerializer.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace data_test {
namespace {

using Assets::Source::DataControl::Components::ProfileDataObject;
using Assets::Source::DataControl::Profile::ProfileDataContainer;

// The key has to match the one the container uses, letter for letter; otherwise the tests would
// look at a preference that nothing writes.
constexpr const char* MIRROR = "UserEarningPreff";
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

class ProfileTest : public DataTest {
  protected:
    ProfileDataContainer& profile() { return containers().profile; }
};

// Checked during the run and again after it: neither the load nor the save at the end may create
// the key.
TEST_F(ProfileTest, AFreshInstallationShows500AndHasNoMirrorUntilCashChanges) {
    launch([&] {
        EXPECT_EQ(profile().getUserCash(), 500);
        EXPECT_FALSE(engine::Prefs::hasKey(MIRROR));
    });
    EXPECT_FALSE(engine::Prefs::hasKey(MIRROR));
}

struct CashCase {
    const char* name;
    int32_t cash;
    std::optional<int32_t> mirror; // absent: no key yet
    bool add;                      // addUserCash, else subtractCash
    // Passed to subtractCash as a uint16_t, so an amount to subtract has to lie in 0 to 65535; a
    // larger one would wrap.
    int32_t amount;
    int32_t expectedCash;
    int32_t expectedMirror;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CashCase& c, std::ostream* os) {
    *os << c.name;
}

class CashTest : public ProfileTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashTest, ChangesTheCashAndItsMirror) {
    const CashCase& c = GetParam();
    // Sets the field directly, so the cash can start out of step with the mirror.
    profile().userCash = c.cash;
    if (c.mirror) engine::Prefs::setInt(MIRROR, *c.mirror);

    if (c.add)
        profile().addUserCash(c.amount);
    else
        profile().subtractCash(static_cast<uint16_t>(c.amount));

    EXPECT_EQ(profile().getUserCash(), c.expectedCash);
    // Both calls must create the key, even when there was none before.
    ASSERT_TRUE(engine::Prefs::hasKey(MIRROR));
    EXPECT_EQ(engine::Prefs::getInt(MIRROR), c.expectedMirror);
}

// A missing mirror counts as 0, and only the cash stops at 0. Spending 500 of 500 with no mirror
// gives cash 0 and mirror 0 - 500 = -500; spending 500 of 300 gives cash 0 and mirror -200. The
// largest price leaves 70000 - 65535 = 4465. At the top, adding 100 with only 10 to spare would
// overflow, so both values stop at the maximum.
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

// Both records start from the same value, so a setter that changes the wrong one, or both, is
// noticed.
TEST_P(BestScoreTest, KeepsOnlyABetterScoreOfTheSameRoadKind) {
    const ScoreCase& c = GetParam();
    profile().highestScoreOneWay = c.stored;
    profile().highestScoreTwoWays = c.stored;

    profile().setHighestScoreOneWay(c.score);
    EXPECT_EQ(profile().highestScoreOneWay, c.expected);
    EXPECT_EQ(profile().highestScoreTwoWays, c.stored);

    // The first setter may have raised this record, as from 1500 to 1501; it is put back so that
    // the last check sees only what the second setter does.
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

struct DisagreeCase {
    const char* name;
    std::optional<int32_t> file;   // the profile file's cash; absent: the file is lost
    std::optional<int32_t> mirror; // absent: no key
    int32_t expectedCash;
    std::optional<int32_t> expectedMirror;
};

void PrintTo(const DisagreeCase& c, std::ostream* os) {
    *os << c.name;
}

class StartTest : public ProfileTest, public ::testing::WithParamInterface<DisagreeCase> {};

TEST_P(StartTest, TheFileWinsOverADisagreeingMirrorAndAPositiveMirrorStandsInForALostFile) {
    const DisagreeCase& c = GetParam();
    // This launch creates the files. The file and the mirror are then put into the state of the
    // case, which the second launch has to sort out.
    launch();
    // The scores 7 and 8 only fill the object; the case is about the cash.
    if (c.file)
        ASSERT_TRUE(KestrowUtility::DataSerializer::WriteToBinaryFile(ProfileDataContainer::filePath(),
                                                                      ProfileDataObject(*c.file, 7, 8))
                        .ok());
    else
        std::filesystem::remove(ProfileDataContainer::filePath());
    // Set after the first launch, so that launch cannot change it.
    if (c.mirror) engine::Prefs::setInt(MIRROR, *c.mirror);
    log.clear();

    launch([&] { EXPECT_EQ(profile().getUserCash(), c.expectedCash); });

    // A missing key must also stay missing: with 4000 in the file and no mirror, the start does
    // not make one.
    EXPECT_EQ(engine::Prefs::hasKey(MIRROR), c.expectedMirror.has_value());
    if (c.expectedMirror) {
        EXPECT_EQ(engine::Prefs::getInt(MIRROR), *c.expectedMirror);
    }
    // It takes two values to disagree, so a lost file or a missing key must not log that the file
    // wins.
    const bool disagreed = c.file && c.mirror && *c.file != *c.mirror;
    EXPECT_EQ(log.countContaining(engine::LogLevel::INFO, "the file wins"), disagreed ? 1u : 0u);
    // What the start settled on is what the next save wrote.
    const auto saved = KestrowUtility::DataSerializer::ReadFromBinaryFile<ProfileDataObject>(
        ProfileDataContainer::filePath());
    // Stops the test here if there is no profile, because the next line dereferences it.
    ASSERT_TRUE(saved.ok() && saved->has_value()) << saved.error();
    EXPECT_EQ((*saved)->cash, c.expectedCash);
}

// With 5000 in the file and 3000 in the mirror, the cash is 5000 and the mirror is raised to
// match; 3000 against 2500 goes the same way. Without a file, a mirror of 3000 becomes the cash,
// but -500 is not positive, so the cash is the start value 500 and the mirror keeps its -500.
INSTANTIATE_TEST_SUITE_P(
    Profile, StartTest,
    ::testing::Values(
        // Killed after the race's pay reached the file, before the mirror: the pay stays.
        DisagreeCase{"FileAheadOfTheMirror", 5000, 3000, 5000, 5000},
        // Killed after a purchase took the cash from the mirror, before both files were saved:
        // the purchase did not happen, and the cash is the file's.
        DisagreeCase{"MirrorAheadOfTheFile", 3000, 2500, 3000, 3000},
        DisagreeCase{"TheyAgree", 4000, 4000, 4000, 4000},
        DisagreeCase{"NoMirrorYet", 4000, std::nullopt, 4000, std::nullopt},
        DisagreeCase{"LostFileAndAPositiveMirror", std::nullopt, 3000, 3000, 3000},
        DisagreeCase{"LostFileAndANegativeMirror", std::nullopt, -500, 500, -500}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProfileTest, ResetRestoresTheStartValuesAndLeavesTheMirrorAlone) {
    profile().userCash = 42;
    profile().highestScoreOneWay = 10;
    profile().highestScoreTwoWays = 20;
    // Differs from both the old cash and the start value, so a reset that wrote either into the
    // mirror would show.
    engine::Prefs::setInt(MIRROR, 3000);

    profile().resetContainer();

    EXPECT_EQ(profile().userCash, 500);
    EXPECT_EQ(profile().highestScoreOneWay, 0);
    EXPECT_EQ(profile().highestScoreTwoWays, 0);
    EXPECT_EQ(engine::Prefs::getInt(MIRROR), 3000);
}

} // namespace
} // namespace data_test
