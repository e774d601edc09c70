#pragma once
// What a run shows and plays: the window or offscreen picture, the sound device or recording, and
// how window events reach them. Headless runs draw nothing (unless a screenshot is asked for, which
// takes an offscreen GL context, and then only the frames a picture is taken of) and open no sound
// device and make no clip (unless --audio-out records the sound).
#include "app/CommandLine.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
}

namespace laneweaver {

class Presentation {
  public:
    // The folder the interface font (DejaVu Sans) is read from instead of its Debian place.
    static constexpr const char* kFontFolderVariable = "LANEWEAVER_FONT_DIR";

    // Sets up the runtime's rendering, audio and input for the run `cl` describes. Fails with a
    // message for the player when the window or the offscreen context the run needs cannot be made
    // (a shader that does not compile is one such case), or when a run that draws finds no font.
    // `scriptScreenshots`: the input script takes screenshots, so a headless run needs a picture too.
    static engine::Result<std::unique_ptr<Presentation>> open(engine::Runtime& runtime, const CommandLine& cl,
                                                              bool scriptScreenshots);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Before each frame of the run's loop (0, 1, ...): the last frame of a --screenshot run is drawn.
    void beforeFrame(std::int64_t frame);
    // After the last frame, while the runtime still runs: writes the --screenshot picture and closes
    // the --audio-out recording. Fails when either could not be written.
    engine::Status finish();

  private:
    Presentation() = default;
    void onFocus(bool focused);

    engine::Runtime* _runtime = nullptr;
    std::optional<std::filesystem::path> _screenshot;
    std::optional<std::int64_t> _frames;
    bool _recordingSound = false;
    bool _focused = true;
    float _timeScaleBeforeFocusLoss = 1.0f;
};

} // namespace laneweaver
