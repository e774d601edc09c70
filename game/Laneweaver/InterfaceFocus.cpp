/*
 * Keeps a tally of enabled components per kind and derives the navigation switch from it whenever
 * one is enabled or disabled. Panels additionally claim the selection on enable and give it up on
 * disable, while driving components only affect the tally.
 */
#include "game/Laneweaver/InterfaceFocus.h"

#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/References.h"
#include "engine/ui/Interface.h"

namespace Laneweaver {

namespace {

struct Counts {
    int driving = 0;
    int panels = 0;
};

// The enabled focus components of the current runtime.
Counts& counts() {
    static const Assets::Source::Utilities::RunWide<Counts> c;
    return c.get();
}

void apply() {
    // An open panel outweighs driving: one driving and no panel gives off, one of each gives on,
    // and neither gives on.
    const Counts& c = counts();
    engine::ui::Interface::current().events().navigationEnabled = c.panels > 0 || c.driving == 0;
}

// The ancestor counts as within itself, and a null `g` gives false.
bool isWithin(const engine::GameObject* g, const engine::GameObject* ancestor) {
    for (; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

} // namespace

void InterfaceFocus::visitReferences(engine::ReferenceVisitor& v) {
    v(firstSelected);
}

void InterfaceFocus::onEnable() {
    (kind == KIND::DRIVING ? counts().driving : counts().panels) += 1;
    apply();
    if (kind != KIND::PANEL) return;
    auto& events = engine::ui::Interface::current().events();
    events.setFirstSelectedGameObject(firstSelected.get());
    events.setSelectedGameObject(firstSelected.get());
    // The panel opens with its first control in the focus frame, whatever the pointer did before.
    events.showFocusFrame();
}

void InterfaceFocus::onDisable() {
    (kind == KIND::DRIVING ? counts().driving : counts().panels) -= 1;
    apply();
    if (kind != KIND::PANEL) return;
    auto& events = engine::ui::Interface::current().events();
    // The selection may have moved to another object meanwhile, so only one inside this panel is
    // cleared.
    if (isWithin(events.currentSelectedGameObject(), gameObject())) events.setSelectedGameObject(nullptr);
    if (events.firstSelectedGameObject() == firstSelected.get()) events.setFirstSelectedGameObject(nullptr);
}

} // namespace Laneweaver
