/*
 * Keeps a text element showing its term: setting the term and enabling the component both lead to
 * refresh(), which asks the Localization service for the text. While enabled, the component is
 * joined to that service.
 */
#include "engine/packages/localization/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine::localization {

void Localize::setTerm(std::string term) {
    _term = std::move(term);
    refresh();
}

void Localize::refresh() {
    if (_term.empty() || !Runtime::exists()) return;
    auto* text = getComponent<ui::Text>();
    if (!text) return;
    const std::string shown = service().text(_term);
    if (text->text() != shown) text->setText(shown);
}

void Localize::onEnable() {
    service().join(*this);
    refresh(); // the language may have changed while it was off
}

void Localize::onDisable() {
    // A null result means there is no service to leave.
    if (auto* s = Runtime::current().findService<Localization>()) s->leave(*this);
}

void setTerm(ui::Text* text, std::string term) {
    if (!text) {
        Log::error("Cannot set the term '" + term + "': the text element is null");
        return;
    }
    auto* localize = text->getComponent<Localize>();
    // The new component has an empty term, so it writes nothing before the setTerm() below.
    if (!localize) localize = text->gameObject()->addComponent<Localize>();
    localize->setTerm(std::move(term));
}

} // namespace engine::localization
