/*
 * Holds an overlay, then fades it out and destroys it. start launches the hold routine, which
 * records the image's colour, waits and sets _isReadyToRelease; until then update does nothing.
 */
#include "game/Assets/Source/UI/Components/FadeInScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Assets::Source::UI::Components {

void FadeInScreen::awake() {
    if (!imageToFade) engine::Log::error("Image to fade is null");
}

void FadeInScreen::start() {
    startRoutine("hold", hold());
}

engine::Routine FadeInScreen::hold() {
    if (engine::ui::Image* image = imageToFade.get()) _originalColor = image->color();
    _currentAlpha = alphaStart;
    co_await engine::seconds(HOLD_SECONDS);
    _isReadyToRelease = true;
}

void FadeInScreen::update() {
    if (!_isReadyToRelease) return;
    _currentAlpha -= engine::Time::deltaTime() * fadeSpeed;
    // Only the alpha changes; red, green and blue stay as hold recorded them.
    _applicationColor = glm::vec4(glm::vec3(_originalColor), _currentAlpha);
    if (engine::ui::Image* image = imageToFade.get()) image->setColor(_applicationColor);
    if (_currentAlpha <= 0.0f) {
        // Cleared first, so that destruction is requested only once.
        _isReadyToRelease = false;
        if (engine::ui::Image* image = imageToFade.get())
            engine::destroy(image->gameObject());
        else
            engine::destroy(gameObject());
    }
}

} // namespace Assets::Source::UI::Components
