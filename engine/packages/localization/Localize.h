#pragma once
// Shows a localisation term in the interface text of its object: the text element gets the term's
// text in the current language, and again whenever the language changes. Writes only when the
// text differs.
//
//     engine::localization::setTerm(endLabel, "Mission Complete");
#include "engine/core/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace engine::localization {

class Localize : public Component {
    LW_COMPONENT(Localize)
  public:
    Localize() = default;
    explicit Localize(std::string term) : _term(std::move(term)) {}

    const std::string& term() const { return _term; }
    // Sets the term and writes its text at once.
    void setTerm(std::string term);
    // Writes the term's text into the object's text element (nothing without one, or while no term is set).
    void refresh();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::string _term;
};

// Sets the term of a text element, adding a Localize to its object if it has none.
void setTerm(ui::Text* text, std::string term);

} // namespace engine::localization
