#pragma once
// The engine's log: three levels, messages keep the game's rich-text tags (<color=..>, <b>, <i>,
// <size=..>). On a terminal the tags become ANSI colours; in files and captures they are kept or
// stripped as asked. Tests hold a LogCapture to read what was logged.
//
// Any thread may log: lines are written whole, one at a time, and every capture sees them. Captures
// themselves (the log's listeners) are made, read and dropped on the main thread; read one after the
// threads that log into it have finished.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void info(std::string_view message) { write(LogLevel::INFO, message); }
    static void warning(std::string_view message) { write(LogLevel::WARNING, message); }
    static void error(std::string_view message) { write(LogLevel::ERROR, message); }
    static void write(LogLevel level, std::string_view message);

    // Where lines go besides captures: standard output (the default) or nowhere.
    static void setConsoleEnabled(bool enabled);
    // Colours on the console: decided from isatty() unless set here.
    static void setConsoleColours(bool enabled);
};

// While alive, records every line logged (nested captures each see every line).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _lines; }
    // Lines whose message equals `message` exactly, at `level`.
    std::size_t count(LogLevel level, std::string_view message) const;
    bool has(LogLevel level, std::string_view message) const { return count(level, message) > 0; }
    // Lines at `level` whose message contains `fragment`.
    std::size_t countContaining(LogLevel level, std::string_view fragment) const;
    void clear() { _lines.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> _lines;
};

// Removes the rich-text tags the game uses, keeping the text between them.
std::string stripRichText(std::string_view message);
// Turns the colour and bold tags into ANSI escapes for a terminal.
std::string richTextToAnsi(std::string_view message);
const char* toString(LogLevel level);
// Text from outside the game (an address, a server's answer, another program's output) made safe
// for a log line: control characters are written as \xNN, so it cannot forge further lines or send
// terminal escapes. `keepTabs` leaves tabs as they are (a program's own columns).
std::string printable(std::string_view text, bool keepTabs = false);

} // namespace engine
