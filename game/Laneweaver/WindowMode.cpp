/*
 * Keeps the stored choice and the live window mode apart: stored and remember touch only the
 * preferences, fullscreen and set only the renderer.
 */
#include "game/Laneweaver/WindowMode.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Rendering.h"

namespace Laneweaver {

bool WindowMode::stored() {
    // A missing key or another number counts as windowed.
    return engine::Prefs::getInt(KEY) == FLAG_SET;
}

void WindowMode::remember(bool fullscreen) {
    if (fullscreen)
        engine::Prefs::setInt(KEY, FLAG_SET);
    else
        engine::Prefs::deleteKey(KEY);
}

bool WindowMode::fullscreen() {
    return engine::Runtime::exists() &&
           engine::Runtime::current().service<engine::render::Rendering>().fullscreen();
}

void WindowMode::set(bool fullscreen) {
    if (!engine::Runtime::exists()) return;
    engine::Runtime::current().service<engine::render::Rendering>().setFullscreen(fullscreen);
}

} // namespace Laneweaver
