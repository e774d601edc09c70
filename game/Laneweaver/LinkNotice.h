#pragma once
// The small notice a screen shows when a web page (a store page, the privacy terms) could not be
// opened: `panel` is shown for `seconds` of real time (a paused game counts too), then hidden
// again. One per screen; the last one made is `instance`, which Laneweaver::openWebPage uses.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

namespace Laneweaver {

class LinkNotice : public engine::Component {
    LW_COMPONENT(LinkNotice)

  public:
    static inline engine::Handle<LinkNotice> instance;

    engine::Handle<engine::GameObject> panel;
    float seconds = 4.0f;

    void show();
    bool shown() const;

    void visitReferences(engine::ReferenceVisitor& v) override { v(panel, "Notice panel"); }

  protected:
    void awake() override;
    void update() override;

  private:
    float _left = 0.0f;
};

} // namespace Laneweaver
