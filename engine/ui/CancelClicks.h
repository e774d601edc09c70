#pragma once
// Esc or B while this control is selected clicks `button`: a window's way out (close, no thanks).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class CancelClicks : public Component, public ICancelHandler {
    LW_COMPONENT(CancelClicks)
  public:
    Handle<Button> button;

    void onCancel() override;
    void visitReferences(ReferenceVisitor& v) override { v(button); }
};

} // namespace engine::ui
