// --game-type and --world set the next race's road kind and world once, at the start of the run,
// as the garage panels would; what the panels choose afterwards is not overridden.
#include "app/Game.h"
#include "content/ContainerAssets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::DataControl::GameData::WORLD_TYPE;

// Plays the game type and location panels: notes what the run started with, then on its first
// frame picks a one-way road in world A, and notes what the run ended with.
class PanelStandIn : public engine::Component {
    LW_COMPONENT(PanelStandIn)

  public:
    static inline std::optional<GAME_TYPE> startType;
    static inline std::optional<WORLD_TYPE> startWorld;
    static inline std::optional<GAME_TYPE> endType;
    static inline std::optional<WORLD_TYPE> endWorld;

  protected:
    void start() override {
        startType = content::dataContainers().gameData.GameType();
        startWorld = content::dataContainers().gameData.worldType;
    }
    void update() override {
        if (_picked) return;
        _picked = true;
        content::dataContainers().gameData.GameType(GAME_TYPE::ONE_WAY);
        content::dataContainers().gameData.worldType = WORLD_TYPE::WORLD_A;
    }
    void onDestroy() override {
        endType = content::dataContainers().gameData.GameType();
        endWorld = content::dataContainers().gameData.worldType;
    }

  private:
    bool _picked = false;
};

TEST(RaceChoice, AppliesOnceAtStartAndLeavesLaterChoicesAlone) {
    engine::SceneManager::registerScene(
        "race-choice-test", [] { engine::GameObject::create("Panels")->addComponent<PanelStandIn>(); });
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const char* argv[] = {"laneweaver",  "--headless", "--frames", "5", "--scene",    "race-choice-test",
                          "--game-type", "two-way",    "--world",  "c", "--data-dir", data.c_str()};
    ASSERT_EQ(laneweaver::runGame(static_cast<int>(std::size(argv)), const_cast<char**>(argv)), 0);

    EXPECT_EQ(PanelStandIn::startType, GAME_TYPE::TWO_WAYS);
    EXPECT_EQ(PanelStandIn::startWorld, WORLD_TYPE::WORLD_C);
    // Four frames after the panels' choice, at the end of the run, it still stands.
    EXPECT_EQ(PanelStandIn::endType, GAME_TYPE::ONE_WAY);
    EXPECT_EQ(PanelStandIn::endWorld, WORLD_TYPE::WORLD_A);
}

} // namespace
