/*
 * Builds the advertisement window as one tree of interface objects and hands the parts that change
 * at run time to the AdWindow component on its root. buildAdWindow() makes the root, the dimmed
 * card and the close button, and calls a helper for each of the three contents. addBanner() only
 * returns its strip, while addHouseAd() and addVideo() also write their bars, and the video its
 * countdown label, straight into the window they are given. The component must therefore exist
 * before the helpers run.
 */
#include "content/windows/AdWindow.h"

#include "content/ui/Styles.h"
#include "content/windows/PackageWindows.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CancelClicks.h"
#include "engine/ui/ModalFocus.h"
#include "engine/ui/UiObjects.h"

namespace content::windows {

namespace {

namespace kit = engine::ui::kit;
namespace pal = ui::palette;
using engine::GameObject;
using engine::ui::ImageType;
using engine::ui::TextAnchor;
using kit::node;
using Laneweaver::AdWindow;

// The video's screen and the disc under its play symbol.
constexpr glm::vec4 VIDEO_SCREEN{0.02f, 0.03f, 0.05f, 1.0f};
constexpr glm::vec4 PLAY_DISC{1.0f, 1.0f, 1.0f, 0.12f};

// A strip in the top-left corner: the tag, the game's name and a line of house ad.
GameObject* addBanner(GameObject* root) {
    GameObject* banner = node(root, "AdBanner", {0, 1}, {8, -8}, {430, 58});
    kit::image(banner, ui::panel(0.5f));
    kit::decoration(node(banner, "Coin", {0, 0.5f}, {12, 0}, {38, 38}), {"icon_coin", pal::white});
    ui::term(node(banner, "Tag", {1, 1}, {-10, -4}, {150, 16}), "Advertisement",
             ui::textStyle(12, pal::muted, TextAnchor::UPPER_RIGHT));
    kit::label(node(banner, "Name", {0, 1}, {60, -6}, {250, 24}), "LANEWEAVER",
               ui::textStyle(20, pal::yellow, TextAnchor::MIDDLE_LEFT, true));
    ui::term(node(banner, "Line", {0, 0}, {60, 6}, {360, 22}), "Weave through traffic, beat your best!",
             ui::textStyle(15, pal::white, TextAnchor::MIDDLE_LEFT));
    // The strip starts hidden; the returned pointer is what the window keeps to show it later.
    banner->setActive(false);
    return banner;
}

// The interstitial's house ad: the game's name, a line, the cash it is about, and a bar of the time
// before the card closes by itself.
GameObject* addHouseAd(GameObject* cardPanel, AdWindow& window) {
    GameObject* ad = engine::ui::createStretched(cardPanel, "HouseAd");
    kit::decoration(node(ad, "Coin", {0.5f, 1}, {0, -70}, {96, 96}), {"icon_coin", pal::white});
    kit::label(node(ad, "Name", {0.5f, 1}, {0, -176}, {560, 60}), "LANEWEAVER",
               ui::textStyle(50, pal::yellow, TextAnchor::MIDDLE_CENTER, true));
    ui::term(node(ad, "Line", {0.5f, 1}, {0, -236}, {560, 30}),
             "Earn cash on the highway, spend it in the garage.",
             ui::textStyle(20, pal::white, TextAnchor::MIDDLE_CENTER));
    // The bar goes into the window as well as into the tree, because the component needs it to
    // show the time left.
    window.timeBar = kit::bar(ad, "TimeLeft", {0.5f, 0}, {0, 100}, {560, 8}, pal::muted, ui::barStyle());
    return ad;
}

// The rewarded video: a dark screen with a play symbol, its progress and the seconds to the reward.
GameObject* addVideo(GameObject* cardPanel, AdWindow& window) {
    GameObject* video = engine::ui::createStretched(cardPanel, "Video");
    GameObject* screen = node(video, "Screen", {0.5f, 1}, {0, -56}, {540, 180});
    kit::decoration(screen, {"ui_rounded", VIDEO_SCREEN, ImageType::SLICED});
    GameObject* play = node(screen, "Play", {0.5f, 0.5f}, {0, 0}, {84, 84});
    kit::decoration(play, {"ui_disc", PLAY_DISC});
    kit::decoration(node(play, "Symbol", {0.5f, 0.5f}, {4, 0}, {46, 46}), {"icon_play", pal::white});
    window.videoBar =
        kit::bar(video, "Progress", {0.5f, 1}, {0, -250}, {540, 12}, pal::yellow, ui::barStyle());
    // The label starts empty: its text depends on the seconds left and follows countdownTerm,
    // which buildAdWindow() sets.
    window.countdown = kit::label(node(video, "Countdown", {0.5f, 1}, {0, -270}, {540, 30}), "",
                                  ui::textStyle(20, pal::white, TextAnchor::MIDDLE_CENTER, true));
    return video;
}

} // namespace

AdWindow* buildAdWindow() {
    GameObject* root = kit::canvas(AD_WINDOW_NAME, AD_SORTING_ORDER);
    // The root is kept across scene loads, so the pointers stored in the window stay usable after
    // a scene change.
    engine::dontDestroyOnLoad(root);
    auto* window = root->addComponent<AdWindow>();
    window->banner = addBanner(root);

    GameObject* card = engine::ui::createStretched(root, "AdCard");
    kit::backdrop(card, pal::backdrop);
    GameObject* panel = node(card, "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    kit::image(panel, ui::panel());
    ui::term(node(panel, "Tag", {0, 1}, {22, -14}, {300, 22}), "Advertisement",
             ui::textStyle(15, pal::muted, TextAnchor::MIDDLE_LEFT));
    // {0} is the place of the number: with 5 seconds left the pattern reads "Reward in 5 s".
    window->countdownTerm = "Reward in {0} s";
    // Both contents are stretched over the same panel and would overlap if shown together, so the
    // window holds a pointer to each.
    window->houseAd = addHouseAd(panel, *window);
    window->video = addVideo(panel, *window);
    engine::ui::Button* close = ui::button(panel, "AdCloseButton", {0.5f, 0}, {0, 22}, {220, 62}, "Close",
                                           ui::buttonStyle(ui::BUTTON::SECONDARY, 24));
    close->onClick.addListener<&AdWindow::closeCard>(window);
    // Esc or B acts as a click on this button, so both ways of closing end in closeCard().
    close->gameObject()->addComponent<engine::ui::CancelClicks>()->button = close;
    window->closeButton = close;
    // The card is switched off before the modal focus is added, so that a hidden card does not
    // take the focus from the menu or the race.
    card->setActive(false);
    engine::ui::addModalFocus(card, close->gameObject());
    window->card = card;
    return window;
}

} // namespace content::windows
