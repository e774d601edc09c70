// Turns SDL events into changes of the input state.
#include "engine/input/InputState.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_sensor.h>
#include <SDL2/SDL_touch.h>

namespace engine {

namespace {

// SDL reports accelerations in m/s² with +y up for a device at rest; the game reads g with the
// opposite sign (lying flat reads z = -1, tilting right raises x).
glm::vec3 toGameAcceleration(const float* data) {
    // Adding zero turns the negative zeros of a level reading into plain zeros.
    return glm::vec3(data[0], data[1], data[2]) * (-1.0f / SDL_STANDARD_GRAVITY) + glm::vec3(0.0f);
}

} // namespace

// Sorts one SDL event by type and hands it to the state's own press, move and set methods, after
// converting SDL's codes, coordinates and units to the engine's. Event types not listed change
// nothing. Pad events carry the instance id along, so the state can tell which pad a reading came
// from.
void InputState::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // SDL repeats key-down events while a key is held; only the first is a press.
        if (!event.key.repeat) pressKey(keyFromScancode(event.key.keysym.scancode));
        break;
    case SDL_KEYUP:
        releaseKey(keyFromScancode(event.key.keysym.scancode));
        break;
    // Touches arrive as finger events; SDL's mouse copies of them are skipped so a touch counts once.
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            movePointer(fromWindow(float(event.motion.x), float(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The pointer moves first, so the press or release happens at the position of the click
        // even if no motion event came before it.
        movePointer(fromWindow(float(event.button.x), float(event.button.y)));
        MouseButton b = event.button.button == SDL_BUTTON_LEFT     ? MouseButton::LEFT
                        : event.button.button == SDL_BUTTON_RIGHT  ? MouseButton::RIGHT
                        : event.button.button == SDL_BUTTON_MIDDLE ? MouseButton::MIDDLE
                                                                   : MouseButton::COUNT;
        // COUNT stands for a button the engine has no name for, such as a side button. It has
        // moved the pointer but presses nothing.
        if (b == MouseButton::COUNT) break;
        event.type == SDL_MOUSEBUTTONDOWN ? pressMouse(b) : releaseMouse(b);
        break;
    }
    case SDL_MOUSEWHEEL:
        // With a flipped ("natural") scroll direction SDL reports the opposite sign, so negating
        // it gives the same meaning in both settings.
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                   : event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, 0 to 1. Multiplying by the size
        // brings them to the coordinates mouse events use: 0.5 across a width of 800 is 400. Then
        // fromWindow treats both alike.
        glm::vec2 p = fromWindow(event.tfinger.x * _screenPoints.x, event.tfinger.y * _screenPoints.y);
        if (event.type == SDL_FINGERDOWN) touchBegan(event.tfinger.fingerId, p);
        if (event.type == SDL_FINGERMOTION) touchMoved(event.tfinger.fingerId, p);
        if (event.type == SDL_FINGERUP) touchEnded(event.tfinger.fingerId, p);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL knows more buttons than PadButton lists, such as paddles, and those are dropped. The
        // cast relies on the enum keeping SDL's order.
        if (event.cbutton.button < padButtonCount) {
            auto b = static_cast<PadButton>(event.cbutton.button);
            event.type == SDL_CONTROLLERBUTTONDOWN ? pressPad(b, event.cbutton.which)
                                                   : releasePad(b, event.cbutton.which);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        // The same bound guards the cast to PadAxis. The value passed on is scaled but has had no
        // dead zone applied here.
        if (event.caxis.axis < padAxisCount)
            setPadAxis(static_cast<PadAxis>(event.caxis.axis), normaliseAxis(event.caxis.value),
                       event.caxis.which);
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        // Pads may also report a gyroscope through this event, which is ignored.
        if (event.csensor.sensor == SDL_SENSOR_ACCEL)
            setPadAcceleration(toGameAcceleration(event.csensor.data), event.csensor.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // For a removal, this field is the instance id, the same number the button and axis events
        // carry.
        padDisconnected(event.cdevice.which);
        break;
    case SDL_SENSORUPDATE:
        // A negative _sensorId matches no sensor; otherwise only readings from the chosen one are
        // taken.
        if (_sensorId >= 0 && event.sensor.which == _sensorId)
            setSensorAcceleration(toGameAcceleration(event.sensor.data));
        break;
    case SDL_WINDOWEVENT:
        // Once focus is gone, key releases may go to another window, so a key held at that moment
        // could otherwise stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        // The event carries only the new width and height, so the current pixel ratio is passed
        // along again.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            setScreenSize(glm::vec2(float(event.window.data1), float(event.window.data2)), _pixelRatio);
        break;
    default:
        break;
    }
}

} // namespace engine
