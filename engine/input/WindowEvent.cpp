/*
 * Translates one SDL event into the engine's WindowEvent. The result is true only for the kinds
 * mapped here, and out is meaningful only then.
 */
#include "engine/input/WindowEvent.h"

#include <SDL2/SDL_events.h>

namespace engine {

bool toWindowEvent(const SDL_Event& event, WindowEvent& out) {
    using Kind = WindowEvent::Kind;
    if (event.type == SDL_QUIT) {
        // SDL_QUIT concerns the whole application and carries no window, so the id is 0.
        out = WindowEvent{Kind::CLOSE, 0, 0, 0};
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    // Sets the id and zero sizes for the cases below; a window event that is not mapped still
    // overwrites out.
    out = WindowEvent{Kind::EXPOSED, event.window.windowID, 0, 0};
    switch (event.window.event) {
    // SDL sends this for resizes made by program calls as well as by the user, unlike
    // SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        out.kind = Kind::RESIZED;
        out.width = event.window.data1;
        out.height = event.window.data2;
        return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.kind = Kind::FOCUS_GAINED;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        out.kind = Kind::FOCUS_LOST;
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        out.kind = Kind::MINIMIZED;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        out.kind = Kind::RESTORED;
        return true;
    case SDL_WINDOWEVENT_SHOWN:
        out.kind = Kind::SHOWN;
        return true;
    case SDL_WINDOWEVENT_HIDDEN:
        out.kind = Kind::HIDDEN;
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
        out.kind = Kind::EXPOSED;
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        out.kind = Kind::CLOSE;
        return true;
    default:
        return false;
    }
}

} // namespace engine
