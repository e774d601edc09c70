#pragma once
// The language dialog. Each language button calls Buttons with its language's name: the button
// grows (to 1.3 over 0.15 s) and the one marked before shrinks back; the localisation makes that
// language current (every text follows at once) or, when it has no such language, the
// not-supported dialog opens and the language stays. OK stores the marked button's name under
// "LastLanguageButton" and closes the dialog; each time the dialog opens, the button of that name
// is marked again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <string>

class ChangeLanguage : public engine::Component {
    LW_COMPONENT(ChangeLanguage)

  public:
    static constexpr const char* LAST_LANGUAGE_KEY = "LastLanguageButton";
    static constexpr float SCALE_SECONDS = 0.15f;

    engine::Handle<engine::ui::Text> languageName; // not read
    engine::Handle<engine::GameObject> languageNotSupportDialog;

    void Buttons(std::string language);
    void OKButton();

    engine::GameObject* marked() const { return lastSelectedObj.get(); }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(languageName);
        v(languageNotSupportDialog);
        v(lastSelectedObj);
    }

  protected:
    void onEnable() override;

  private:
    engine::Handle<engine::GameObject> lastSelectedObj;
};
