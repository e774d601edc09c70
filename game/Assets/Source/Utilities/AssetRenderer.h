#pragma once
// A developer tool for making picture assets (wheel icons and the like) from a running scene:
// pressing Enter saves a screenshot of the frame, numbered, below the data folder
// ("<data folder>/Resources/Screenshots/WheelSprite0.png", 1, 2, ...), then waits `counterMax`
// seconds of game time before the next one is allowed, so holding Enter or pressing it twice makes
// one picture. The picture is written at the end of the frame by the rendering service.
//
// Numbering starts at 0 with each run but skips the numbers whose file is already there: pictures
// of an earlier run are kept, never written over. A folder or name that would leave the data
// folder is refused with an error line.
#include "engine/core/Component.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Assets::Source::Utilities {

class AssetRenderer : public engine::Component {
    LW_COMPONENT(AssetRenderer)

  public:
    std::string info = "Push ENTER once to make the screen shot"; // for whoever places it
    int32_t resolution = 1;                                       // size factor of the capture
    std::string screenshotName = "WheelSprite";
    std::string screenshotPath = "Resources/Screenshots"; // below the data folder
    int32_t i = 0;                                        // number of the next file
    float counter = 0.0f;                                 // seconds before the next capture
    float counterMax = 5.0f;                              // pause after each capture
    bool isAllowed = false;                               // a capture is allowed now

    // Asks for a screenshot of this frame into the next free numbered file. Returns its path, or an
    // empty path when the folder cannot be used.
    std::filesystem::path makeScreenshot();

  protected:
    void update() override;
};

} // namespace Assets::Source::Utilities
