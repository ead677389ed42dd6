#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { trace, warning, error };

/// Warnings and errors go to standard error. Trace lines go there too when MORVID_TRACE is set.
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), fmt::string_view(format), fmt::make_format_args(args...));
    writeLog(level, {line.data(), line.size()});
}

/// The debug log.
template <class... Args>
void logTrace(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::trace, format, std::forward<Args>(args)...);
}
/// Something outside the game is amiss, and the game carries on.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::warning, format, std::forward<Args>(args)...);
}
/// A fault in the game or its scenes.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::error, format, std::forward<Args>(args)...);
}

/// While it lives, every line goes to `sink` instead of standard error.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink previous_;
};

}  // namespace engine
