#pragma once
// The settings row that switches the ads that come unasked (the banner and the interstitials) on
// or off: "AdsOff" in the preference store, read by the ad service at every request
// (engine::ads::Advertising). A rewarded video the player asks for plays either way, so the switch
// never makes a reward free. The row's button shows "On" or "Off" in the current language.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Laneweaver {

class AdsSetting : public engine::Component {
    LW_COMPONENT(AdsSetting)

  public:
    engine::Handle<engine::ui::Text> valueText;

    // The row's button.
    void toggle();

    void visitReferences(engine::ReferenceVisitor& v) override { v(valueText, "Ads value text"); }

  protected:
    void onEnable() override { refresh(true); }
    // Written again when the language changes (the switch itself changes only by toggle()).
    void update() override { refresh(false); }

  private:
    void refresh(bool readSetting);
    bool _on = true;
    std::uint64_t _language = ~std::uint64_t(0); // the language changes seen when last written
    bool _written = false;
};

} // namespace Laneweaver
