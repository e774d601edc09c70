/*
 * Turns log messages into console lines and copies them into live captures. Log::write takes the
 * one lock in the shared state, appends the raw message to each registered capture, then, if the
 * console is on, renders the rich-text tags as ANSI codes or strips them and prints. Both
 * renderers scan the text position by position and rely on tagLength to tell a known tag from
 * ordinary text. A LogCapture registers itself when made and unregisters when destroyed.
 */
#include "engine/core/Log.h"

#include "engine/core/Threads.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace engine {
namespace {

// Lines may come from any thread: one lock keeps them whole and in one order for the console and
// every capture.
struct LogState {
    std::mutex mutex;
    bool console = true;
    // Empty until setConsoleColours is called; while empty, write asks isatty for each line it
    // prints.
    std::optional<bool> colours;
    // Not owned: each capture adds its own address and removes it in its destructor.
    std::vector<LogCapture*> captures;
};

LogState& state() {
    // Built on first use, so logging from another static's constructor works too.
    static LogState s;
    return s;
}

// A tag the game's messages use: <color=...>, </color>, <b>, </b>, <i>, </i>, <size=...>, </size>.
// Returns the tag's length when `text` starts with one, else 0.
std::size_t tagLength(std::string_view text) {
    static constexpr std::string_view names[] = {"color", "b", "i", "size"};
    if (text.size() < 3 || text[0] != '<') return 0;
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(1, close - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    // Without '=' the find gives npos and the whole inner text is the name. "</color>" gives
    // "color" and length 8, while "<bold>" matches no name and stays as text.
    std::string_view name = inner.substr(0, inner.find('='));
    for (auto n : names)
        if (name == n) return close + 1;
    return 0;
}

const char* ansiColour(std::string_view value) {
    struct Named {
        std::string_view name;
        const char* code;
    };
    static constexpr Named named[] = {{"red", "\x1b[31m"},    {"green", "\x1b[32m"}, {"yellow", "\x1b[33m"},
                                      {"orange", "\x1b[33m"}, {"blue", "\x1b[34m"},  {"cyan", "\x1b[36m"},
                                      {"white", "\x1b[37m"}};
    for (const auto& n : named)
        if (value == n.name) return n.code;
    // An unlisted value gets the terminal's default text colour.
    return "\x1b[39m";
}

} // namespace

const char* toString(LogLevel level) {
    switch (level) {
    case LogLevel::INFO:
        return "info";
    case LogLevel::WARNING:
        return "warning";
    case LogLevel::ERROR:
        return "error";
    }
    return "?";
}

std::string printable(std::string_view text, bool keepTabs) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // The unsigned byte keeps UTF-8 bytes from 0x80 up out of this test, so they pass
        // unchanged; a newline becomes \x0a.
        if ((c < 0x20 && !(keepTabs && c == '\t')) || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string stripRichText(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        if (std::size_t n = tagLength(message.substr(i))) {
            i += n;
        } else {
            out += message[i++];
        }
    }
    return out;
}

std::string richTextToAnsi(std::string_view message) {
    std::string out;
    out.reserve(message.size() + 16);
    for (std::size_t i = 0; i < message.size();) {
        std::size_t n = tagLength(message.substr(i));
        if (n == 0) {
            out += message[i++];
            continue;
        }
        std::string_view tag = message.substr(i, n);
        if (tag.starts_with("<color=")) {
            // Drops the 7 characters of "<color=" and the closing '>': "<color=red>" has 11,
            // leaving 3, "red".
            std::string_view v = tag.substr(7, tag.size() - 8);
            // Strips a surrounding pair of quotes; a lone quote leaves an empty value.
            if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
            out += ansiColour(v);
        } else if (tag == "</color>") {
            out += "\x1b[39m";
        } else if (tag == "<b>") {
            out += "\x1b[1m";
        } else if (tag == "</b>") {
            out += "\x1b[22m";
        }
        // Italic and size tags are skipped with no output.
        i += n;
    }
    return out;
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Done before the console check, so captures still record with the console off, and they keep
    // the tags.
    for (LogCapture* c : s.captures)
        c->_lines.push_back({level, std::string(message)});
    if (!s.console) return;
    bool colours = s.colours.value_or(isatty(STDOUT_FILENO) == 1);
    std::string text = colours ? richTextToAnsi(message) : stripRichText(message);
    const char* prefix =
        level == LogLevel::INFO ? "" : (level == LogLevel::WARNING ? "warning: " : "error: ");
    if (colours && level == LogLevel::WARNING) prefix = "\x1b[33mwarning:\x1b[39m ";
    if (colours && level == LogLevel::ERROR) prefix = "\x1b[31merror:\x1b[39m ";
    std::fprintf(stdout, "%s%s\n", prefix, text.c_str());
    std::fflush(stdout);
}

void Log::setConsoleEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().console = enabled;
}
void Log::setConsoleColours(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().colours = enabled;
}

LogCapture::LogCapture() {
    LW_MAIN_THREAD_ONLY("LogCapture");
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}
LogCapture::~LogCapture() {
    LW_MAIN_THREAD_ONLY("~LogCapture");
    std::lock_guard lock(state().mutex);
    auto& c = state().captures;
    // Under the lock, so no write is still using this capture when its lines are freed.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::size_t LogCapture::count(LogLevel level, std::string_view message) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.level == level && l.message == message;
    }));
}

std::size_t LogCapture::countContaining(LogLevel level, std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        // An empty fragment matches every line at the level.
        return l.level == level && l.message.find(fragment) != std::string::npos;
    }));
}

} // namespace engine
