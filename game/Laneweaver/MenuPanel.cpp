#include "game/Laneweaver/MenuPanel.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Global/GameManager.h"

#include "engine/core/Time.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/sceneloader/SceneLoader.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <limits>

namespace Laneweaver {

namespace {

using Assets::Source::DataControl::GameData::GameDataContainer;
using Assets::Source::DataControl::Profile::ProfileDataContainer;
using Assets::Source::DataControl::VehiclesData::CarsResourcesContainer;

constexpr float CHOSEN_SCALE = 1.04f;
constexpr float SCALE_SECONDS = 0.15f;

// Marks a choice button as chosen or not: its face, its frame ("Chosen") and its size, which grows
// or shrinks a little over a moment when `animate` (a choice the player just changed).
void mark(engine::ui::Button* button, bool chosen, bool animate, glm::vec4 choiceFace, glm::vec4 chosenFace) {
    if (!button) return;
    engine::GameObject* g = button->gameObject();
    if (auto* face = g->getComponent<engine::ui::Image>()) {
        const glm::vec4 color = chosen ? chosenFace : choiceFace;
        if (face->color() != color) face->setColor(color);
    }
    if (engine::Transform* frame = g->transform()->find("Chosen");
        frame && frame->gameObject()->activeSelf() != chosen)
        frame->gameObject()->setActive(chosen);
    const glm::vec3 scale(chosen ? CHOSEN_SCALE : 1.0f, chosen ? CHOSEN_SCALE : 1.0f, 1.0f);
    if (animate)
        engine::tween::scaleTo(g, scale, SCALE_SECONDS);
    else if (g->transform()->localScale() != scale)
        g->transform()->setLocalScale(scale);
}

// The price of the cheapest car the player does not own yet, or -1.
std::int64_t nextCarPrice() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars) return -1;
    std::int64_t price = std::numeric_limits<std::int64_t>::max();
    for (const auto& slot : cars->carsDataSlots)
        if (!slot.carSpecs.isUnlocked) price = std::min<std::int64_t>(price, slot.carSpecs.price);
    return price == std::numeric_limits<std::int64_t>::max() ? -1 : price;
}

} // namespace

void MenuPanel::visitReferences(engine::ReferenceVisitor& v) {
    v(driveButton);
    v(garageButton);
    v(quitButton);
    for (auto& b : roadButtons)
        v(b);
    for (auto& b : worldButtons)
        v(b);
    for (auto& w : worlds)
        v(w);
    v(cashText);
    v(bestText);
    v(nextCarText);
    v(nextCarRing);
}

void MenuPanel::start() {
    GameManager::Instance().isRacing = false;
    _scratch.reserve(128);
    _countdown = REFRESH_FRAMES;
    showChoices(false);
    refreshTexts();
    if (engine::ui::Button* drive = driveButton.get()) {
        auto& events = engine::ui::EventSystem::current();
        events.setFirstSelectedGameObject(drive->gameObject());
        events.setSelectedGameObject(drive->gameObject());
    }
}

void MenuPanel::update() {
    if (--_countdown > 0) return;
    _countdown = REFRESH_FRAMES;
    refreshTexts();
}

void MenuPanel::clicked() {
    if (auto* sounds = Assets::Source::Audio::Components::AudioObject::instance.get())
        sounds->playClickSound();
}

void MenuPanel::drive() {
    if (_driving) return;
    clicked();
    // An endless race on the chosen road and world, as the garage's start control leads to.
    GameManager& game = GameManager::Instance();
    game.isCareerMode = false;
    game.isForLevel = false;
    engine::Time::setTimeScale(1.0f);
    _driving = engine::sceneloader::loadScene(RACE_SCENE);
}

void MenuPanel::openGarage() {
    if (_driving) return;
    clicked();
    engine::Time::setTimeScale(1.0f);
    _driving = engine::sceneloader::loadScene(GARAGE_SCENE);
}

void MenuPanel::quit() {
    clicked();
    engine::Application::quit();
}

void MenuPanel::chooseRoad(int gameType) {
    GameDataContainer* data = GameDataContainer::instance;
    if (!data || gameType < 0 || gameType >= int(roadButtons.size())) return;
    clicked();
    const bool changed = int(data->GameType()) != gameType;
    data->GameType(static_cast<GAME_TYPE>(gameType));
    showChoices(changed);
    refreshTexts();
}

void MenuPanel::chooseWorld(int world) {
    GameDataContainer* data = GameDataContainer::instance;
    if (!data || world < 0 || world >= WORLD_COUNT) return;
    clicked();
    const bool changed = int(data->worldType) != world;
    data->worldType = static_cast<WORLD_TYPE>(world);
    showChoices(changed);
}

void MenuPanel::showChoices(bool animate) {
    const GameDataContainer* data = GameDataContainer::instance;
    if (!data) return;
    const int road = int(data->GameType());
    const int world = int(data->worldType);
    for (std::size_t i = 0; i < roadButtons.size(); ++i)
        mark(roadButtons[i].get(), int(i) == road, animate, choiceFace, chosenFace);
    for (std::size_t i = 0; i < worldButtons.size(); ++i)
        mark(worldButtons[i].get(), int(i) == world, animate, choiceFace, chosenFace);
    for (std::size_t i = 0; i < worlds.size(); ++i)
        if (engine::GameObject* w = worlds[i].get(); w && w->activeSelf() != (int(i) == world))
            w->setActive(int(i) == world);
}

void MenuPanel::refreshTexts() {
    const ProfileDataContainer* profile = ProfileDataContainer::instance;
    const GameDataContainer* data = GameDataContainer::instance;
    if (!profile) return;
    const std::int64_t cash = profile->getUserCash();
    const std::int64_t price = nextCarPrice();
    if (engine::ui::Text* t = cashText.get(); t && cash != _shownCash) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{}", cash);
        t->setText(_scratch);
    }
    if (engine::ui::Image* ring = nextCarRing.get();
        ring && (cash != _shownCash || price != _shownNextPrice)) {
        const float fill = price <= 0 ? 1.0f : std::clamp(float(cash) / float(price), 0.0f, 1.0f);
        ring->setFillAmount(fill);
    }
    if (engine::ui::Text* t = nextCarText.get(); t && price != _shownNextPrice) {
        auto& words = engine::localization::service();
        _scratch.clear();
        if (price < 0)
            fmt::format_to(std::back_inserter(_scratch), "{}", words.text("Every car is yours"));
        else
            fmt::format_to(std::back_inserter(_scratch), "{}  <b><color={}>{}</color></b>",
                           words.text("Next car"), figureColorTag, price);
        t->setText(_scratch);
    }
    const std::int64_t best = !data                                     ? 0
                              : data->GameType() == GAME_TYPE::TWO_WAYS ? profile->highestScoreTwoWays
                                                                        : profile->highestScoreOneWay;
    if (engine::ui::Text* t = bestText.get(); t && best != _shownBest) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "<color={}>{}</color>  <b><color={}>{}</color></b>",
                       labelColorTag, engine::localization::service().text("Best Score"), figureColorTag,
                       best);
        t->setText(_scratch);
    }
    _shownCash = cash;
    _shownNextPrice = price;
    _shownBest = best;
}

} // namespace Laneweaver
