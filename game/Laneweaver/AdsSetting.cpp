/*
 * Switches the ads setting and keeps its label current: toggle() and enabling read the stored
 * setting, while the per-frame refresh checks only for a language change.
 */
#include "game/Laneweaver/AdsSetting.h"

#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"

namespace Laneweaver {

void AdsSetting::toggle() {
    engine::ads::Advertising::setAdsEnabled(!engine::ads::Advertising::adsEnabled());
    refresh(true);
}

void AdsSetting::refresh(bool readSetting) {
    auto& texts = engine::localization::service();
    bool changed = !_written || texts.languageChanges() != _language;
    if (readSetting) {
        const bool on = engine::ads::Advertising::adsEnabled();
        changed = changed || on != _on;
        _on = on;
    }
    engine::ui::Text* t = valueText.get();
    // Without a text object nothing is marked as written, so a first label still waiting is tried
    // again next frame.
    if (!changed || !t) return;
    _written = true;
    _language = texts.languageChanges();
    t->setText(texts.text(_on ? "On" : "Off"));
}

} // namespace Laneweaver
