/*
 * Builds the garage screen as a tree of objects made in code and returns the UiMaster that its
 * buttons call. buildGarageInterface makes the canvas with one ControlPanel on it, then fills it
 * region by region; each helper stores the widgets it creates in the fields of the component that
 * works with them. The regions depend on one another: the right column creates the UiMaster that
 * the car arrows are bound to, and the race set-up comes last because it picks up buttons built
 * before it. Panels that share a place are all built at once, and those not wanted at first are
 * hidden.
 */
#include "content/garage/GarageInterface.h"

#include "content/garage/GarageRaceSetup.h"
#include "content/garage/GarageTemplates.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/BuyButton.h"
#include "game/Assets/Source/UI/Components/BuyCarButton.h"
#include "game/Assets/Source/UI/Components/CashPanel.h"
#include "game/Assets/Source/UI/Components/ControlPanel.h"
#include "game/Assets/Source/UI/Components/PaintPanel.h"
#include "game/Assets/Source/UI/Components/SpecsBarPanel.h"
#include "game/Assets/Source/UI/Components/UpgradesPanel.h"
#include "game/Assets/Source/UI/Components/WheelsPanel.h"
#include "game/Assets/Source/UI/Master/UiMaster.h"

#include "content/garage/GarageWidgets.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiObjects.h"

namespace content::garage {

namespace {

namespace kit = content::garage::widgets;
namespace pal = content::ui::palette;
using namespace Assets::Source::UI::Components;
using Assets::Source::Game::Scenes::ScenesMaster;
using Assets::Source::UI::Master::UiMaster;
using engine::GameObject;
using engine::ui::TextAnchor;

// Width of the boxes on both sides of the screen. Content inside them is sized from it, such as
// the rating rows at COLUMN - 32 = 328, a margin of 16 on either side.
constexpr float COLUMN = 360.0f;
// Used twice: as the face the car arrows are built with, and as the ControlPanel's
// availableSwitchColor. One constant keeps the two the same.
constexpr glm::vec4 SWITCH_FACE{0.28f, 0.36f, 0.5f, 1.0f};
constexpr glm::vec4 TAB_FACE{0.2f, 0.25f, 0.34f, 1.0f};
constexpr glm::vec4 TAB_CHOSEN{0.3f, 0.42f, 0.6f, 1.0f};

// The anchor is a fraction of the parent, {0, 0} its bottom left and {1, 1} its top right. y grows
// upwards, so whatever hangs from a top edge takes a negative y.
GameObject* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return engine::ui::createUi(parent, name, anchor, position, size);
}

GameObject* box(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject* g = node(parent, name, anchor, position, size);
    engine::ui::kit::image(g, content::ui::panel(0.7f));
    return g;
}

// The buttons of this screen are made through here so that setGarageColors reaches each of them.
// An empty term gives a button without words, as the arrows need.
engine::ui::Button* button(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, glm::vec4 face, const char* term, int fontSize) {
    engine::ui::Button* b = kit::button(parent, name, anchor, position, size, face, term, fontSize);
    setGarageColors(b->gameObject());
    return b;
}

// A primary button that shows a price with the coin after its word: "Buy  (coin) 500".
engine::ui::Text* pricedLabel(engine::ui::Button* b) {
    engine::Transform* label = b->gameObject()->transform()->find("Label");
    // The word is held to the left 48% of the button and pushed to the right, so it ends next to
    // the coin. On a button 420 wide it ends about 8 left of the middle, and the coin starts 5
    // right of it. If there is no label, the coin and the price are still added.
    if (label) {
        auto* rect = static_cast<engine::RectTransform*>(label);
        rect->setAnchors({0, 0}, {0.48f, 1});
        if (auto* t = label->gameObject()->getComponent<engine::ui::Text>())
            t->alignment = TextAnchor::MIDDLE_RIGHT;
    }
    GameObject* g = b->gameObject();
    // The coin lies on the button, so it must not take the pointer; otherwise a press on it would
    // miss the button.
    kit::picture(node(g, "Coin", {0.5f, 0.5f}, {22, 0}, {34, 34}), "icon_coin", pal::white)->raycastTarget =
        false;
    // Starts empty and is returned, so that the caller can keep it as the priceText of the
    // button's own component.
    return kit::text(node(g, "Price", {0.5f, 0.5f}, {106, 0}, {120, 50}), "", 32, pal::yellow,
                     TextAnchor::MIDDLE_LEFT, true);
}

void addTopBar(GameObject* canvas, ControlPanel& control) {
    // The scene loader sits on an object of its own, outside the canvas, and is made first because
    // the Back button's listener is bound to it.
    auto* scenes = GameObject::create("ScenesMaster")->addComponent<ScenesMaster>();
    // Bottom left: the top-left corner is the ad banner's.
    button(canvas, "MenuButton", {0, 0}, {24, 24}, {150, 88}, pal::slate, "Back", 24)
        ->onClick.addListener<&ScenesMaster::loadMenuScene>(scenes);
    control.carNameText = kit::text(node(canvas, "CarName", {0.5f, 1}, {0, -18}, {560, 52}), "", 38,
                                    pal::white, TextAnchor::MIDDLE_CENTER, true);

    GameObject* cash = box(canvas, "CashPanel", {1, 1}, {-24, -20}, {260, 66});
    kit::picture(node(cash, "Coin", {0, 0.5f}, {16, 0}, {40, 40}), "icon_coin", pal::white)->raycastTarget =
        false;
    auto* panel = cash->addComponent<CashPanel>();
    // Marked MISC like the control panel, and like it left out of the UiMaster's list, which
    // addRightColumn fills with the wheels and the paints alone.
    panel->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    panel->cashText = kit::text(node(cash, "Cash", {0, 0.5f}, {68, 0}, {176, 50}), "", 34, pal::yellow,
                                TextAnchor::MIDDLE_LEFT, true);
}

// One bar of the ratings panel: the rating's name, the bar with its limit marker, the value.
void addBar(GameObject* specs, const char* term, float y, engine::Handle<engine::RectTransform>& parent,
            engine::Handle<engine::ui::Image>& fill, engine::Handle<engine::ui::Image>& marker,
            engine::Handle<engine::ui::Text>& value) {
    // In the row's 328 units the name takes 0 to 112, the bar 116 to 292 and the value the last
    // 40, so widening one part means moving the others.
    GameObject* row = node(specs, term, {0, 1}, {16, y}, {COLUMN - 32, 40});
    kit::term(node(row, "Name", {0, 0.5f}, {0, 0}, {112, 36}), term, 19, pal::white, TextAnchor::MIDDLE_LEFT);
    GameObject* holder = node(row, "Bar", {0, 0.5f}, {116, 0}, {176, 18});
    fill = kit::bar(holder, "Track", {0.5f, 0.5f}, {0, 0}, {176, 18}, pal::green);
    // kit::bar hands back the fill image, so the track is found again by name. The two strings
    // have to stay the same, since the marker is built on the result.
    engine::Transform* track = holder->transform()->find("Track");
    parent = static_cast<engine::RectTransform*>(track);
    // Taller than the bar, 28 against 18, so it stands out by 5 above and below. It is a child of
    // the track, which is also handed over as the bar's parent.
    GameObject* m = node(track->gameObject(), "Marker", {0.5f, 0.5f}, {0, 0}, {4, 28});
    auto* markImage = kit::picture(m, "", pal::white);
    markImage->raycastTarget = false;
    marker = markImage;
    value = kit::text(node(row, "Value", {1, 0.5f}, {0, 0}, {40, 36}), "", 21, pal::white,
                      TextAnchor::MIDDLE_RIGHT, true);
}

void addLeftColumn(GameObject* canvas) {
    GameObject* specs = box(canvas, "SpecsPanel", {0, 1}, {24, -100}, {COLUMN, 164});
    auto* bars = specs->addComponent<SpecsBarPanel>();
    // The panel's handles go in by reference and addBar fills them in place. The rows step by 48,
    // 40 for the row and 8 between; the last ends at -150, leaving 14 of the box's 164 below it,
    // as much as above the first.
    addBar(specs, "Speed", -14, bars->speedBarParent, bars->speedBarFillImage, bars->speedBarMarkerImage,
           bars->speedBarValueText);
    addBar(specs, "Handling", -62, bars->handlingBarParent, bars->handlingBarFillImage,
           bars->handlingBarMarkerImage, bars->handlingBarValueText);
    addBar(specs, "Braking", -110, bars->brakingBarParent, bars->brakingBarFillImage,
           bars->brakingBarMarkerImage, bars->brakingBarValueText);

    // The specs box ends at -100 - 164 = -264, so starting at -276 leaves a gap of 12. Changing
    // the height of the one means moving the other.
    GameObject* upgrades = box(canvas, "UpgradesBox", {0, 1}, {24, -276}, {COLUMN, 268});
    kit::term(node(upgrades, "Header", {0.5f, 1}, {0, -12}, {COLUMN - 32, 34}), "Upgrades", 22, pal::white,
              TextAnchor::MIDDLE_LEFT, true);
    GameObject* list = node(upgrades, "UpgradesPanel", {0.5f, 1}, {0, -52}, {330, 202});
    // The list is built empty. The layout group stacks whatever children it is given, 8 apart, so
    // they need no positions of their own.
    auto* layout = list->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 8;
    list->addComponent<UpgradesPanel>();
}

// The wheel packs and the paints, one tab each; the wheels are open first.
UiMaster* addRightColumn(GameObject* canvas, GameObject* page) {
    GameObject* items = box(page, "ItemsPanel", {1, 1}, {-24, -100}, {COLUMN, 318});
    GameObject* wheelsObject = node(items, "WheelsPanel", {0.5f, 1}, {0, -74}, {324, 212});
    auto* grid = wheelsObject->addComponent<engine::ui::GridLayoutGroup>();
    // Three cells of 96 and two gaps of 18 make 324, exactly the panel's width.
    grid->cellSize = {96, 96};
    grid->spacing = {18, 14};
    grid->constraintCount = 3;
    auto* wheels = wheelsObject->addComponent<WheelsPanel>();
    GameObject* paintObject = node(items, "PaintPanel", {0.5f, 1}, {0, -80}, {326, 200});
    auto* paintGrid = paintObject->addComponent<engine::ui::GridLayoutGroup>();
    // Four cells of 74 and three gaps of 10 make 326, again the panel's full width.
    paintGrid->cellSize = {74, 74};
    paintGrid->spacing = {10, 14};
    paintGrid->constraintCount = 4;
    auto* paints = paintObject->addComponent<PaintPanel>();

    engine::ui::Button* wheelsTab =
        button(items, "WheelsTab", {0, 1}, {16, -14}, {158, 46}, TAB_CHOSEN, "Wheels", 20);
    engine::ui::Button* paintTab =
        button(items, "PaintTab", {1, 1}, {-16, -14}, {158, 46}, TAB_FACE, "Paint", 20);
    // The listeners outlive this function, so they hold handles by value, and open tests each one
    // before using it.
    engine::Handle<GameObject> w(wheelsObject), p(paintObject);
    engine::Handle<engine::ui::Image> wt(wheelsTab->gameObject()->getComponent<engine::ui::Image>());
    engine::Handle<engine::ui::Image> pt(paintTab->gameObject()->getComponent<engine::ui::Image>());
    // Both panels and both tab colours are set from the one flag, so a press on the tab already
    // open changes nothing and the two panels cannot show together.
    auto open = [w, p, wt, pt](bool wheelsOpen) {
        if (w) w->setActive(wheelsOpen);
        if (p) p->setActive(!wheelsOpen);
        if (wt) wt->setColor(wheelsOpen ? TAB_CHOSEN : TAB_FACE);
        if (pt) pt->setColor(wheelsOpen ? TAB_FACE : TAB_CHOSEN);
    };
    wheelsTab->onClick.addListener([open] { open(true); });
    paintTab->onClick.addListener([open] { open(false); });

    // Put on the canvas and not on the page, which is only one of the pages the canvas holds.
    auto* ui = canvas->addComponent<UiMaster>();
    ui->rootPanel = canvas;
    ui->panels = {wheels, paints};
    // Despite its name this is the wheels' object, not the garage page.
    ui->garagePanel = wheelsObject;
    return ui;
}

void addControls(GameObject* canvas, UiMaster& ui, ControlPanel& control) {
    // An arrow of 104 at each end of the 780 leaves 572 between them; the action button of 420
    // stands in the middle with 76 free on either side.
    GameObject* bar = node(canvas, "ControlBar", {0.5f, 0}, {0, 22}, {780, 92});
    engine::ui::Button* prev =
        button(bar, "PrevCarButton", {0, 0.5f}, {0, 0}, {104, 88}, SWITCH_FACE, "", 20);
    kit::picture(node(prev->gameObject(), "Arrow", {0.5f, 0.5f}, {0, 0}, {44, 44}), "icon_arrow_left",
                 pal::white)
        ->raycastTarget = false;
    // Both arrows call switchCar and differ only in the bound step, -1 here and 1 for the next
    // car.
    prev->onClick.addListener<&UiMaster::switchCar>(&ui, -1);
    engine::ui::Button* next =
        button(bar, "NextCarButton", {1, 0.5f}, {0, 0}, {104, 88}, SWITCH_FACE, "", 20);
    kit::picture(node(next->gameObject(), "Arrow", {0.5f, 0.5f}, {0, 0}, {44, 44}), "icon_arrow_right",
                 pal::white)
        ->raycastTarget = false;
    next->onClick.addListener<&UiMaster::switchCar>(&ui, 1);

    // This panel and UnlockPanel have the same place and size, so they are meant to be shown one
    // at a time. The unlock panel starts hidden.
    GameObject* navigation = node(bar, "NavigationPanel", {0.5f, 0.5f}, {0, 0}, {420, 92});
    engine::ui::Button* play =
        button(navigation, "PlayButton", {0.5f, 0.5f}, {0, 0}, {420, 88}, pal::white, "Drive", 40);
    engine::ui::Button* buy =
        button(navigation, "BuyButton", {0.5f, 0.5f}, {0, 0}, {420, 88}, pal::green, "Buy", 36);
    auto* buyer = buy->gameObject()->addComponent<BuyButton>();
    buyer->priceText = pricedLabel(buy);
    // onPointerClick is named through BaseSlotButton, so the pointer is cast to that base to match
    // the listener's type.
    buy->onClick.addListener<&Assets::Source::UI::Base::BaseSlotButton::onPointerClick>(
        static_cast<Assets::Source::UI::Base::BaseSlotButton*>(buyer));
    // Buy has the same place and size as Drive, so it starts hidden and leaves Drive in view.
    buy->gameObject()->setActive(false);

    GameObject* unlock = node(bar, "UnlockPanel", {0.5f, 0.5f}, {0, 0}, {420, 92});
    engine::ui::Button* buyCar =
        button(unlock, "BuyCarButton", {0.5f, 0.5f}, {0, 0}, {420, 88}, pal::green, "Buy", 36);
    auto* carBuyer = buyCar->gameObject()->addComponent<BuyCarButton>();
    carBuyer->priceText = pricedLabel(buyCar);
    buyCar->onClick.addListener<&Assets::Source::UI::Base::BaseSlotButton::onPointerClick>(
        static_cast<Assets::Source::UI::Base::BaseSlotButton*>(carBuyer));
    kit::picture(node(buyCar->gameObject(), "Lock", {0, 0.5f}, {20, 0}, {36, 36}), "icon_lock", pal::white)
        ->raycastTarget = false;
    unlock->setActive(false);

    // From here on the ControlPanel can reach these widgets. buildRaceSetup also takes the Drive
    // button from it.
    control.playButton = play;
    control.playButtonImage = play->gameObject()->getComponent<engine::ui::Image>();
    control.buyButton = buy;
    control.prevCarButton = prev;
    control.nextCarButton = next;
    control.prevCarButtonImage = prev->gameObject()->getComponent<engine::ui::Image>();
    control.nextCarButtonImage = next->gameObject()->getComponent<engine::ui::Image>();
    control.availableColor = pal::green;
    control.unavailableColor = {0.36f, 0.38f, 0.42f, 1.0f};
    control.availableSwitchColor = SWITCH_FACE;
    control.navigationPanel = navigation;
    control.unlockPanel = unlock;
    control.buyCarButton = buyCar;
}

} // namespace

// The header's default argument makes three null worlds; they are passed on to the race set-up as
// they are.
UiMaster* buildGarageInterface(const std::array<GameObject*, 3>& worlds) {
    GameObject* canvas = GameObject::createUi("GarageCanvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* control = canvas->addComponent<ControlPanel>();
    control->panelType = Assets::Source::UI::Base::PANEL_TYPE::MISC;
    addTopBar(canvas, *control);
    // The garage page; Drive opens the race's set-up in its place (content/garage/GarageRaceSetup.h).
    GameObject* page = engine::ui::createStretched(canvas, "GaragePage");
    addLeftColumn(page);
    UiMaster* ui = addRightColumn(canvas, page);
    addControls(page, *ui, *control);
    // Takes Drive from the control panel and MenuButton by name from the canvas, passing over
    // either if it is not there. Called before those exist, it would leave Drive without its way
    // to the set-up and report nothing.
    buildRaceSetup(canvas, page, *ui, *control, worlds);
    return ui;
}

} // namespace content::garage
