/*
 * Drives the menu from two sides: button listeners that leave the scene or open a window, and a
 * periodic refresh that copies profile and car data into the texts and the ring. `_driving` links
 * the ways out, so once a scene load has been requested the play, garage and settings listeners
 * ignore further presses. The refresh compares current figures with the `_shown` values from the
 * previous pass, which avoids rebuilding unchanged text.
 */
#include "game/Laneweaver/MenuPanel.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Global/GameManager.h"

#include "engine/packages/localization/Localization.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <limits>

namespace Laneweaver {

namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::DataControl::GameData::GameDataContainer;
using Assets::Source::DataControl::Profile::ProfileDataContainer;
using Assets::Source::DataControl::VehiclesData::CarsResourcesContainer;

// The price of the cheapest car the player does not own yet, or -1.
std::int64_t nextCarPrice() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars) return -1;
    // The maximum serves as "no locked car found" and is turned into -1 at the end. With locked
    // cars at 5000 and 3000 the result is 3000; unlocked cars do not count, however cheap.
    std::int64_t price = std::numeric_limits<std::int64_t>::max();
    for (const auto& slot : cars->carsDataSlots)
        if (!slot.carSpecs.isUnlocked) price = std::min<std::int64_t>(price, slot.carSpecs.price);
    return price == std::numeric_limits<std::int64_t>::max() ? -1 : price;
}

} // namespace

void MenuPanel::visitReferences(engine::ReferenceVisitor& v) {
    v(driveButton);
    v(garageButton);
    v(settingsButton);
    v(quitButton);
    v(settingsWindow);
    v(scenes);
    v(quitDialog);
    v(cashText);
    v(bestText);
    v(nextCarText);
    v(nextCarRing);
}

void MenuPanel::start() {
    GameManager::Instance().isRacing = false;
    // The buffer is reused by each text written in refreshTexts(), so reserving once spares
    // repeated allocations.
    _scratch.reserve(128);
    _countdown = REFRESH_FRAMES;
    refreshTexts();
    if (engine::ui::Button* drive = driveButton.get()) {
        auto& events = engine::ui::EventSystem::current();
        events.setFirstSelectedGameObject(drive->gameObject());
        events.setSelectedGameObject(drive->gameObject());
    }
}

void MenuPanel::update() {
    // Counting down from 5, the first four calls return early and the fifth reaches 0 and
    // refreshes. start() has already done the first refresh itself.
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
    // An endless race on the road and world chosen last, as the garage's start control leads to.
    GameManager& game = GameManager::Instance();
    // Set before the load is requested, so that the race does not start with a career flag left
    // over from earlier play.
    game.isCareerMode = false;
    if (auto* s = scenes.get()) {
        s->loadRaceScene();
        // Set only when there was a ScenesMaster to ask; otherwise the menu would lock its buttons
        // without going anywhere.
        _driving = true;
    }
}

void MenuPanel::openGarage() {
    if (_driving) return;
    clicked();
    if (auto* s = scenes.get()) {
        s->loadGarageScene();
        _driving = true;
    }
}

void MenuPanel::openSettings() {
    if (_driving) return;
    clicked();
    if (engine::GameObject* w = settingsWindow.get()) w->setActive(true);
}

// Unlike the other listeners this one does not check `_driving`, so it still responds after a
// scene load was requested. Without a dialog it quits straight away.
void MenuPanel::quit() {
    clicked();
    if (auto* q = quitDialog.get())
        q->open();
    else
        engine::Application::quit();
}

void MenuPanel::refreshTexts() {
    const ProfileDataContainer* profile = ProfileDataContainer::instance;
    const GameDataContainer* data = GameDataContainer::instance;
    // Returning before the `_shown` values are touched means that a profile which appears later is
    // still picked up by the next refresh.
    if (!profile) return;
    // In another language every text is written again.
    if (const std::uint64_t language = engine::localization::service().languageChanges();
        language != _shownLanguage) {
        _shownLanguage = language;
        _shownCash = _shownBest = _shownNextPrice = -1;
    }
    const std::int64_t cash = profile->getUserCash();
    const std::int64_t price = nextCarPrice();
    if (engine::ui::Text* t = cashText.get(); t && cash != _shownCash) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{}", cash);
        t->setText(_scratch);
    }
    if (engine::ui::Image* ring = nextCarRing.get();
        ring && (cash != _shownCash || price != _shownNextPrice)) {
        // Cash 300 against a price of 1200 fills a quarter, and cash beyond the price is clamped
        // to a full ring. The test for price <= 0 covers both the -1 of "nothing locked" and a
        // free car, and keeps the division away from zero.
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
    // Without game data the score reads 0. Any game type other than TWO_WAYS shows the one-way
    // record.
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
    // Recorded only after all the comparisons: the ring also depends on cash, so storing the new
    // amount right after the cash text would hide the change from it.
    _shownCash = cash;
    _shownNextPrice = price;
    _shownBest = best;
}

} // namespace Laneweaver
