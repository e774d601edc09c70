#pragma once
// Window events that the input service drains with the rest of SDL's queue and hands to the
// window's owner (the renderer).
#include <cstdint>

union SDL_Event;

namespace engine {

struct WindowEvent {
    enum class Kind { RESIZED, FOCUS_GAINED, FOCUS_LOST, MINIMIZED, RESTORED, SHOWN, HIDDEN, EXPOSED, CLOSE };
    Kind kind = Kind::EXPOSED;
    std::uint32_t windowId = 0;
    int width = 0, height = 0; // RESIZED: the new size in window points
};

// The window event an SDL event stands for (SDL_QUIT is a CLOSE), or false if it is none.
bool toWindowEvent(const SDL_Event& event, WindowEvent& out);

} // namespace engine
