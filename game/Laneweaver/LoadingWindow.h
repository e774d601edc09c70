#pragma once
// The loading screen's window at work: on the scene loader's screen object, its bar's horizontal
// fill follows the screen's progress. The window itself (a panel over everything with the game's
// name) is built by content/windows/LoadingWindow.h.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Image.h"

namespace Laneweaver {

class LoadingWindow : public engine::Component {
    LW_COMPONENT(LoadingWindow)
  public:
    engine::Handle<engine::ui::Image> bar;

    void visitReferences(engine::ReferenceVisitor& v) override { v(bar); }
    // Shows the screen's progress now.
    void refresh();

  protected:
    void update() override { refresh(); }
};

} // namespace Laneweaver
