/*
 * Turns the text of an input script into a list of checked commands, giving up at the first bad
 * line. The loader makes sure the path is a readable file and hands its whole text to the parser,
 * which cuts it into lines, strips comments, splits the rest into words and builds one command per
 * line. The words are views into that text, so it must stay alive until parsing ends; the finished
 * commands own what they keep. No state is held between calls.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Returns views into `line`, not copies. Nothing is quoted or escaped, so an object or file name
// containing a space becomes two words and fails the argument count.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of the line leave `start` at its end; without this test they would add
        // an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A '#' starts a comment only as the first non-blank character or after a blank, so "click
// Button#2" keeps its whole name. The loop may read `line[i - 1]` even when `start` is 0, because
// the character at `start` is already known not to be '#'.
std::string_view stripComment(std::string_view line) {
    // Lines are cut at '\n' alone, so a file with Windows line endings would otherwise yield words
    // such as "quit\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') return {};
    for (std::size_t i = start; i < line.size(); ++i)
        if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The whole word must be the number: "3x" fails, and so does "1.5" for an integer. A value out of
// range for T fails too. On failure `out` may already have been changed, so callers drop the
// command.
template <class T> bool parseNumber(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    if (ec != std::errc{} || ptr != end) return false;
    // from_chars accepts "inf" and "nan", and a NaN would slip through the range comparisons that
    // callers make.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

constexpr std::string_view controlHelp =
    "a key such as up, enter or a; pad:a, pad:lefttrigger, pad:leftx; mouse:left";

// Builds one command from its words, or returns the problem.
Result<ScriptCommand> parseCommand(const std::vector<std::string_view>& w) {
    ScriptCommand c;
    std::string_view verb = w[0];
    auto args = w.size() - 1;
    auto fail = [](std::string message) { return Result<ScriptCommand>::failure(std::move(message)); };
    // Returns an empty string when the count fits, otherwise the message to fail with.
    auto wantArgs = [&](std::size_t least, std::size_t most, std::string_view usage) -> std::string {
        if (args < least || args > most)
            return fmt::format("'{}' {}, got {} argument{}", verb, usage, args, args == 1 ? "" : "s");
        return {};
    };

    if (verb == "wait") {
        if (auto e = wantArgs(1, 2, "takes seconds, or a number of frames followed by 'frames'"); !e.empty())
            return fail(e);
        if (args == 2) {
            if (w[2] != "frames" && w[2] != "frame")
                return fail(fmt::format("'wait {} {}': the second word must be 'frames'", w[1], w[2]));
            if (!parseNumber(w[1], c.frames) || c.frames < 0)
                return fail(fmt::format("'wait': '{}' is not a whole number of frames (0 or more)", w[1]));
            c.kind = Kind::WAIT_FRAMES;
            return Result<ScriptCommand>::success(c);
        }
        if (!parseNumber(w[1], c.seconds) || c.seconds < 0)
            return fail(fmt::format("'wait': '{}' is not a number of seconds (0 or more)", w[1]));
        c.kind = Kind::WAIT;
        return Result<ScriptCommand>::success(c);
    }
    if (verb == "hold" || verb == "release" || verb == "tap") {
        bool hold = verb == "hold";
        if (auto e =
                wantArgs(1, hold ? 2 : 1, hold ? "takes a control and an optional value" : "takes a control");
            !e.empty())
            return fail(e);
        auto control = controlFromName(w[1]);
        if (!control) return fail(fmt::format("unknown control '{}' ({})", w[1], controlHelp));
        c.control = *control;
        c.kind = hold ? Kind::HOLD : verb == "release" ? Kind::RELEASE : Kind::TAP;
        // Without a value the command keeps its default of 1, which is full deflection for an
        // axis.
        if (args == 2) {
            if (control->kind != Control::Kind::PAD_AXIS)
                return fail(fmt::format("'{}' is a key or button and takes no value", w[1]));
            bool trigger = isTrigger(control->asPadAxis());
            // Half axes and triggers take 0..1, since the control itself gives the direction:
            // "pad:leftx- 0.5" is valid and "pad:leftx- -0.5" is not. Only a whole stick axis goes
            // down to -1.
            float low = trigger || control->direction != 0 ? 0.0f : -1.0f;
            if (!parseNumber(w[2], c.value) || c.value < low || c.value > 1.0f)
                return fail(fmt::format("value '{}' of {} must be a number within {}..1", w[2], w[1], low));
        }
        return Result<ScriptCommand>::success(c);
    }
    if (verb == "tilt") {
        if (auto e = wantArgs(1, 3, "takes x, or x y z, or 'off'"); !e.empty()) return fail(e);
        if (args == 1 && w[1] == "off") {
            c.kind = Kind::TILT_OFF;
            return Result<ScriptCommand>::success(c);
        }
        // The count check above lets 1 to 3 arguments through, so two have to be refused here.
        if (args == 2) return fail("'tilt' takes x, or x y z, or 'off', got 2 arguments");
        float v[3] = {0, 0, 0};
        for (std::size_t i = 0; i < args; ++i)
            if (!parseNumber(w[1 + i], v[i]))
                return fail(fmt::format("'tilt': '{}' is not a number", w[1 + i]));
        if (args == 1) {
            if (v[0] < -1.0f || v[0] > 1.0f)
                return fail(
                    fmt::format("'tilt {}': a tilt alone must be within -1..1 (give x y z for more)", w[1]));
            // Completes a reading of length 1 g with y at 0: x = 0.6 gives z = -0.8. The range
            // check before it keeps the square root's argument from going negative.
            v[2] = -std::sqrt(1.0f - v[0] * v[0]);
        }
        c.kind = Kind::TILT;
        c.tilt = {v[0], v[1], v[2]};
        return Result<ScriptCommand>::success(c);
    }
    if (verb == "pointer") {
        if (auto e = wantArgs(2, 2, "takes x and y in pixels"); !e.empty()) return fail(e);
        if (!parseNumber(w[1], c.point.x) || !parseNumber(w[2], c.point.y))
            return fail(fmt::format("'pointer {} {}': x and y must be numbers", w[1], w[2]));
        c.kind = Kind::POINTER;
        return Result<ScriptCommand>::success(c);
    }
    if (verb == "click" || verb == "screenshot") {
        bool click = verb == "click";
        if (auto e = wantArgs(1, 1, click ? "takes one object name" : "takes one file name"); !e.empty())
            return fail(e);
        c.kind = click ? Kind::CLICK : Kind::SCREENSHOT;
        c.text = std::string(w[1]);
        return Result<ScriptCommand>::success(c);
    }
    if (verb == "quit") {
        if (auto e = wantArgs(0, 0, "takes nothing"); !e.empty()) return fail(e);
        c.kind = Kind::QUIT;
        return Result<ScriptCommand>::success(c);
    }
    return fail(fmt::format("unknown command '{}' (expected wait, hold, release, tap, tilt, pointer, click, "
                            "screenshot or quit)",
                            verb));
}

} // namespace

// All or nothing: one bad line discards the commands before it. Empty text is a valid script with
// no commands.
Result<InputScript> parseInputScript(std::string_view text, std::string source) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    InputScript script;
    script.source = std::move(source);
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' is taken whole and ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so reported numbers match those in
        // an editor.
        ++lineNumber;
        auto words = splitWords(stripComment(line));
        if (words.empty()) continue;
        auto command = parseCommand(words);
        if (!command)
            return Result<InputScript>::failure(
                fmt::format("{}:{}: {}", script.source, lineNumber, command.error()));
        command->line = lineNumber;
        script.commands.push_back(std::move(*command));
    }
    return Result<InputScript>::success(std::move(script));
}

Result<InputScript> loadInputScript(const std::filesystem::path& file) {
    // A folder opens as an empty stream, a FIFO could wait for a writer: only a file is a script.
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file is accepted. If the query fails, both
    // checks below are passed over and opening the file decides.
    const auto status = std::filesystem::status(file, ec);
    if (!ec && std::filesystem::is_directory(status))
        return Result<InputScript>::failure(
            fmt::format("{}: cannot read the input script: it is a folder, not a file", file.string()));
    if (!ec && !std::filesystem::is_regular_file(status))
        return Result<InputScript>::failure(
            fmt::format("{}: cannot read the input script: it is not a regular file", file.string()));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Result<InputScript>::failure(fmt::format("{}: cannot open the input script", file.string()));
    std::ostringstream text;
    // With an empty file this sets the fail bit on `text`, not on `in`, so the file loads as an
    // empty script.
    text << in.rdbuf();
    if (in.bad())
        return Result<InputScript>::failure(fmt::format("{}: cannot read the input script", file.string()));
    return parseInputScript(text.str(), file.string());
}

} // namespace engine
