#include "content/windows/AdWindow.h"

#include "content/windows/PackageWindows.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/packages/windows/WindowKit.h"
#include "engine/ui/UiObjects.h"

namespace content::windows {

namespace {

namespace pal = engine::windows::palette;
namespace kit = engine::windows;
using engine::GameObject;
using Laneweaver::AdWindow;
namespace ui = engine::ui;
using ui::TextAnchor;

GameObject* node(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    return ui::createUi(parent, name, anchor, position, size);
}

// A strip in the top-left corner: the tag, the game's name and a line of house ad.
GameObject* addBanner(GameObject* root) {
    GameObject* banner = node(root, "AdBanner", {0, 1}, {8, -8}, {430, 58});
    kit::addPicture(banner, "ui_panel", pal::panel, ui::ImageType::SLICED)->borderScale = 0.5f;
    kit::addPicture(node(banner, "Coin", {0, 0.5f}, {12, 0}, {38, 38}), "icon_coin", pal::white)
        ->raycastTarget = false;
    kit::addTerm(node(banner, "Tag", {1, 1}, {-10, -4}, {150, 16}), "Advertisement", 12, pal::muted,
                 TextAnchor::UPPER_RIGHT);
    kit::addLabel(node(banner, "Name", {0, 1}, {60, -6}, {250, 24}), "LANEWEAVER", 20, pal::yellow,
                  TextAnchor::MIDDLE_LEFT, true);
    kit::addTerm(node(banner, "Line", {0, 0}, {60, 6}, {360, 22}), "Weave through traffic, beat your best!",
                 15, pal::white, TextAnchor::MIDDLE_LEFT);
    banner->setActive(false);
    return banner;
}

// The interstitial's house ad: the game's name, a line, the cash it is about, and a bar of the time
// before the card closes by itself.
GameObject* addHouseAd(GameObject* cardPanel, AdWindow& window) {
    GameObject* ad = ui::createStretched(cardPanel, "HouseAd");
    kit::addPicture(node(ad, "Coin", {0.5f, 1}, {0, -70}, {96, 96}), "icon_coin", pal::white)->raycastTarget =
        false;
    kit::addLabel(node(ad, "Name", {0.5f, 1}, {0, -176}, {560, 60}), "LANEWEAVER", 50, pal::yellow,
                  TextAnchor::MIDDLE_CENTER, true);
    kit::addTerm(node(ad, "Line", {0.5f, 1}, {0, -236}, {560, 30}),
                 "Earn cash on the highway, spend it in the garage.", 20, pal::white,
                 TextAnchor::MIDDLE_CENTER);
    window.timeBar = kit::addBar(ad, "TimeLeft", {0.5f, 0}, {0, 100}, {560, 8}, pal::muted);
    return ad;
}

// The rewarded video: a dark screen with a play symbol, its progress and the seconds to the reward.
GameObject* addVideo(GameObject* cardPanel, AdWindow& window) {
    GameObject* video = ui::createStretched(cardPanel, "Video");
    GameObject* screen = node(video, "Screen", {0.5f, 1}, {0, -56}, {540, 180});
    kit::addPicture(screen, "ui_rounded", {0.02f, 0.03f, 0.05f, 1.0f}, ui::ImageType::SLICED)->raycastTarget =
        false;
    GameObject* play = node(screen, "Play", {0.5f, 0.5f}, {0, 0}, {84, 84});
    kit::addPicture(play, "ui_disc", {1, 1, 1, 0.12f})->raycastTarget = false;
    kit::addPicture(node(play, "Symbol", {0.5f, 0.5f}, {4, 0}, {46, 46}), "icon_play", pal::white)
        ->raycastTarget = false;
    window.videoBar = kit::addBar(video, "Progress", {0.5f, 1}, {0, -250}, {540, 12}, pal::yellow);
    window.countdown = kit::addLabel(node(video, "Countdown", {0.5f, 1}, {0, -270}, {540, 30}), "", 20,
                                     pal::white, TextAnchor::MIDDLE_CENTER, true);
    return video;
}

} // namespace

AdWindow* buildAdWindow() {
    GameObject* root = kit::createWindowCanvas(AD_WINDOW_NAME, AD_SORTING_ORDER);
    engine::dontDestroyOnLoad(root);
    auto* window = root->addComponent<AdWindow>();
    window->banner = addBanner(root);

    GameObject* card = ui::createStretched(root, "AdCard");
    kit::addBackdrop(card);
    GameObject* panel = node(card, "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    kit::addPicture(panel, "ui_panel", pal::panel, ui::ImageType::SLICED);
    kit::addTerm(node(panel, "Tag", {0, 1}, {22, -14}, {300, 22}), "Advertisement", 15, pal::muted,
                 TextAnchor::MIDDLE_LEFT);
    window->countdownTerm = "Reward in {0} s";
    window->houseAd = addHouseAd(panel, *window);
    window->video = addVideo(panel, *window);
    ui::Button* close =
        kit::addButton(panel, "AdCloseButton", {0.5f, 0}, {0, 22}, {220, 62}, pal::slate, "Close", 24);
    close->onClick.addListener<&AdWindow::closeCard>(window);
    close->gameObject()->addComponent<kit::CancelClicks>()->button = close;
    window->closeButton = close;
    card->setActive(false);
    kit::addModalFocus(card, close->gameObject());
    window->card = card;
    return window;
}

} // namespace content::windows
