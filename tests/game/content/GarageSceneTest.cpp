// The garage as the game builds it, run headless: what it opens with, the control panel's states,
// the bars, the pop-up, the buy buttons, the keyboard and pad, the layout at three aspects, a
// steady frame, and the way in from the title menu and on to the race.
#include "MenuContent.h"
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"
#include "support/AllocationCounter.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/BuyButton.h"
#include "game/Assets/Source/UI/Components/BuyCarButton.h"
#include "game/Assets/Source/UI/Components/ControlPanel.h"
#include "game/Assets/Source/UI/Components/PopUpAddCash.h"
#include "game/Assets/Source/UI/Components/SpecsBarPanel.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"
#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/GameManager.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/sceneloader/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"

#include <glm/common.hpp>

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::DataControl::GameData::WORLD_TYPE;
using Assets::Source::GarageSystem::GarageMaster;
using engine::GameObject;
namespace ui = Assets::Source::UI::Components;

// Drives the garage scene through a headless engine and checks what a player would see: active
// objects, texts, colours, focus, saved choices and the cash balance. A test normally sets
// preferences first, starts the scene with open(), acts through clicks, key presses or direct
// writes to the garage's selection, then runs some frames before it reads the result. Those frames
// matter, because the panels refresh at intervals and not at the moment of a change. The
// containers, the preferences and the event system are shared state outside the fixture, so the
// helpers look objects up anew instead of keeping pointers across scenes.
class GarageSceneTest : public DataTest {
  protected:
    // The base fixture goes first, then the content is loaded into the runtime. A fatal assertion
    // here keeps the test body from running, so no test starts on half-loaded content, while
    // TearDown still runs.
    void SetUp() override {
        DataTest::SetUp();
        content_test::pastTheFirstStart();
        ASSERT_TRUE(content_test::loadMenuContent(game));
    }
    void open(const char* scene = "garage") {
        ASSERT_TRUE(game.startScene(scene));
        game.run(2);
    }
    // The order is the point. The runtime is a member and would otherwise be destroyed only after
    // TearDown, so it is shut down by hand while the base fixture's data still stands; clip
    // preparation is finished next, and the base is torn down last.
    void TearDown() override {
        game.shutdown();
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }

    static GarageMaster* garage() { return GarageMaster::instance.get(); }
    static GameObject* selected() { return engine::ui::EventSystem::current().currentSelectedGameObject(); }
    static bool click(const char* name) { return engine::ui::EventSystem::current().click(name); }
    // The player closes the interstitial a screen or a choice brought (the ads' own tests are in
    // tests/game/content/ads).
    void closeAd() {
        engine::ads::service().closeCard();
        game.step();
    }
    // The object at `path`: an object's name, then the names of children below it ("A/B/C").
    static GameObject* object(std::string_view path) {
        const std::size_t slash = path.find('/');
        GameObject* g = engine::findObject(path.substr(0, slash));
        if (!g || slash == std::string_view::npos) return g;
        engine::Transform* t = g->transform()->find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    // The search goes down from the named object, so a component need not sit on the object
    // itself: the control panel is reached from "GarageCanvas". The result is null when the object
    // or the component is missing.
    template <class T> static T* find(const char* path) {
        GameObject* g = object(path);
        return g ? g->getComponentInChildren<T>() : nullptr;
    }
    // A missing text comes back as "(none)", so the comparison in the test fails with a readable
    // value instead of dereferencing null.
    static std::string text(const char* object) {
        auto* t = find<engine::ui::Text>(object);
        return t ? t->text() : "(none)";
    }
    // False covers three cases alike: no such object, an object switched off, and an object that
    // is on but sits under a parent that is off.
    static bool shown(const char* name) {
        const GameObject* g = object(name);
        return g && g->activeInHierarchy();
    }
    // One frame sees the key down and the next sees it up. Without the second step, two presses in
    // a row would look like one key held, and the loop of UP presses below would move the focus
    // less than it means to.
    void press(engine::Key key) {
        auto& input = game.service<engine::Input>();
        input.state().pressKey(key);
        game.step();
        input.state().releaseKey(key);
        game.step();
    }
    // Returns a reference into the profile, so a test can set the balance by assignment and later
    // read what a purchase left.
    int32_t& cash() { return containers().profile.userCash; }

    // The step is a sixtieth of a second, which turns frame counts into time: run(40) is about
    // 0.67 s, enough for something refreshed every half second, and 600 steps are ten seconds.
    engine::Runtime game{engine::Runtime::Options{1.0 / 60.0}};
};

TEST_F(GarageSceneTest, ItOpensOnDriveWithTheFocusFrameTheFirstCarAndItsNumbers) {
    open();
    ASSERT_NE(garage(), nullptr);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "PlayButton");
    EXPECT_TRUE(engine::ui::EventSystem::current().navigatingByKeys()) << "the focus frame shows at once";
    game.run(6);
    EXPECT_EQ(text("CarName"), "Sparrow");
    EXPECT_EQ(text("Cash"), "500");
    auto* bars = find<ui::SpecsBarPanel>("SpecsPanel");
    ASSERT_NE(bars, nullptr);
    // Ratings are drawn on a scale of 100, so a speed of 30 fills 0.30 of the bar while its text
    // shows the plain number.
    EXPECT_FLOAT_EQ(bars->speedBarFillImage->fillAmount(), 0.30f);
    EXPECT_EQ(bars->speedBarValueText->text(), "30");
    EXPECT_EQ(text("SpeedUpgradeButton/PriceRow"), "500");
    // The wheel packs, with a lock and a price on each one not owned yet; the paints behind a tab.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "WheelSlotButton" + std::to_string(i);
        SCOPED_TRACE(name);
        ASSERT_TRUE(shown(name.c_str()));
        // Pack 0 is owned from the start, so its lock is off; packs 1 to 4 must each have theirs
        // on. The lock's own flag is read, apart from the state of its parents.
        EXPECT_EQ(engine::findObject(name)->transform()->find("Lock")->gameObject()->activeSelf(), i != 0);
    }
    EXPECT_EQ(text("WheelSlotButton1/Price"), "500");
    EXPECT_FALSE(shown("PaintPanel"));
    ASSERT_TRUE(click("PaintTab"));
    game.run(2);
    EXPECT_TRUE(shown("PaintPanel"));
    EXPECT_FALSE(shown("WheelsPanel"));
    EXPECT_TRUE(shown("PaintSlotButton7"));
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(GarageSceneTest, ItOpensOnTheCarLastDrivenAndTakesTheRewardUnlocksOfTheSecondAndThirdCars) {
    // Both preferences are written before open(), so the garage finds them as it starts. The first
    // chooses the third car, counted from zero; the second is stored under the name of the car in
    // slot 1.
    engine::Prefs::setInt("SelectedCar", 2);
    engine::Prefs::setInt(containers().cars.carsDataSlots[1].slotName, 6676);
    open();
    game.run(6);
    EXPECT_EQ(garage()->carSelectionIndex, 2);
    EXPECT_EQ(text("CarName"), containers().cars.carsDataSlots[2].slotName);
    // Only slot 1 had its preference set, so only that car is unlocked. The car in slot 2 is on
    // the turntable and still locked, which shows that being the last one selected does not unlock
    // a car.
    EXPECT_TRUE(containers().cars.carsDataSlots[1].carSpecs.isUnlocked);
    EXPECT_FALSE(containers().cars.carsDataSlots[2].carSpecs.isUnlocked);
}

TEST_F(GarageSceneTest, LeavingWithSomethingForSaleOnShowKeepsTheLastOwnedCompositionForTheRace) {
    open();
    // Marks pack 1 as owned without a purchase. With the first car this makes a fully owned
    // composition, and the frames that follow let the garage take it in before something for sale
    // is put on show.
    containers().cars.wheelsDataSlots[1].wheelSpecs = {true, 0};
    garage()->wheelsSelectionIndex = 1;
    game.run(3);
    garage()->carSelectionIndex = 3; // for sale
    garage()->wheelsSelectionIndex = 4;
    game.run(3);
    // Confirms that the composition really followed the unowned car onto the turntable. Without
    // this check the later "Car_Sparrow" could pass merely because nothing had ever changed.
    ASSERT_EQ(containers().cars.vehicleCreator.bodyResourceName, "Car_Kestrel");
    ASSERT_TRUE(click("MenuButton"));
    game.run(3);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "loadingMenu");
    const auto& creator = containers().cars.vehicleCreator;
    EXPECT_EQ(creator.bodyResourceName, "Car_Sparrow");
    EXPECT_EQ(creator.wheelResourceName, "Wheels_RallyMesh");
    EXPECT_EQ(creator.paintResourceName, "Paint_PolarWhite");
    // And the file written as the garage closed says the same.
    const auto saved = KestrowUtility::DataSerializer::ReadFromBinaryFile<
        Assets::Source::DataControl::Components::CarsDataObject>(carsPath());
    ASSERT_TRUE(saved.ok()) << saved.error();
    // The read can succeed and still yield an empty pointer, and the object can lack its creation
    // module, so both are checked before the fields are read through them.
    ASSERT_TRUE(*saved && (*saved)->vehicleCreationModule);
    EXPECT_EQ((*saved)->vehicleCreationModule->bodyResourceName, "Car_Sparrow");
    EXPECT_EQ((*saved)->vehicleCreationModule->wheelResourceName, "Wheels_RallyMesh");
}

TEST_F(GarageSceneTest, TheControlPanelOffersDriveBuyOrTheCarAndGreysTheEnds) {
    open();
    auto* control = find<ui::ControlPanel>("GarageCanvas");
    ASSERT_NE(control, nullptr);
    // The last index is taken from the garage's own list, so the row for the last car holds when
    // cars are added.
    const auto last = static_cast<int32_t>(garage()->garageCars.size() - 1);
    // One selection and what the panel must show for it. The value of playPressable counts only in
    // rows where play is true, since a hidden Drive is not checked for it.
    struct Case {
        const char* what;
        int32_t car;
        uint8_t wheels;
        bool play, playPressable, buy, unlock, previous, next;
    };
    const Case cases[] = {
        {"the first car, owned", 0, 0, true, true, false, false, false, true},
        {"an owned car with a wheel pack not owned", 0, 2, false, false, true, false, false, true},
        {"a locked car", 1, 0, false, false, false, true, true, true},
        {"the last car", last, 0, false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection is written directly instead of clicked, so each row reaches its state
        // whatever buttons the row before left available. The sixteen frames after it give the
        // panel time to refresh.
        garage()->carSelectionIndex = static_cast<uint8_t>(c.car);
        garage()->wheelsSelectionIndex = c.wheels;
        game.run(16);
        EXPECT_EQ(shown("PlayButton"), c.play);
        if (c.play) {
            EXPECT_EQ(control->playButton->interactable(), c.playPressable);
        }
        EXPECT_EQ(shown("BuyButton"), c.buy);
        EXPECT_EQ(shown("UnlockPanel"), c.unlock);
        // The navigation panel and the unlock panel stand in for each other: exactly one of them
        // is on show in each row.
        EXPECT_EQ(shown("NavigationPanel"), !c.unlock);
        EXPECT_EQ(control->prevCarButton->interactable(), c.previous);
        EXPECT_EQ(control->nextCarButton->interactable(), c.next);
        const glm::vec4 grey = control->unavailableColor;
        // Comparing the match with a flag checks both directions: an arrow at the end of the list
        // must be grey, and one that can be pressed must not be.
        EXPECT_EQ(control->prevCarButtonImage->color() == grey, !c.previous);
        EXPECT_EQ(control->nextCarButtonImage->color() == grey, !c.next);
        if (!control->isCarUnlocked()) {
            EXPECT_EQ(control->playButtonImage->color(), grey) << "a locked car's Drive is grey";
            EXPECT_FALSE(control->playButton->interactable());
        }
        // The focus is never left on a hidden control.
        ASSERT_NE(selected(), nullptr);
        EXPECT_TRUE(selected()->activeInHierarchy()) << selected()->name();
    }
}

TEST_F(GarageSceneTest, ABarFillsToTheRatingTurnsRedTowardItsLimitAndMarksTheLimit) {
    open();
    auto* bars = find<ui::SpecsBarPanel>("SpecsPanel");
    engine::RectTransform* parent = bars->speedBarParent.get();
    const float w = parent->rect().width;
    // The marker's expected place is a share of this width. With a width of zero that place would
    // be 0 for any limit, and the check would prove nothing.
    ASSERT_GT(w, 0.0f);
    bars->updateBar(parent, bars->speedBarFillImage.get(), bars->speedBarMarkerImage.get(),
                    bars->speedBarValueText.get(), 80, 60);
    // The arguments are limit 80 and rating 60. The fill is measured against 100, giving 0.6, but
    // the colour against the limit: 60 / 80 = 0.75 of the way from the begin colour to the end
    // colour. The marker's x is measured from the middle of the bar, so a limit of 80 lies at 0.8
    // - 0.5 = 0.3 of the width.
    EXPECT_FLOAT_EQ(bars->speedBarFillImage->fillAmount(), 0.6f);
    const glm::vec4 expected = glm::mix(bars->beginColor, bars->endColor, 0.75f);
    const glm::vec4 color = bars->speedBarFillImage->color();
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(color[k], expected[k], 1e-6f);
    EXPECT_NEAR(bars->speedBarMarkerImage->gameObject()->transform()->localPosition().x, 0.3f * w, 1e-4f);
    EXPECT_EQ(bars->speedBarValueText->text(), "60");
    // A rating at its limit is drawn all red.
    bars->updateBar(parent, bars->speedBarFillImage.get(), bars->speedBarMarkerImage.get(),
                    bars->speedBarValueText.get(), 60, 60);
    EXPECT_EQ(bars->speedBarFillImage->color(), bars->endColor);
}

TEST_F(GarageSceneTest, ARefusedPurchaseOpensOnePopUpWithTheMissingCash) {
    open();
    // The pack costs 500, so a balance of 300 leaves 200 missing. That is the figure the pop-up
    // must name, and the refusal must leave the 300 untouched.
    cash() = 300;
    ASSERT_TRUE(click("WheelSlotButton1"));
    game.run(12);
    ASSERT_TRUE(shown("BuyButton"));
    EXPECT_EQ(text("BuyButton/Price"), "500");
    ASSERT_TRUE(click("BuyButton"));
    game.run(2);
    auto* popUp = find<ui::PopUpAddCash>("Ui_PopUpAddCash");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->moneyToAdd, 200);
    EXPECT_EQ(popUp->popUpMessageText->text(),
              "You still need <size=25><color=red>200</color></size> cash to get this.");
    EXPECT_EQ(selected()->name(), "CancelButton") << "the pop-up takes the focus";
    EXPECT_EQ(cash(), 300);
    // A second refusal while it is open opens nothing more.
    garage()->garageMerchant()->triggerAddCashPopUp(500);
    game.run(2);
    int popUps = 0;
    // The canvas's children are counted by name because findObject returns a single object and
    // could not tell one pop-up from two.
    const engine::Transform* canvas = engine::findObject("GarageCanvas")->transform();
    for (std::size_t i = 0; i < canvas->childCount(); ++i)
        popUps += canvas->getChild(i)->gameObject()->name() == "Ui_PopUpAddCash" ? 1 : 0;
    EXPECT_EQ(popUps, 1);
    // Closed, the next refusal opens a new one; the focus went back to the garage.
    ASSERT_TRUE(click("CancelButton"));
    game.run(2);
    EXPECT_EQ(engine::findObject("Ui_PopUpAddCash"), nullptr);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "BuyButton");
    ASSERT_TRUE(click("BuyButton"));
    game.run(2);
    EXPECT_NE(engine::findObject("Ui_PopUpAddCash"), nullptr);
}

TEST_F(GarageSceneTest, TheBuyButtonBuysTheSelectedPackAtItsOwnPrice) {
    open();
    cash() = 5000;
    ASSERT_TRUE(click("WheelSlotButton3"));
    game.run(31);
    auto* buy = find<ui::BuyButton>("BuyButton");
    ASSERT_TRUE(buy->selectionDatas.has_value());
    // The selected item is a variant, and get_if gives null when it holds another kind of item.
    // The null check therefore also proves that the button is offering wheels.
    const auto* specs = std::get_if<Assets::Source::DataControl::CarsData::Components::WheelSpecifications>(
        &buy->selectionDatas->item);
    ASSERT_NE(specs, nullptr);
    EXPECT_EQ(*specs, containers().cars.wheelsDataSlots[3].wheelSpecs);
    EXPECT_EQ(buy->purchasePrice, 1500);
    // Another pack chosen just before the click: the click charges that pack's price.
    ASSERT_TRUE(click("WheelSlotButton1"));
    // One frame is fewer than the price display's refresh interval, so the button may still hold
    // the 1500 of pack 3 when it is clicked.
    game.step();
    ASSERT_TRUE(click("BuyButton"));
    // 5000 - 500 = 4500 means pack 1's price was charged; the earlier price would have left 3500.
    // The balance is read with no frame in between, so the purchase has to happen within the
    // click.
    EXPECT_EQ(cash(), 4500);
    EXPECT_TRUE(containers().cars.wheelsDataSlots[1].wheelSpecs.isUnlocked);
    EXPECT_FALSE(containers().cars.wheelsDataSlots[3].wheelSpecs.isUnlocked);
    game.run(12);
    EXPECT_TRUE(shown("PlayButton")) << "Drive is back once the pack is owned";
    EXPECT_FALSE(
        engine::findObject("WheelSlotButton1")->transform()->find("Lock")->gameObject()->activeSelf());
    EXPECT_EQ(containers().cars.vehicleCreator.wheelResourceName, "Wheels_RallyMesh");
}

TEST_F(GarageSceneTest, TheBuyCarButtonFollowsTheShownCarAndClicksOncePerPress) {
    open();
    // The unlock panel is hidden for the owned first car, so a locked car is put on show before
    // its button is looked up.
    garage()->carSelectionIndex = 1;
    game.run(6);
    engine::Handle<ui::BuyCarButton> buyCar(find<ui::BuyCarButton>("BuyCarButton"));
    ASSERT_TRUE(buyCar);
    // The order ends on the owned car on purpose: the price must fall back to 0 there, which the
    // check after the loop reads.
    for (int32_t car : {1, 2, 0}) {
        garage()->carSelectionIndex = static_cast<uint8_t>(car);
        game.run(2);
        EXPECT_EQ(buyCar->purchasePrice, containers().cars.carsDataSlots[std::size_t(car)].carSpecs.price);
        if (car != 0) {
            EXPECT_EQ(text("BuyCarButton/Price"), std::to_string(buyCar->purchasePrice));
        }
    }
    EXPECT_EQ(buyCar->purchasePrice, 0) << "an owned car";
    garage()->carSelectionIndex = 1;
    game.run(6);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(click("BuyCarButton"));
        game.run(2);
        // A click the balance cannot cover opens the cash pop-up. It is closed before the next
        // round so that the clicks on the buy button all start from the same state.
        if (engine::findObject("CancelButton")) {
            ASSERT_TRUE(click("CancelButton"));
        }
        game.run(2);
    }
    // Five clicks must count as exactly five presses, even after the shown car has changed several
    // times. A higher count would mean that one click was handled more than once.
    EXPECT_EQ(buyCar->pressCount(), 5);
}

TEST_F(GarageSceneTest, AnUpgradeShowsItsNewBarPriceAndCash) {
    open();
    cash() = 1200;
    game.run(8);
    ASSERT_TRUE(click("SpeedUpgradeButton"));
    // The first speed upgrade costs 500, so 1200 becomes 700. The upgrade adds 5 to the rating, 30
    // to 35, and the next one is priced at 1000.
    EXPECT_EQ(cash(), 700);
    game.run(40); // the bars are drawn every half second
    auto* bars = find<ui::SpecsBarPanel>("SpecsPanel");
    EXPECT_EQ(bars->speedBarValueText->text(), "35");
    EXPECT_FLOAT_EQ(bars->speedBarFillImage->fillAmount(), 0.35f);
    EXPECT_EQ(text("SpeedUpgradeButton/PriceRow"), "1000");
    EXPECT_EQ(text("Cash"), "700");
    // The new rating must also reach the composition used for the race, not just the bar.
    EXPECT_EQ(containers().cars.vehicleCreator.speed, 35);
}

TEST_F(GarageSceneTest, TheKeyboardAndThePadReachTheControlsAndPressThem) {
    open();
    ASSERT_EQ(selected()->name(), "PlayButton");
    press(engine::Key::RIGHT);
    EXPECT_EQ(selected()->name(), "NextCarButton");
    press(engine::Key::RETURN);
    game.run(6);
    EXPECT_EQ(garage()->carSelectionIndex, 1);
    // The focus never rests on a control that cannot be pressed.
    for (int i = 0; i < 3; ++i)
        press(engine::Key::UP);
    ASSERT_NE(selected(), nullptr);
    const std::string reached = selected()->name();
    // Any of these controls will do, since the layout decides where three moves up end. What
    // matters is that the focus came to rest on something that can be pressed.
    EXPECT_TRUE(reached.starts_with("WheelSlotButton") || reached == "WheelsTab" || reached == "PaintTab" ||
                reached.ends_with("UpgradeButton") || reached == "MenuButton")
        << reached;
    auto tapPad = [&](engine::PadButton b) {
        auto& input = game.service<engine::Input>();
        input.state().pressPad(b);
        game.step();
        input.state().releasePad(b);
        game.step();
    };
    // The focus is placed by hand so that the pad's part does not depend on where the keyboard's
    // part stopped.
    engine::ui::EventSystem::current().setSelectedGameObject(engine::findObject("WheelSlotButton2"));
    tapPad(engine::PadButton::A);
    game.run(2);
    EXPECT_EQ(garage()->wheelsSelectionIndex, 2);
    tapPad(engine::PadButton::DPAD_LEFT);
    EXPECT_EQ(selected()->name(), "WheelSlotButton1");
}

// The panels are whole on screen and apart at 16:9, 4:3 and 21:9, and the middle is the car's.
TEST_F(GarageSceneTest, TheScreenHoldsAtEveryAspectAndLeavesTheMiddleToTheCar) {
    open();
    auto& rendering = game.service<engine::render::Rendering>();
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The screen size comes from the backend, so a null backend of the wanted size is enough
        // to change the aspect. The canvases are then refreshed at once, since no frame runs
        // before the rectangles are read.
        rendering.setBackend(std::make_unique<engine::render::NullBackend>(size.x, size.y));
        engine::ui::Interface::current().refreshCanvases();
        auto rect = [](const char* name) {
            const GameObject* g = engine::findObject(name);
            return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
        };
        const char* panels[] = {"MenuButton",  "CarName",    "CashPanel", "SpecsPanel",
                                "UpgradesBox", "ItemsPanel", "ControlBar"};
        // Two rectangles are apart when one ends before the other begins on either axis. Touching
        // edges count as apart: a panel ending at x = 300 and one starting at 300 pass.
        auto apart = [](const engine::render::Rect& a, const engine::render::Rect& b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                   b.y + b.height <= a.y;
        };
        // The car's part of the picture: the middle third across, between the top and bottom bars.
        const engine::render::Rect middle{float(size.x) / 3.0f, float(size.y) * 0.2f, float(size.x) / 3.0f,
                                          float(size.y) * 0.55f};
        for (std::size_t i = 0; i < std::size(panels); ++i) {
            const auto r = rect(panels[i]);
            EXPECT_GE(r.x, 0.0f) << panels[i];
            EXPECT_GE(r.y, 0.0f) << panels[i];
            // Half a pixel is allowed for rounding in the scaled layout.
            EXPECT_LE(r.x + r.width, float(size.x) + 0.5f) << panels[i];
            EXPECT_LE(r.y + r.height, float(size.y) + 0.5f) << panels[i];
            // At 1280 x 720 the car's part runs from about x = 427 to 853 and from y = 144 to 540,
            // and no panel may reach into it.
            EXPECT_TRUE(apart(r, middle)) << panels[i];
            // Starting at i + 1 compares each pair once and never a panel with itself: 21 pairs
            // for the seven panels.
            for (std::size_t j = i + 1; j < std::size(panels); ++j)
                EXPECT_TRUE(apart(r, rect(panels[j]))) << panels[i] << " / " << panels[j];
        }
    }
}

TEST_F(GarageSceneTest, ASteadyGarageFrameAllocatesNothing) {
    open();
    // Clip preparation is finished both before and after the warm-up frames, so work left over
    // from loading, or started during those frames, is not counted as an allocation of the steady
    // garage.
    engine::ClipLibrary::finishPreparing();
    game.run(120);
    engine::ClipLibrary::finishPreparing();
    // Counting begins where the scope is created, so everything that may allocate has to happen
    // above this line.
    testing_support::AllocationScope scope;
    game.run(60);
    EXPECT_EQ(scope.allocations(), 0u);
    // Browsing allocates nothing either, once every car and pack has been shown.
    auto browse = [&] {
        // Each round moves one car on and picks a pack and a paint; i % 5 keeps the pack within
        // the five there are. Eight frames per choice are more than the price's seven, so a
        // refresh falls within each one.
        for (int i = 0; i < 6; ++i) {
            garage()->updateCarSelectionIndex(1);
            garage()->updateWheelsSelectionIndex(uint8_t(i % 5));
            garage()->updatePaintSelectionIndex(uint8_t(i));
            game.run(8);
        }
    };
    browse();
    // The first round is the warm-up and is left out. A new scope opens here so that only the
    // second round is counted.
    testing_support::AllocationScope browsing;
    browse();
    EXPECT_EQ(browsing.allocations(), 0u);
}

TEST_F(GarageSceneTest, TheTitleMenuOpensTheGarageAndDriveStartsTheRaceWithTheChosenCar) {
    open("menu");
    closeAd();
    ASSERT_TRUE(click("GarageButton"));
    game.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingGarage");
    // The wait is bounded at 600 frames. A load that never ends then fails at the assertion below
    // instead of hanging the test run.
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "garage"; ++i)
        game.step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "garage");
    game.run(4);
    cash() = 900;
    ASSERT_TRUE(click("WheelSlotButton1"));
    game.run(13); // the price every seventh frame, the buttons every fifth
    ASSERT_TRUE(click("BuyButton"));
    game.run(8);
    // Drive opens the race's set-up, whose primary action starts the race.
    ASSERT_TRUE(click("PlayButton"));
    game.run(2);
    EXPECT_FALSE(shown("GaragePage"));
    ASSERT_TRUE(shown("RaceSetupPage"));
    EXPECT_EQ(selected()->name(), "RaceButton");
    // Set to true on purpose, so that finding it false after the click proves the race button
    // wrote it.
    GameManager::Instance().isCareerMode = true;
    ASSERT_TRUE(click("RaceButton"));
    game.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingRace");
    EXPECT_FALSE(GameManager::Instance().isCareerMode) << "the garage's start is an endless race";
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "race"; ++i)
        game.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "race");
    game.run(3);
    // The default of -1 tells a stored first car, index 0, from a preference that was never
    // written.
    EXPECT_EQ(engine::Prefs::getInt("SelectedCar", -1), 0);
    const engine::GameObject* car = engine::findObject("PlayerVehicle");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(containers().cars.vehicleCreator.wheelResourceName, "Wheels_RallyMesh");
}

// The road kind and the world, chosen on the race's set-up: the configuration of the next race, the
// chosen buttons framed, the best scores of both roads, the showroom under the chosen world's sky.
TEST_F(GarageSceneTest, TheRaceSetUpWritesTheRaceConfigurationAndShowsTheWorld) {
    engine::Prefs::setInt("DesertMap", 6676);
    engine::Prefs::setInt("Bridge", 6676);
    open();
    containers().profile.highestScoreTwoWays = 4321;
    ASSERT_TRUE(click("PlayButton"));
    game.run(2);
    EXPECT_TRUE(shown("RaceBackButton"));
    EXPECT_FALSE(shown("MenuButton")) << "one way back on the page: to the garage";
    struct Case {
        const char* button;
        GAME_TYPE road;
        WORLD_TYPE world;
        const char* sky;
    };
    // The rows build on each other, so their order counts. Each click changes either the road or
    // the world and must leave the other as it was: BridgeButton keeps two ways, and OneWayButton
    // then keeps the bridge's world.
    const Case cases[] = {
        {"TwoWaysButton", GAME_TYPE::TWO_WAYS, WORLD_TYPE::WORLD_A, "World_CityDusk"},
        {"DesertButton", GAME_TYPE::TWO_WAYS, WORLD_TYPE::WORLD_B, "World_DesertDay"},
        {"BridgeButton", GAME_TYPE::TWO_WAYS, WORLD_TYPE::WORLD_C, "World_IslandBridge"},
        {"OneWayButton", GAME_TYPE::ONE_WAY, WORLD_TYPE::WORLD_C, "World_IslandBridge"},
        {"CityButton", GAME_TYPE::ONE_WAY, WORLD_TYPE::WORLD_A, "World_CityDusk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(click(c.button));
        game.run(6);
        closeAd(); // a world chosen brings one
        EXPECT_EQ(containers().gameData.GameType(), c.road);
        EXPECT_EQ(containers().gameData.worldType, c.world);
        // All three skies are checked for each row, so the chosen one must exist and the two
        // others must be gone.
        for (const char* sky : {"World_CityDusk", "World_DesertDay", "World_IslandBridge"})
            EXPECT_EQ(engine::findObject(sky) != nullptr, std::string(sky) == c.sky) << sky;
        EXPECT_TRUE(shown((std::string(c.button) + "/Chosen").c_str()));
        EXPECT_EQ(text("OneWayButton/Best"), "0");
        EXPECT_EQ(text("TwoWaysButton/Best"), "4321");
    }
    // The last choices were one way and the city, so the marks on the buttons chosen earlier must
    // have been taken away.
    EXPECT_FALSE(shown("TwoWaysButton/Chosen"));
    EXPECT_FALSE(shown("DesertButton/Chosen"));
    // Back (or Esc) returns to the garage page.
    press(engine::Key::ESCAPE);
    EXPECT_TRUE(shown("GaragePage"));
    EXPECT_FALSE(shown("RaceSetupPage"));
    EXPECT_TRUE(shown("MenuButton"));
    EXPECT_EQ(selected()->name(), "PlayButton");
}

// The privacy terms are asked at every garage start until they are accepted (a run that starts in
// the garage before the menu ever asked).
TEST_F(GarageSceneTest, ThePrivacyTermsAreAskedUntilAccepted) {
    engine::Prefs::deleteKey("privacy");
    open();
    ASSERT_TRUE(shown("PrivacyWindow"));
    EXPECT_EQ(selected()->name(), "PrivacyAcceptButton");
    ASSERT_TRUE(click("PrivacyAcceptButton"));
    game.run(2);
    EXPECT_EQ(engine::Prefs::getInt("privacy"), 6676);
    EXPECT_FALSE(shown("PrivacyWindow"));
    // The scene is started again in the same run, so the accepted answer has to be picked up by a
    // new garage and not just by the window that was closed.
    ASSERT_TRUE(game.startScene("garage"));
    game.run(2);
    EXPECT_FALSE(shown("PrivacyWindow"));
}

// The second car can be had for a video: the offer shows while it is on the turntable and locked;
// a video watched to the end unlocks it for good; without a video the player is told.
TEST_F(GarageSceneTest, TheSecondCarsVideoOfferShowsWhileItIsLockedAndAVideoUnlocksIt) {
    open();
    EXPECT_FALSE(shown("UnlockCarVideoButton"));
    // The walk goes from car 0 to 1, 2, 1 and back to 0. The offer must appear on both visits to
    // car 1, whichever side it is reached from, and on no other car.
    const std::pair<const char*, bool> steps[] = {
        {"NextCarButton", true}, {"NextCarButton", false}, {"PrevCarButton", true}, {"PrevCarButton", false}};
    for (const auto& [button, offered] : steps) {
        ASSERT_TRUE(click(button));
        game.run(8);
        EXPECT_EQ(shown("UnlockCarVideoButton"), offered) << "car " << int(garage()->carSelectionIndex);
    }
    ASSERT_TRUE(click("NextCarButton"));
    game.run(8);
    // No video yet (the ads were never started in this run).
    ASSERT_TRUE(click("UnlockCarVideoButton"));
    game.run(2);
    EXPECT_TRUE(shown("VideoUnavailableWindow"));
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Reward unavailable"));
    ASSERT_TRUE(click("VideoUnavailableWindowOkButton"));
    auto& ads = game.service<engine::ads::Advertising>();
    ads.initialize(true);
    ads.loadRewardedVideo(0);
    // Seventy frames, a little over a second, give the requested video time to become ready before
    // the offer is clicked again.
    game.run(70);
    ASSERT_TRUE(click("UnlockCarVideoButton"));
    game.run(2);
    EXPECT_EQ(ads.card().kind, engine::ads::CardKind::REWARDED_VIDEO);
    // The card is left alone here, not closed, because the reward depends on the video running to
    // its end; 320 frames are a little over five seconds.
    game.run(320);
    const auto& slot = containers().cars.carsDataSlots[1];
    EXPECT_EQ(engine::Prefs::getInt(slot.slotName), 6676);
    EXPECT_TRUE(slot.carSpecs.isUnlocked);
    EXPECT_FALSE(shown("UnlockCarVideoButton"));
    EXPECT_TRUE(shown("PlayButton")) << "the car drives now";
    EXPECT_EQ(text("Cash"), "500") << "and cost nothing";
}

TEST_F(GarageSceneTest, EveryConfirmedCarAsksForAnInterstitial) {
    open();
    auto& ads = game.service<engine::ads::Advertising>();
    ads.initialize(true);
    auto* ui = find<Assets::Source::UI::Master::UiMaster>("GarageCanvas");
    ASSERT_NE(ui, nullptr);
    ui->SaveSelectedCar();
    // The first card is closed so that the second confirmation is made with none open. The log
    // must then hold exactly two requests, one for each call.
    ads.closeCard();
    ui->SaveSelectedCar();
    EXPECT_EQ(log.countContaining(engine::LogLevel::INFO, "Ads: showInterstitial(0)"), 2u);
    EXPECT_EQ(engine::Prefs::getInt("SelectedCar", -1), 0);
}

} // namespace
} // namespace data_test
