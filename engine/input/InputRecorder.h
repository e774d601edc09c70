#pragma once
// Writes what the player does as an input script: waits between changes, holds and releases, the
// pointer's position at presses and releases, and once a frame the pointer, axis values and real
// sensor readings that changed. Replaying the file with the same seed and frame
// time gives the same input, frame by frame. Keyboard tilt is not written: the keys are, and the
// replay's emulation tilts the same way.
#include "engine/core/Result.h"
#include "engine/input/InputState.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InputRecorder : public InputObserver {
  public:
    InputRecorder() = default;
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // `pointer`: where the pointer is now (a replay starts with it at the origin).
    Status open(const std::filesystem::path& file, glm::vec2 pointer = {});
    bool isOpen() const { return _file != nullptr; }
    // The start of a frame's input at game time `clock`: changes from here on are stamped with it.
    // The first frame after open() is the replay's first frame.
    void beginFrame(double clock);
    // Writes the last frame's changes, the wait to `clock` and "quit", and closes the file.
    Status finish(double clock);

    void controlChanged(Control control, float value) override;
    void pointerMoved(glm::vec2 position) override;
    void sensorChanged(glm::vec3 acceleration) override;
    void commandRun(std::string_view line) override;

  private:
    void flushFrame();
    void writeLine(std::string_view text);
    void writePointer();

    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    std::string _line;
    double _clock = 0;
    double _written = 0; // game time of the last line written
    glm::vec2 _pointer{0.0f}, _writtenPointer{0.0f};
    // Values of this frame still to write: axes (raw) and the sensor reading.
    std::array<std::optional<float>, padAxisCount> _axes{};
    std::array<float, padAxisCount> _writtenAxes{};
    std::optional<glm::vec3> _sensor;
    bool _failed = false;
    bool _firstFrame = true;
};

} // namespace engine
