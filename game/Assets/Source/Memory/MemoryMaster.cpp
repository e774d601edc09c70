/*
 * Smooths the frame time, turns it into a frame rate and writes that rate, with a matching colour,
 * to a text element; on request it also triggers garbage collection at a fixed frame interval.
 * Each update feeds the smoothing first and touches the text only once a usable rate has been
 * measured.
 */
#include "game/Assets/Source/Memory/MemoryMaster.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

#include <cmath>

namespace Assets::Source::Memory {

namespace {
constexpr std::int64_t framesBetweenCollections = 40;
constexpr float smoothing = 0.1f;
constexpr float healthyFps = 30.0f;
constexpr float poorFps = 25.0f;
} // namespace

void MemoryMaster::awake() {
    initializeCustomMono();
}

void MemoryMaster::start() {
    reportNullReferences();
}

void MemoryMaster::update() {
    if (collectGarbageOnFPSDrop && engine::Time::frameCount() % framesBetweenCollections == 0)
        engine::Application::collectGarbage();

    // Moves a tenth of the way to the newest frame time: from 0.020 s, a single 0.040 s frame
    // gives 0.022 s, so the rate drops from 50 to about 45.5 and not to 25.
    deltaTime += (engine::Time::deltaTime() - deltaTime) * smoothing;
    if (deltaTime > 0.0f) {
        const float rate = 1.0f / deltaTime;
        if (std::isfinite(rate)) {
            fps = engine::roundTo(rate, 1);
            _hasMeasurement = true;
        }
    }

    if (!_hasMeasurement) return;
    if (engine::ui::Text* text = fpsText.get()) showFps(*text);
}

void MemoryMaster::showFps(engine::ui::Text& text) {
    // Formatting only when the value moved keeps the steady state free of string work.
    if (_fpsString.empty() || fps != _formattedFps) {
        _fpsString = engine::formatFloat(fps);
        _formattedFps = fps;
    }
    // Compared with the element's own text, not with the last value written, so a text changed
    // elsewhere is put back.
    if (text.text() != _fpsString) text.setText(_fpsString);

    const glm::vec4 current = text.color();
    if (fps > healthyFps) {
        if (current != engine::ui::Colors::green) text.setColor(engine::ui::Colors::green);
    } else if (fps < healthyFps && fps > poorFps) {
        if (current != engine::ui::Colors::yellow) text.setColor(engine::ui::Colors::yellow);
    } else if (fps <= poorFps) {
        if (current != engine::ui::Colors::red) text.setColor(engine::ui::Colors::red);
    }
}

void MemoryMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(fpsText, "Fps text");
}

} // namespace Assets::Source::Memory
