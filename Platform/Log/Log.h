#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Error };

// The game's debug log: plain English lines at information and error level. Lines go to
// standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Installs `sink` until the guard goes away; guards nest.
    class SinkScope {
    public:
        explicit SinkScope(Sink sink);
        ~SinkScope();
        SinkScope(const SinkScope&) = delete;
        SinkScope& operator=(const SinkScope&) = delete;

    private:
        Sink previous;
    };

    // Collects every line written while it lives.
    class Capture {
    public:
        struct Line {
            LogLevel level;
            std::string text;
        };
        Capture();
        const std::vector<Line>& Lines() const { return lines; }
        std::vector<std::string> Errors() const;
        std::vector<std::string> Infos() const;
        // Lines of either level that contain `part`.
        size_t Count(std::string_view part) const;

    private:
        std::vector<Line> lines;
        SinkScope scope;
    };
};

} // namespace Platform
