#pragma once
// The first start's questions on the first screen a player meets (the main menu): the privacy
// terms until they are accepted ("privacy" = 6676), then, once, the language dialog (as the garage
// would on its first start: "IsRunningFirstTime" = 6676 is stored when it opens, so the garage
// does not ask again). A later start asks nothing.
//
// The ads the privacy terms are about come after the questions: `afterConsent` (the menu's ad
// requests) is switched on once the terms are accepted and the language dialog, if it opened, is
// closed; at once on a later start.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <string>

namespace Laneweaver {

class FirstStartDialogs : public engine::Component {
    LW_COMPONENT(FirstStartDialogs)

  public:
    engine::Handle<engine::GameObject> privacyDialog;
    engine::Handle<engine::GameObject> languageDialog;
    engine::Handle<engine::GameObject> afterConsent;
    std::string privacyURL;

    // The privacy dialog's controls.
    void AcceptPrivacy();
    void VisitWeb();

    bool languagePending() const { return _languagePending; }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(privacyDialog);
        v(languageDialog);
        v(afterConsent);
    }

  protected:
    void start() override;
    void update() override;

  private:
    bool _languagePending = false;
    bool _released = false;
};

} // namespace Laneweaver
