/*
 * Builds the ad window's object tree and then mirrors the ad service's state in it. create makes
 * the banner and one card panel that holds both the house ad and the video, and stores handles to
 * the parts that change. show switches those parts on or off and updates the bars and the
 * countdown from the Card it is given. Closing goes the other way: the button calls closeCard,
 * which only tells the service and leaves the card's visibility to show.
 */
#include "engine/packages/ads/AdWindow.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localization.h"
#include "engine/packages/windows/WindowKit.h"
#include "engine/ui/UiObjects.h"

#include <cmath>
#include <string>

namespace engine::ads {

namespace {

namespace pal = windows::palette;
using ui::TextAnchor;

// Looked up through the localization service first; show fills in {0} afterwards, so a translation
// can place the number where it needs to.
constexpr const char* kRewardTerm = "Reward in {0} s";

GameObject* node(GameObject* parent, std::string_view name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    return ui::createUi(parent, name, anchor, position, size);
}

// A strip in the top-left corner: the tag, the game's name and a line of house ad.
GameObject* addBanner(GameObject* root) {
    GameObject* banner = node(root, "AdBanner", {0, 1}, {8, -8}, {430, 58});
    windows::addPicture(banner, "ui_panel", pal::panel, ui::ImageType::SLICED)->borderScale = 0.5f;
    windows::addPicture(node(banner, "Coin", {0, 0.5f}, {12, 0}, {38, 38}), "icon_coin", pal::white)
        ->raycastTarget = false;
    windows::addTerm(node(banner, "Tag", {1, 1}, {-10, -4}, {150, 16}), "Advertisement", 12, pal::muted,
                     TextAnchor::UPPER_RIGHT);
    windows::addLabel(node(banner, "Name", {0, 1}, {60, -6}, {250, 24}), "LANEWEAVER", 20, pal::yellow,
                      TextAnchor::MIDDLE_LEFT, true);
    windows::addTerm(node(banner, "Line", {0, 0}, {60, 6}, {360, 22}),
                     "Weave through traffic, beat your best!", 15, pal::white, TextAnchor::MIDDLE_LEFT);
    banner->setActive(false);
    return banner;
}

// The interstitial's house ad: the game's name, a line, the cash it is about, and a bar of the time
// before the card closes by itself.
GameObject* addHouseAd(GameObject* cardPanel, AdWindow& window) {
    GameObject* ad = ui::createStretched(cardPanel, "HouseAd");
    windows::addPicture(node(ad, "Coin", {0.5f, 1}, {0, -70}, {96, 96}), "icon_coin", pal::white)
        ->raycastTarget = false;
    windows::addLabel(node(ad, "Name", {0.5f, 1}, {0, -176}, {560, 60}), "LANEWEAVER", 50, pal::yellow,
                      TextAnchor::MIDDLE_CENTER, true);
    windows::addTerm(node(ad, "Line", {0.5f, 1}, {0, -236}, {560, 30}),
                     "Earn cash on the highway, spend it in the garage.", 20, pal::white,
                     TextAnchor::MIDDLE_CENTER);
    window.timeBar = windows::addBar(ad, "TimeLeft", {0.5f, 0}, {0, 100}, {560, 8}, pal::muted);
    return ad;
}

// The rewarded video: a dark screen with a play symbol, its progress and the seconds to the reward.
GameObject* addVideo(GameObject* cardPanel, AdWindow& window) {
    GameObject* video = ui::createStretched(cardPanel, "Video");
    GameObject* screen = node(video, "Screen", {0.5f, 1}, {0, -56}, {540, 180});
    windows::addPicture(screen, "ui_rounded", {0.02f, 0.03f, 0.05f, 1.0f}, ui::ImageType::SLICED)
        ->raycastTarget = false;
    GameObject* play = node(screen, "Play", {0.5f, 0.5f}, {0, 0}, {84, 84});
    windows::addPicture(play, "ui_disc", {1, 1, 1, 0.12f})->raycastTarget = false;
    windows::addPicture(node(play, "Symbol", {0.5f, 0.5f}, {4, 0}, {46, 46}), "icon_play", pal::white)
        ->raycastTarget = false;
    window.videoBar = windows::addBar(video, "Progress", {0.5f, 1}, {0, -250}, {540, 12}, pal::yellow);
    // show writes the text on its first call for a video, because _shownSeconds is then -1.
    window.countdown = windows::addLabel(node(video, "Countdown", {0.5f, 1}, {0, -270}, {540, 30}), "", 20,
                                         pal::white, TextAnchor::MIDDLE_CENTER, true);
    return video;
}

} // namespace

AdWindow* AdWindow::create() {
    GameObject* root = windows::createWindowCanvas(kObjectName, kSortingOrder);
    // Keeps the whole tree through scene loads, since the parts are all created under this root.
    dontDestroyOnLoad(root);
    auto* window = root->addComponent<AdWindow>();
    window->banner = addBanner(root);

    GameObject* card = ui::createStretched(root, "AdCard");
    windows::addBackdrop(card);
    GameObject* panel = node(card, "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    windows::addPicture(panel, "ui_panel", pal::panel, ui::ImageType::SLICED);
    windows::addTerm(node(panel, "Tag", {0, 1}, {22, -14}, {300, 22}), "Advertisement", 15, pal::muted,
                     TextAnchor::MIDDLE_LEFT);
    window->houseAd = addHouseAd(panel, *window);
    window->video = addVideo(panel, *window);
    // The button sits on the panel, outside houseAd and video, so one button serves both kinds of
    // card.
    ui::Button* close =
        windows::addButton(panel, "AdCloseButton", {0.5f, 0}, {0, 22}, {220, 62}, pal::slate, "Close", 24);
    close->onClick.addListener<&AdWindow::closeCard>(window);
    close->gameObject()->addComponent<windows::CancelClicks>()->button = close;
    window->closeButton = close;
    card->setActive(false);
    windows::addModalFocus(card, close->gameObject());
    window->card = card;
    return window;
}

void AdWindow::closeCard() {
    service().closeCard();
}

void AdWindow::show(const Card& shown, bool bannerShown) {
    // show runs again and again while a card is open, so setActive is called only on a real
    // change.
    if (GameObject* b = banner.get(); b && b->activeSelf() != bannerShown) b->setActive(bannerShown);
    GameObject* c = card.get();
    if (!c) return;
    const bool open = shown.kind != CardKind::NONE;
    if (c->activeSelf() != open) c->setActive(open);
    if (!open) {
        // The countdown is never negative, so -1 makes the next video write its text even if it
        // starts at the number last shown.
        _shownSeconds = -1;
        return;
    }
    const bool isVideo = shown.kind == CardKind::REWARDED_VIDEO;
    if (GameObject* v = video.get(); v && v->activeSelf() != isVideo) v->setActive(isVideo);
    // The house ad is wanted exactly when the video is not, so activeSelf equal to isVideo means
    // it is in the wrong state.
    if (GameObject* h = houseAd.get(); h && h->activeSelf() == isVideo) h->setActive(!isVideo);

    const float total = shown.secondsShown + shown.secondsLeft;
    // 6 s shown and 2 s left give 6 / 8 = 0.75. A card with no duration counts as done, which also
    // avoids dividing by zero.
    const float done = total > 0.0f ? shown.secondsShown / total : 1.0f;
    if (isVideo) {
        if (ui::Image* bar = videoBar.get()) bar->setFillAmount(done);
        // Rounds up, so 2.3 s left reads 3. The small subtraction absorbs float error: 3.00005
        // reads 3 and not 4, and 0 still gives 0.
        const int seconds = static_cast<int>(std::ceil(std::max(shown.secondsLeft, 0.0f) - 1e-4f));
        // The term is looked up and the text rebuilt only when the whole number changes, not at
        // every step.
        if (seconds != _shownSeconds) {
            _shownSeconds = seconds;
            if (ui::Text* t = countdown.get()) {
                std::string text = localization::service().text(kRewardTerm);
                // With 5 s left, "Reward in {0} s" becomes "Reward in 5 s"; 3 is the length of the
                // placeholder. A translation without it is shown as it stands.
                if (const auto at = text.find("{0}"); at != std::string::npos)
                    text.replace(at, 3, std::to_string(seconds));
                t->setText(text);
            }
        }
    } else if (ui::Image* bar = timeBar.get()) {
        // This bar runs down where the video's fills up: at done 0.75 it is filled to 0.25.
        bar->setFillAmount(1.0f - done);
    }
}

} // namespace engine::ads
