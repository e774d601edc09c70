#pragma once
// The base of every interface panel: its kind, the object slot buttons are placed into and the
// template they are copied from. The three operations do nothing here; each panel overrides the
// ones it needs (the garage's paint and wheel panels spawn slot buttons and report that they are
// open; the game-over panel fills itself in initializePanel).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Assets::Source::UI::Base {

enum class PANEL_TYPE : std::int32_t { PAINT = 0, WHEELS = 1, UPGRADES = 2, MISC = 3 };

class BasePanel : public engine::Component {
  public:
    const char* typeName() const override { return "BasePanel"; }

    PANEL_TYPE panelType = PANEL_TYPE::PAINT;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> slotButton;

    virtual void initializePanel() {}
    virtual void spawnSlotButtons() {}
    virtual void reportActive(PANEL_TYPE) {}

    void visitReferences(engine::ReferenceVisitor& v) override;
};

} // namespace Assets::Source::UI::Base
