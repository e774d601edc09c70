// The garage's locks and start decisions (Custom2) on a small scene of its own: the language dialog
// of the first start only, the endless mode at nine missions, the maps by their keys, the level
// selection on a return from a career race, a locked world not raced; and the maps' rewarded
// videos: watched to the end they unlock for good, closed early or unavailable they do not.
#include "game/Global/Custom2.h"
#include "game/Global/GameManager.h"

#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::WORLD_TYPE;

class Custom2Test : public DataTest {
  protected:
    struct Scene {
        Custom2* locks = nullptr;
        engine::GameObject *levels = nullptr, *garage = nullptr, *language = nullptr, *unavailable = nullptr;
        engine::GameObject *endlessLock = nullptr, *desertLock = nullptr, *islandLock = nullptr;
        engine::ui::Button *endless = nullptr, *desert = nullptr, *island = nullptr;
    };
    // The controls as the garage's scene gives them: locked ones disabled with their lock shown,
    // the dialogs and the level selection closed.
    Scene build() {
        Scene s;
        engine::Runtime::Batch wired(runtime);
        engine::GameObject* canvas = engine::GameObject::createUi("Canvas");
        auto object = [&](const char* name, bool active) {
            engine::GameObject* g = engine::ui::createUi(canvas, name, {0, 0}, {0, 0}, {10, 10});
            g->setActive(active);
            return g;
        };
        auto button = [&](const char* name) {
            engine::GameObject* g = object(name, true);
            g->addComponent<engine::ui::Image>();
            auto* b = g->addComponent<engine::ui::Button>();
            b->setInteractable(false);
            return b;
        };
        s.levels = object("LevelSelectionPanel", false);
        s.garage = object("GaragePage", true);
        s.language = object("LanguageWindow", false);
        s.unavailable = object("VideoUnavailableWindow", false);
        s.endlessLock = object("EndlessLock", true);
        s.desertLock = object("DesertLock", true);
        s.islandLock = object("IslandLock", true);
        s.endless = button("EndlessButton");
        s.desert = button("DesertButton");
        s.island = button("BridgeButton");
        s.locks = engine::GameObject::create("Custom2")->addComponent<Custom2>();
        s.locks->levelSelectionPanel = s.levels;
        s.locks->garagePanel = s.garage;
        s.locks->languageSelection = s.language;
        s.locks->videoAdNotAvialableDialog = s.unavailable;
        s.locks->lockEndlessMode = s.endlessLock;
        s.locks->desertLockButton = s.desertLock;
        s.locks->islandLockButton = s.islandLock;
        s.locks->endlessModeButton = s.endless;
        s.locks->desertMapButton = s.desert;
        s.locks->isLandMapButton = s.island;
        return s;
    }
    Scene start() {
        startDataMaster();
        Scene s = build();
        step();
        return s;
    }
    // Ends the scene's objects, as leaving the garage would.
    void clear() {
        std::vector<engine::Handle<engine::GameObject>> roots;
        for (const auto& r : runtime.activeScene().roots())
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) engine::destroyImmediate(r.get());
        step();
    }
    engine::ads::Advertising& ads() { return runtime.service<engine::ads::Advertising>(); }
};

TEST_F(Custom2Test, TheLanguageDialogOpensOnTheFirstStartOnly) {
    Scene first = start();
    EXPECT_TRUE(first.language->activeSelf());
    EXPECT_EQ(engine::Prefs::getInt("IsRunningFirstTime"), 6676);
    clear();
    Scene second = build();
    step();
    EXPECT_FALSE(second.language->activeSelf());
}

TEST_F(Custom2Test, TheLocksOpenByTheirKeys) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> keys;
        bool endless, desert, island;
    };
    const Case cases[] = {
        {"nothing stored", {}, false, false, false},
        {"eight missions", {{"UnlockedLevels", 8}}, false, false, false},
        {"nine missions", {{"UnlockedLevels", 9}}, true, false, false},
        {"the desert", {{"DesertMap", 6676}}, false, true, false},
        {"the island", {{"Bridge", 6676}}, false, false, true},
        {"a key without the flag's value", {{"DesertMap", 1}, {"Bridge", 6675}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::deleteAll();
        for (const auto& [key, value] : c.keys)
            engine::Prefs::setInt(key, value);
        const Scene s = start();
        EXPECT_EQ(s.endless->interactable(), c.endless);
        EXPECT_EQ(s.endlessLock->activeSelf(), !c.endless);
        EXPECT_EQ(s.desert->interactable(), c.desert);
        EXPECT_EQ(s.desertLock->activeSelf(), !c.desert);
        EXPECT_EQ(s.island->interactable(), c.island);
        EXPECT_EQ(s.islandLock->activeSelf(), !c.island);
        clear();
    }
}

TEST_F(Custom2Test, AReturnFromACareerRaceOpensTheLevelSelection) {
    for (const bool forLevel : {false, true}) {
        SCOPED_TRACE(forLevel);
        GameManager::Instance().isForLevel = forLevel;
        const Scene s = start();
        EXPECT_EQ(s.levels->activeSelf(), forLevel);
        EXPECT_EQ(s.garage->activeSelf(), !forLevel);
        clear();
    }
}

TEST_F(Custom2Test, AWorldChosenBeforeThatIsLockedNowIsNotRaced) {
    const std::pair<WORLD_TYPE, WORLD_TYPE> cases[] = {{WORLD_TYPE::WORLD_B, WORLD_TYPE::WORLD_A},
                                                       {WORLD_TYPE::WORLD_C, WORLD_TYPE::WORLD_A},
                                                       {WORLD_TYPE::WORLD_A, WORLD_TYPE::WORLD_A}};
    for (const auto& [chosen, raced] : cases) {
        containers().gameData.worldType = chosen;
        start();
        EXPECT_EQ(containers().gameData.worldType, raced);
        clear();
    }
    engine::Prefs::setInt("DesertMap", 6676);
    containers().gameData.worldType = WORLD_TYPE::WORLD_B;
    start();
    EXPECT_EQ(containers().gameData.worldType, WORLD_TYPE::WORLD_B) << "unlocked, it stays chosen";
}

TEST_F(Custom2Test, AVideoWatchedToTheEndUnlocksItsMapForGood) {
    const Scene s = start();
    ads().initialize(true);
    ads().loadRewardedVideo(0);
    step(70); // loaded after a second
    s.locks->UnLockDesertHighway();
    s.locks->ShowRewardAd();
    EXPECT_EQ(ads().card().kind, engine::ads::CardKind::REWARDED_VIDEO);
    step(60);
    EXPECT_FALSE(s.desert->interactable()) << "not before the end of the video";
    step(250);
    EXPECT_EQ(engine::Prefs::getInt("DesertMap"), 6676);
    EXPECT_TRUE(s.desert->interactable());
    EXPECT_FALSE(s.desertLock->activeSelf());
    EXPECT_FALSE(s.island->interactable()) << "only the map it was for";
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Ads: loadRewardedVideo(0)"))
        << "the next video is asked for";

    // The island's video closed before its end gives nothing, and the next video watched for the
    // desert again (already open) does not open the island either. The early close asked for the
    // next video, so the second try shows one instead of saying none is there.
    step(70);
    s.locks->UnLockIsLandHighway();
    s.locks->ShowRewardAd();
    step(30);
    ads().closeCard();
    step(70);
    s.locks->UnLockDesertHighway();
    s.locks->ShowRewardAd();
    EXPECT_EQ(ads().card().kind, engine::ads::CardKind::REWARDED_VIDEO) << "the try after an early close";
    EXPECT_FALSE(s.unavailable->activeSelf());
    step(320);
    EXPECT_FALSE(s.island->interactable());
    EXPECT_NE(engine::Prefs::getInt("Bridge"), 6676);
}

TEST_F(Custom2Test, WithoutAVideoToShowThePlayerIsToldAndNothingOpens) {
    const Scene s = start();
    ads().initialize(true); // but no video loaded yet
    s.locks->UnLockIsLandHighway();
    s.locks->ShowRewardAd();
    step(400);
    EXPECT_TRUE(s.unavailable->activeSelf());
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Reward unavailable"));
    EXPECT_FALSE(s.island->interactable());
    EXPECT_TRUE(ads().isRewardedVideoAvailable(0)) << "one was asked for, for the next try";

    // With the ads off the video the player asks for still plays, and rewards at its end only.
    engine::ads::Advertising::setAdsEnabled(false);
    s.locks->ShowRewardAd();
    EXPECT_EQ(ads().card().kind, engine::ads::CardKind::REWARDED_VIDEO);
    step();
    EXPECT_FALSE(s.island->interactable());
    step(320);
    EXPECT_TRUE(s.island->interactable());
    EXPECT_EQ(engine::Prefs::getInt("Bridge"), 6676);
}

} // namespace
} // namespace data_test
