/*
 * Sends each log line to one destination shared by the whole program: the installed sink, or
 * standard error when there is none. Info and Error go through Write. SinkScope swaps the sink and
 * later restores the previous one, and Capture uses it to collect lines.
 */
#include "Platform/Log/Log.h"

#include <cstdio>

namespace Platform {

namespace {
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The length is passed as a precision because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 static_cast<int>(message.size()), message.data());
}

Log::SinkScope::SinkScope(Sink sink) : previous(std::move(CurrentSink())) { CurrentSink() = std::move(sink); }
Log::SinkScope::~SinkScope() { CurrentSink() = std::move(previous); }

// The sink writes into this object's lines; scope is declared after lines, so it is destroyed
// first and uninstalls the sink while the vector still exists.
Log::Capture::Capture()
    : scope([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); })
{
}

std::vector<std::string> Log::Capture::Errors() const
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> Log::Capture::Infos() const
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

size_t Log::Capture::Count(std::string_view part) const
{
    size_t n = 0;
    for (const auto& l : lines)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}

} // namespace Platform
