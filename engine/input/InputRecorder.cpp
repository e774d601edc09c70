/*
 * Turns observed input changes into script lines, with a wait line in between whenever the clock
 * has moved. Button changes are written at once, while pointer, axis and sensor values are stored
 * until flushFrame() writes the frame's last ones. The caller runs open(), then beginFrame() ahead
 * of each frame's changes, then finish(). A failed write stops further output and is reported
 * again by finish().
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

InputRecorder::~InputRecorder() {
    // An open recording ends at the last frame's clock; the status is dropped because a destructor
    // cannot return it.
    if (_file) (void)finish(_clock);
}

Status InputRecorder::open(const std::filesystem::path& file, glm::vec2 pointer) {
    if (_file)
        return Status::failure(
            fmt::format("{}: already recording input to {}", file.string(), _path.string()));
    _file = std::fopen(file.string().c_str(), "wb");
    if (!_file) return Status::failure(fmt::format("{}: cannot write the input recording", file.string()));
    _path = file;
    _line.reserve(256);
    _clock = _written = 0;
    _failed = false;
    _pointer = pointer;
    _writtenPointer = glm::vec2(0.0f);
    _axes = {};
    _writtenAxes = {};
    _sensor.reset();
    _firstFrame = true;
    writeLine("# Laneweaver input recording: replay with --input-script and the same --seed and --fixed-dt");
    return Status::success();
}

void InputRecorder::beginFrame(double clock) {
    // Flushing comes before the clock moves, so the previous frame's values keep that frame's
    // time.
    flushFrame();
    _clock = clock;
    // Time before the first frame is not waited for: starting at clock 42, a press at 42.5 gets
    // "wait 0.5".
    if (_firstFrame) _written = clock;
    _firstFrame = false;
}

void InputRecorder::flushFrame() {
    if (!_file) return;
    // The pointer's last position in the frame (at most one line a frame while it moves).
    if (_pointer != _writtenPointer) writePointer();
    for (int a = 0; a < padAxisCount; ++a) {
        if (!_axes[a] || *_axes[a] == _writtenAxes[a]) continue;
        std::string_view name = padAxisName(static_cast<PadAxis>(a));
        writeLine(*_axes[a] == 0.0f ? fmt::format("release pad:{}", name)
                                    : fmt::format("hold pad:{} {}", name, *_axes[a]));
        _writtenAxes[a] = *_axes[a];
        _axes[a].reset();
    }
    if (_sensor) {
        writeLine(fmt::format("tilt {} {} {}", _sensor->x, _sensor->y, _sensor->z));
        _sensor.reset();
    }
}

void InputRecorder::writeLine(std::string_view text) {
    if (!_file || _failed) return;
    _line.clear();
    if (_clock > _written) {
        // Waits are differences of rounded absolute times, so their sum never drifts from the clock.
        double rounded = std::round(_clock * 1e6) / 1e6;
        double previous = std::round(_written * 1e6) / 1e6;
        if (rounded > previous) {
            fmt::format_to(std::back_inserter(_line), "wait {:.6f}", rounded - previous);
            // Only zeros after the point go: 0.500000 becomes 0.5, and 10.000000 becomes "10.",
            // then 10.
            while (_line.back() == '0')
                _line.pop_back();
            if (_line.back() == '.') _line.pop_back();
            _line += '\n';
        }
        _written = _clock;
    }
    _line += text;
    _line += '\n';
    if (std::fwrite(_line.data(), 1, _line.size(), _file) != _line.size()) {
        _failed = true;
        Log::error(
            fmt::format("{}: writing the input recording failed; the rest is not recorded", _path.string()));
    }
}

void InputRecorder::writePointer() {
    writeLine(fmt::format("pointer {} {}", _pointer.x, _pointer.y));
    _writtenPointer = _pointer;
}

void InputRecorder::controlChanged(Control control, float value) {
    if (!_file) return;
    if (control.kind == Control::Kind::PAD_AXIS) {
        _axes[control.code] = value;
        return;
    }
    // A press or release happens where the pointer is now.
    if (control.kind == Control::Kind::MOUSE_BUTTON && _pointer != _writtenPointer) writePointer();
    std::string text = value > 0 ? "hold " : "release ";
    appendControlName(control, text);
    writeLine(text);
}

void InputRecorder::pointerMoved(glm::vec2 position) {
    _pointer = position;
}

void InputRecorder::sensorChanged(glm::vec3 acceleration) {
    _sensor = acceleration;
}

void InputRecorder::commandRun(std::string_view line) {
    // Pending pointer and axis values go first, so the replay has them in place when the command
    // runs.
    flushFrame();
    writeLine(line);
}

Status InputRecorder::finish(double clock) {
    if (!_file) return Status::failure("no input recording is open");
    // The last values are stamped with the old clock; only then does the clock move, so a finish
    // 0.5 s later writes "wait 0.5" before quit.
    flushFrame();
    _clock = clock;
    writeLine("quit");
    bool failed = _failed;
    // Buffered output can fail as late as the close, so its result counts too.
    bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    if (failed || !closed)
        return Status::failure(fmt::format("{}: writing the input recording failed", _path.string()));
    return Status::success();
}

} // namespace engine
