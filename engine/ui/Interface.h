#pragma once
// The runtime's interface service: the canvases, the controls (Selectables), the picture atlas and
// the event system. Canvases and controls join it in onEnable and leave in onDisable.
//
// In the frame (engine/core/Runtime.h), at step 4a (after the start hooks, before any update reads
// what the events changed) it lays out every canvas for the current screen size and runs the event
// system: pointer and touch events, keyboard and gamepad focus, submit and cancel, and the
// controls' colour fades. At step 8 it draws every canvas after the 3D part of the frame (it is the
// rendering service's FrameContributor), in canvas order, laid out again for what the frame's
// updates, routines and tweens moved, and the focus frame around the selected control while the
// player steers the focus with keys or a pad (from the start, until a pointer press), and a fainter
// frame around the interactable control under the mouse.
//
//     auto& ui = engine::ui::Interface::current();
//     ui.sprites()           // the atlas (content/ui/UiPictures.h installs it)
//     ui.events()            // selection, raycasts, cancel listeners (EventSystem.h)
#include "engine/core/Service.h"
#include "engine/render/Rendering.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteLibrary.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {

class Canvas;
class Selectable;

class Interface final : public Service, public render::FrameContributor {
  public:
    static constexpr ServiceOrder order{{Phase::INTERFACE_EVENTS, Phase::END_OF_FRAME, Phase::SHUTDOWN}, 300};

    Interface();
    ~Interface() override;
    static Interface& current();

    EventSystem& events() { return _events; }
    SpriteLibrary& sprites() { return _sprites; }
    const SpriteLibrary& sprites() const { return _sprites; }

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void add(Selectable& selectable) { _selectables.add(selectable); }
    void remove(Selectable& selectable) { _selectables.remove(selectable); }

    // What a running component is to the canvases' walk, known by its registry slot, so the walk
    // over every object of an interface needs no type tests. Graphics, layout groups and canvases
    // set theirs in onEnable and clear it in onDisable.
    enum Role : std::uint8_t { GRAPHIC = 1, LAYOUT_GROUP = 2, CANVAS = 4 };
    void setRole(const Component& c, Role role, bool on);
    std::uint8_t roles(const Component& c) const {
        const std::uint32_t slot = c.slot();
        return slot < _roles.size() ? _roles[slot] : 0;
    }

    // Canvases in drawing order (sortingOrder, then the order they were enabled).
    const std::vector<Canvas*>& canvases();
    template <class F> void forEachSelectable(F&& f) { _selectables.forEach(f); }
    // The screen the interface is laid out for (the rendering backend's picture size).
    glm::vec2 screenSize() const;
    // Lays out every canvas for the screen now.
    void refreshCanvases();

    // The colour of the focus frame drawn around the selected control, and of the fainter frame
    // around an interactable control under the mouse.
    glm::vec4 focusColor{0.35f, 0.85f, 1.0f, 1.0f};
    glm::vec4 hoverColor{1.0f, 1.0f, 1.0f, 0.55f};

    void interfaceEvents() override;
    void contribute(render::FrameList& frame, const render::RenderBackend& backend) override;
    void advanceUndrawn() override;
    void endOfFrame() override;
    void shutdown() override;

  private:
    void drawFocus(render::FrameList& frame);
    void drawFrame(render::FrameList& frame, GameObject& around, glm::vec4 color, float grow,
                   render::AtlasRegion& region);

    EventSystem _events;
    SpriteLibrary _sprites;
    Members<Canvas> _canvasMembers;
    std::vector<Canvas*> _canvases; // sorted copy
    bool _canvasesChanged = true;
    Members<Selectable> _selectables;
    std::vector<std::uint8_t> _roles; // by registry slot
    bool _joinedRendering = false;
    render::AtlasRegion _focusRegion; // the focus frame's picture, for this frame's draw
    render::AtlasRegion _hoverRegion; // and the hover frame's
};

} // namespace engine::ui
