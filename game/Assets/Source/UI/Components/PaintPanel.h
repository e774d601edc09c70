#pragma once
// The paint panel: one paint button per catalogue paint, its swatch in the paint's colour, a lock
// mark and the price on every paint not owned yet, and a frame round the garage's current paint.
// The lock marks refresh every tenth frame; while the panel is open it reports itself on onActive
// when it opens and then every thirtieth frame, which tells the buy button to buy paints.
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Components/PaintButton.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace Assets::Source::UI::Components {

class PaintPanel : public Base::BasePanel {
    LW_COMPONENT(PaintPanel)

  public:
    static inline Utilities::Event<PaintPanel, Base::PANEL_TYPE> onActive{
        "onActive", Utilities::NoListeners::Level::SILENT};

    PaintPanel() { panelType = Base::PANEL_TYPE::PAINT; }
    PaintPanel(const PaintPanel& other) : BasePanel(other) {}

    std::vector<DataControl::VehiclesData::PaintDataSlot>* paintSlotsObjects = nullptr;
    std::vector<engine::Handle<engine::ui::Button>> paintButtonsObjs;
    std::vector<engine::Handle<PaintButton>> paintButtons;
    int32_t counter = 0, counterMax = 10;
    int32_t repeatCounter = 0, repeatCounterMax = 30;

    void initializePanel() override;
    void spawnSlotButtons() override;
    void reportActive(Base::PANEL_TYPE type) override { onActive.raise(type); }
    void refreshLocks();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(paintButtonsObjs);
        v(paintButtons);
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
