/*
 * Mirrors the ad service's state into the window's objects. show() is handed the open card and the
 * banner flag, while holdBanner() comes from the game; both meet in showBanner(), where the banner
 * is visible only if shown and not held. Closing goes the other way: closeCard() only asks the
 * service.
 */
#include "game/Laneweaver/AdWindow.h"

#include "engine/core/GameObject.h"
#include "engine/packages/localization/Localization.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Laneweaver {

using engine::ads::Card;
using engine::ads::CardKind;

void AdWindow::closeCard() {
    engine::ads::service().closeCard();
}

void AdWindow::holdBanner(bool held) {
    _bannerHeld = held;
    showBanner();
}

void AdWindow::showBanner() {
    const bool visible = _bannerShown && !_bannerHeld;
    if (engine::GameObject* b = banner.get(); b && b->activeSelf() != visible) b->setActive(visible);
}

void AdWindow::show(const Card& shown, bool bannerShown) {
    _bannerShown = bannerShown;
    showBanner();
    engine::GameObject* c = card.get();
    if (!c) return;
    const bool open = shown.kind != CardKind::NONE;
    if (c->activeSelf() != open) c->setActive(open);
    if (!open) {
        // No countdown is ever -1, so the next video writes its text even if it starts at the same
        // number.
        _shownSeconds = -1;
        return;
    }
    const bool isVideo = shown.kind == CardKind::REWARDED_VIDEO;
    if (engine::GameObject* v = video.get(); v && v->activeSelf() != isVideo) v->setActive(isVideo);
    if (engine::GameObject* h = houseAd.get(); h && h->activeSelf() == isVideo) h->setActive(!isVideo);

    const float total = shown.secondsShown + shown.secondsLeft;
    // A card with no total time counts as done, which also avoids dividing by zero.
    const float done = total > 0.0f ? shown.secondsShown / total : 1.0f;
    if (isVideo) {
        if (engine::ui::Image* bar = videoBar.get()) bar->setFillAmount(done);
        // Rounded up, so 4.2 s left reads 5 and 0 appears only at the end. The small offset keeps
        // float noise from adding a second: 3.00005 reads 3, not 4.
        const int seconds = static_cast<int>(std::ceil(std::max(shown.secondsLeft, 0.0f) - 1e-4f));
        if (seconds != _shownSeconds) {
            _shownSeconds = seconds;
            if (engine::ui::Text* t = countdown.get()) {
                std::string text = engine::localization::service().text(countdownTerm);
                if (const auto at = text.find("{0}"); at != std::string::npos)
                    text.replace(at, 3, std::to_string(seconds));
                t->setText(text);
            }
        }
    } else if (engine::ui::Image* bar = timeBar.get()) {
        bar->setFillAmount(1.0f - done);
    }
}

} // namespace Laneweaver
