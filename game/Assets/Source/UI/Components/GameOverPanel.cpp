/*
 * Shows a finished race's figures, works out the cash they earn and pays it into the profile.
 * initializePanel fills in the statistics and copies the cash ratios; start asks for an
 * advertisement and calls updateGameOverResults, which sets up the career result, computes the
 * rewards, shows them and then saves. The ratios must be in place before the results are computed,
 * and _isRaceFinished keeps the payment to one per initialization.
 */
#include "game/Assets/Source/UI/Components/GameOverPanel.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/LinkNotice.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/References.h"
#include "engine/core/Time.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localize.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace Assets::Source::UI::Components {

namespace {

using DataControl::GameData::GAME_TYPE;
using DataControl::GameData::GameDataContainer;
using DataControl::GamePreferences::GamePrefsContainer;
using DataControl::Profile::ProfileDataContainer;
using Game::Race::RaceMaster;

// A text that the scene doesn't provide is skipped, so the other figures still appear.
void show(const engine::Handle<engine::ui::Text>& text, std::string_view value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

void activate(const engine::Handle<engine::GameObject>& object) {
    if (object) object->setActive(true);
}

// Values outside the 32-bit range stop at its nearest end: 3000000000 becomes 2147483647.
int32_t clampToInt32(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// Pure arithmetic: it changes no profile or panel state, so it can be called without paying
// anything.
RaceRewards computeRewards(const Base::RaceStatistics& stats, const CashRatios& ratios,
                           int32_t missionReward) {
    RaceRewards r;
    // Each part is rounded to whole cash before the sum, so the total agrees with the amounts
    // shown on the separate lines. Two parts of 10.4 count as 10 + 10 = 20, not as 20.8 rounded to
    // 21.
    r.totalDistanceCash = engine::roundToInt(ratios.distance * float(stats.DistanceTraveled));
    r.closeOvertakesCash = engine::roundToInt(ratios.overtakes * float(stats.CloseOvertakes));
    r.keepAboveCash = engine::roundToInt(stats.HighSpeedTime * ratios.keepAbove);
    r.oppositeDirCash = engine::roundToInt(stats.OppositeDirTime * ratios.oppositeDir);
    r.missionReward = missionReward;
    // Summed wide: a sum past the 32-bit range pays the largest amount instead of wrapping.
    const int64_t sum = int64_t(missionReward) + r.totalDistanceCash + r.closeOvertakesCash +
                        r.keepAboveCash + r.oppositeDirCash;
    // The doubling covers the mission reward as well, while the separate amounts stay undoubled.
    // With a distance ratio of 0.5, 1000 travelled gives 500; with a mission reward of 200 and
    // nothing else the sum is 700 and the total 1400. The doubling is done in 64 bits, before the
    // clamp.
    r.totalCashReward = clampToInt32(2 * sum);
    return r;
}

void GameOverPanel::visitReferences(engine::ReferenceVisitor& v) {
    BasePanel::visitReferences(v);
    v(totalScoreText);
    v(totalDistanceText);
    v(closeOvertakesCount);
    v(keepAboveText);
    v(oppositeDirection);
    v(totalDistanceRewardText);
    v(closeOvertakesCountRewardText);
    v(keepAboveRewardText);
    v(oppositeDirectionRewardText);
    v(totalCashRewardText);
    v(missionRewardText);
    v(endLable);
    v(missionRewardLableObj);
    v(missionRewadTextObj);
    v(levelButton);
    v(nextLevelButton);
    v(missionCompleteMark);
    v(missionFailedMark);
    v(retryButton);
}

void GameOverPanel::initializePanel() {
    // Clearing this lets updateGameOverResults run again, and each such run pays, so
    // initialization belongs to a new result and not to a mere redraw.
    _isRaceFinished = false;
    const Base::RaceStatistics stats = Base::readRaceStatistics(RaceMaster::instance.get());
    show(totalScoreText, engine::formatInt(stats.TotalScore));
    show(totalDistanceText, engine::formatInt(stats.DistanceTraveled));
    show(closeOvertakesCount, engine::formatInt(stats.CloseOvertakes));
    show(keepAboveText, engine::formatFloat(stats.HighSpeedTime));
    show(oppositeDirection, engine::formatFloat(stats.OppositeDirTime));
    // Without the preferences container _ratios keeps the values it already holds.
    if (const GamePrefsContainer* prefs = GamePrefsContainer::instance) {
        _ratios.distance = prefs->distanceCashRatio;
        _ratios.overtakes = prefs->overtakeCashRatio;
        _ratios.keepAbove = prefs->keepAboveCashRatio;
        _ratios.oppositeDir = prefs->oppositeDirectionRatio;
    }
}

void GameOverPanel::start() {
    engine::ads::service().showInterstitial(INTERSTITIAL_PLACEMENT);
    updateGameOverResults();
}

void GameOverPanel::updateGameOverResults() {
    // Later calls stop here; without this check each one would add the race's cash again. The flag
    // is set before any other work, so a call made from within this method is stopped too.
    if (_isRaceFinished) return;
    _isRaceFinished = true;

    GameManager& game = GameManager::Instance();
    // Stays 0 outside career mode and after a failed mission, and that 0 is both shown and used in
    // the sum.
    int32_t missionReward = 0;
    if (game.isCareerMode) {
        activate(missionRewadTextObj);
        activate(missionRewardLableObj);
        activate(levelButton);
        // The result's own action takes the keyboard and pad focus: the next mission, the same one
        // again, or the level selection after the last mission.
        engine::GameObject* action = levelButton.get();
        // The level button is the starting choice for the focus. Both branches replace it only
        // with a button that exists, so a missing next or retry button falls back to the level
        // selection.
        if (game.isMissionComplete) {
            // The last mission has no next one: its panel offers the level selection only.
            if (Laneweaver::Career::missionRow(Laneweaver::Career::FOLLOW_UP_MISSIONS,
                                               game.currentMissionNumber + 1)) {
                activate(nextLevelButton);
                if (nextLevelButton) action = nextLevelButton.get();
            }
            engine::localization::setTerm(endLable.get(), "Mission Complete");
            if (engine::ui::Text* heading = endLable.get()) heading->setColor(missionCompleteColor);
            activate(missionCompleteMark);
            missionReward = game.MissionReward;
        } else {
            engine::localization::setTerm(endLable.get(), "Mission Failed");
            if (engine::ui::Text* heading = endLable.get()) heading->setColor(missionFailedColor);
            activate(missionFailedMark);
            activate(retryButton);
            if (retryButton) action = retryButton.get();
        }
        if (action) {
            engine::ui::EventSystem& events = engine::ui::EventSystem::current();
            // Sets both the default selection and the current one, so the focus is on the action
            // now and the default agrees with it.
            events.setFirstSelectedGameObject(action);
            events.setSelectedGameObject(action);
        }
    }

    // The figures are read again here rather than kept from initializePanel, so the pay follows
    // the race master's state at this moment. Without a race master they are zero, and only a
    // mission reward can add cash.
    const Base::RaceStatistics stats = Base::readRaceStatistics(RaceMaster::instance.get());
    const RaceRewards rewards = computeRewards(stats, _ratios, missionReward);
    _totalDistanceCash = rewards.totalDistanceCash;
    _closeOvertakesCash = rewards.closeOvertakesCash;
    _keepAboveCash = rewards.keepAboveCash;
    _oppositeDirCash = rewards.oppositeDirCash;
    _totalCashReward = rewards.totalCashReward;
    show(totalDistanceRewardText, engine::formatInt(_totalDistanceCash));
    show(closeOvertakesCountRewardText, engine::formatInt(_closeOvertakesCash));
    show(keepAboveRewardText, engine::formatInt(_keepAboveCash));
    show(oppositeDirectionRewardText, engine::formatInt(_oppositeDirCash));
    show(missionRewardText, engine::formatInt(missionReward));
    show(totalCashRewardText, engine::formatInt(_totalCashReward));

    ProfileDataContainer* profile = ProfileDataContainer::instance;
    // The amounts are already on screen by now; without a profile, the best score, the payment and
    // the cash mirror are all skipped.
    if (!profile) {
        engine::Log::error("The game-over panel cannot pay the race's cash: there is no player profile");
        return;
    }
    const GameDataContainer* data = GameDataContainer::instance;
    // Any game type other than TWO_WAYS, and a missing data container, counts as one-way for the
    // best score.
    if (data && data->GameType() == GAME_TYPE::TWO_WAYS)
        profile->setHighestScoreTwoWays(stats.TotalScore);
    else
        profile->setHighestScoreOneWay(stats.TotalScore);
    // The pay and the best score are saved at once, not only when the scene ends, and before the
    // cash mirror: a game killed now keeps what the race earned.
    profile->addUserCashAndSave(_totalCashReward);
    if (game.isCareerMode)
        engine::Log::info("Career mission " + std::to_string(game.currentMissionNumber) + ": " +
                          (game.isMissionComplete ? "Mission Complete" : "Mission Failed") + ", " +
                          std::to_string(_totalCashReward) + " cash paid");
    // Runs once for each time isEntered is set. The mirror is written from the profile after the
    // payment, so it includes this race's cash; written earlier, it would hold the old balance.
    if (isEntered) {
        game.isFromGamePlay = true;
        isEntered = false;
        engine::Prefs::setInt(CASH_MIRROR_KEY, profile->getUserCash());
    }
}

void GameOverPanel::LoadLevelScene() {
    // The time scale goes back to normal before leaving, so a slowed or stopped race doesn't carry
    // over into the loading scene and the garage.
    engine::Time::setTimeScale(1.0f);
    // Set before the load is requested, so the flag is already in place when the next scene
    // starts.
    GameManager::Instance().isForLevel = true;
    Game::Scenes::loadThroughLoadingScene("loadingGarage", "garage");
}

void GameOverPanel::RateUs() {
    // When nothing can open it, the panel's notice says so.
    Laneweaver::LinkNotice::openOrTell(ratingURL);
}

} // namespace Assets::Source::UI::Components
