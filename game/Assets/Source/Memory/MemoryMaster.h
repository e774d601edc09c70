#pragma once
// Frame-rate monitor: shows the smoothed frames per second in a text element, coloured by how
// healthy the rate is, and can ask the platform to give back unused memory every 40 frames.
//
// Colours: green above 30 fps, yellow between 25 and 30 (both exclusive), red at 25 and below;
// at exactly 30 the colour stays as it is. The colour (and the text) is only written on change.
//
// Until a frame with a non-zero frame time has been seen, the smoothed frame time is 0: fps stays
// at its last value (0 at first) and the text is left alone, so no "Infinity" is ever shown. The
// same holds while the smoothed frame time is too small for 1 / deltaTime to be finite (a long
// pause with the time scale at 0).
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Assets/Source/Utilities/CustomMono.h"

#include <string>

namespace Assets::Source::Memory {

class MemoryMaster : public Utilities::CustomMono {
    LW_COMPONENT(MemoryMaster)

  public:
    // Set in the scene.
    bool collectGarbageOnFPSDrop = false;
    engine::Handle<engine::ui::Text> fpsText;

    float deltaTime = 0.0f; // smoothed frame time, seconds
    float fps = 0.0f;       // 1 / deltaTime, one decimal

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void showFps(engine::ui::Text& text);

    bool _hasMeasurement = false;
    float _formattedFps = 0.0f; // the fps value _fpsString was made from
    std::string _fpsString;
};

} // namespace Assets::Source::Memory
