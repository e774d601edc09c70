#pragma once
// A button: a Selectable that calls its onClick listeners when clicked with the pointer (the left
// button or a finger, released over it), when Enter or A is pressed while it has the focus, or when
// an input script clicks it by name. A button that is not interactable, or not active, calls nothing.
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    LW_COMPONENT(Button)

  public:
    ClickEvent onClick;

    void onPointerClick(const PointerEventData& data) override;
    void onSubmit() override;

    void visitReferences(ReferenceVisitor& v) override {
        Selectable::visitReferences(v);
        onClick.visitReferences(v);
    }

  private:
    void press();
};

} // namespace engine::ui
