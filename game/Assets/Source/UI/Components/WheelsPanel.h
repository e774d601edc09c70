#pragma once
// The wheels panel: one wheel button per catalogue wheel pack with the pack's icon, a lock mark and
// the price on every pack not owned yet, and a frame round the garage's current pack.
// The lock marks refresh every tenth frame; while the panel is open it reports itself on onActive
// when it opens and then every thirtieth frame, which tells the buy button to buy wheel packs.
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace Assets::Source::UI::Components {

class WheelsPanel : public Base::BasePanel {
    LW_COMPONENT(WheelsPanel)

  public:
    static inline Utilities::Event<WheelsPanel, Base::PANEL_TYPE> onActive{
        "onActive", Utilities::NoListeners::Level::SILENT};

    WheelsPanel() { panelType = Base::PANEL_TYPE::WHEELS; }
    WheelsPanel(const WheelsPanel& other) : BasePanel(other) {}

    std::vector<DataControl::VehiclesData::WheelDataSlot>* wheelsSlotsObjects = nullptr;
    std::vector<engine::Handle<engine::ui::Button>> wheelsButtons;
    std::vector<engine::Handle<WheelButton>> wheelButtonComponents;
    int32_t counter = 0, counterMax = 10;
    int32_t repeatCounter = 0, repeatCounterMax = 30;

    void initializePanel() override;
    void spawnSlotButtons() override;
    void reportActive(Base::PANEL_TYPE type) override { onActive.raise(type); }
    void refreshLocks();
    // The colour set of the wheel and upgrade buttons.
    static engine::ui::ColorBlock buttonColors();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(wheelsButtons);
        v(wheelButtonComponents);
    }

  protected:
    void onEnable() override;
    void start() override;
    void update() override;

  private:
    void refreshChosen();
    bool _started = false;
    int _chosen = -1;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
