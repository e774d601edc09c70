#pragma once
// The world of the next race: city highway (WORLD_A), desert highway (WORLD_B) or island bridge
// (WORLD_C), written into the game configuration. The button of the chosen world shows its frame
// (`worldButtons`, in world order; checked every frame, written on change), and the showroom behind
// the garage shows that world's sky (`worlds`, one of which is active). Locked worlds are the
// business of Custom2, which keeps their buttons from being pressed.
#include "game/Assets/Source/UI/Base/BasePanel.h"

#include "engine/core/References.h"

#include <array>

namespace Assets::Source::UI::Components {

class LocationPanel : public Base::BasePanel {
    LW_COMPONENT(LocationPanel)

  public:
    std::array<engine::Handle<engine::GameObject>, 3> worldButtons;
    std::array<engine::Handle<engine::GameObject>, 3> worlds;

    void chooseLocationWorldA();
    void chooseLocationWorldB();
    void chooseLocationWorldC();

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        for (auto& b : worldButtons)
            v(b);
        for (auto& w : worlds)
            v(w);
    }

  protected:
    void update() override;

  private:
    void choose(int world);
};

} // namespace Assets::Source::UI::Components
