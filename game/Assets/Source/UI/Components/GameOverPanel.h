#pragma once
// The game-over panel: the race's five statistics, the cash each of four earns, the mission
// reward of a career race and the total paid, which is twice the sum. It is made on the first
// activation of its object, after the race is over; before its first frame it asks for an
// interstitial (placement 3) and pays, saving the profile at once. The results are computed and
// paid once per panel, the cash mirror "UserEarningPreff" is written once per panel, and the best
// score of the road kind is kept (career races too). A won career mission offers the next mission,
// except after the last one (the career's twentieth), which offers the level selection only; a lost
// one offers it again. That control takes the keyboard and pad focus.
//
// Rewards are the statistic times its cash ratio in 32-bit float, rounded to the nearest whole
// number with halves going to the even neighbour: 0.5 s above the bonus speed at 5 per second is
// 2.5, which pays 2; 1.5 s is 7.5, which pays 8.
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Base/RaceStatistics.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Text.h"

#include <any>
#include <cstdint>
#include <string>

namespace Assets::Source::UI::Components {

struct CashRatios {
    float distance = 0.12f;
    float overtakes = 10.0f;
    float keepAbove = 5.0f;
    float oppositeDir = 8.4f;
};

struct RaceRewards {
    int32_t totalDistanceCash = 0;
    int32_t closeOvertakesCash = 0;
    int32_t keepAboveCash = 0;
    int32_t oppositeDirCash = 0;
    int32_t missionReward = 0;
    int32_t totalCashReward = 0; // twice the sum of the five above
};

// What a race earns with these ratios and mission reward.
RaceRewards computeRewards(const Base::RaceStatistics& stats, const CashRatios& ratios,
                           int32_t missionReward);

class GameOverPanel : public Base::BasePanel {
    LW_COMPONENT(GameOverPanel)

  public:
    static constexpr int INTERSTITIAL_PLACEMENT = 3;
    static constexpr const char* CASH_MIRROR_KEY = "UserEarningPreff";

    engine::Handle<engine::ui::Text> totalScoreText;
    engine::Handle<engine::ui::Text> totalDistanceText;
    engine::Handle<engine::ui::Text> closeOvertakesCount;
    engine::Handle<engine::ui::Text> keepAboveText;
    engine::Handle<engine::ui::Text> oppositeDirection;
    engine::Handle<engine::ui::Text> totalDistanceRewardText;
    engine::Handle<engine::ui::Text> closeOvertakesCountRewardText;
    engine::Handle<engine::ui::Text> keepAboveRewardText;
    engine::Handle<engine::ui::Text> oppositeDirectionRewardText;
    engine::Handle<engine::ui::Text> totalCashRewardText;
    engine::Handle<engine::ui::Text> missionRewardText;
    engine::Handle<engine::ui::Text> endLable;
    engine::Handle<engine::GameObject> missionRewardLableObj;
    engine::Handle<engine::GameObject> missionRewadTextObj;
    engine::Handle<engine::GameObject> levelButton;
    engine::Handle<engine::GameObject> nextLevelButton;
    bool isEntered = true;
    // The store page RateUs opens; set by the scene from the game's web addresses.
    std::string ratingURL;
    // A career race's result looks different won and lost: the heading takes the result's colour
    // and the result's mark (hidden in the scene) is shown.
    glm::vec4 missionCompleteColor = engine::ui::Colors::green;
    glm::vec4 missionFailedColor = engine::ui::Colors::red;
    engine::Handle<engine::GameObject> missionCompleteMark;
    engine::Handle<engine::GameObject> missionFailedMark;
    // Shown when a career mission is lost: plays it again (hidden in the scene).
    engine::Handle<engine::GameObject> retryButton;

    void initializePanel() override;
    // Computes and pays the results; does nothing the second time.
    void updateGameOverResults();
    void setPanelData(const std::any&) {}
    void LoadLevelScene();
    void RateUs();

    bool isRaceFinished() const { return _isRaceFinished; }
    int32_t totalCashReward() const { return _totalCashReward; }
    const CashRatios& ratios() const { return _ratios; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { initializePanel(); }
    void start() override;

  private:
    bool _isRaceFinished = false;
    int32_t _totalDistanceCash = 0;
    int32_t _closeOvertakesCash = 0;
    int32_t _keepAboveCash = 0;
    int32_t _oppositeDirCash = 0;
    int32_t _totalCashReward = 0;
    CashRatios _ratios;
};

} // namespace Assets::Source::UI::Components
