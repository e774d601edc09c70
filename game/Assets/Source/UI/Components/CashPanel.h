#pragma once
// The cash display: every fifth frame it takes a positive cash mirror ("UserEarningPreff") back
// into the profile and writes the profile's cash, when it changed, as plain digits.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Source::UI::Components {

class CashPanel : public Base::BasePanel {
    LW_COMPONENT(CashPanel)

  public:
    engine::Handle<engine::ui::Text> cashText;
    int32_t counter = 0;
    int32_t counterMax = 5;

    void initializePanel() override;
    void refresh();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(cashText);
    }

  protected:
    void awake() override { initializePanel(); }
    void start() override;
    void update() override;

  private:
    int64_t _shown = -1;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
