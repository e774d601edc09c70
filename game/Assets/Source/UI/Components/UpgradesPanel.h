#pragma once
// The upgrades panel: three upgrade buttons (speed, handling, braking), each with its rating's
// icon and the price of its next step with the coin, and a "full" mark in place of the price while
// the rating is at its limit. Prices and marks refresh every tenth frame.
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Components/UpgradeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace Assets::Source::UI::Components {

class UpgradesPanel : public Base::BasePanel {
    LW_COMPONENT(UpgradesPanel)

  public:
    UpgradesPanel() { panelType = Base::PANEL_TYPE::UPGRADES; }
    UpgradesPanel(const UpgradesPanel& other) : BasePanel(other) {}

    std::vector<engine::Handle<UpgradeButton>> upgradesButtons;
    engine::Handle<engine::ui::Button> speedUpgradeButton, handlingUpgradeButton, brakingUpgradeButton;
    uint16_t speedUpgradePrice = 0, handlingUpgradePrice = 0, brakingUpgradePrice = 0;
    engine::Handle<engine::ui::Text> speedPriceText, handlingPriceText, brakingPriceText;
    int32_t counter = 0, counterMax = 10;

    void initializePanel() override;
    void spawnSlotButtons() override;
    void refresh();

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;
    void update() override;

  private:
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
