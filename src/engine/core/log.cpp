/*
 * Hands each line to the current sink if one is set, and otherwise prints it to standard error
 * with a prefix for its level. Redirects nest: each keeps the sink it replaced and puts it back,
 * so they must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
LogRedirect::Sink currentSink;
}

void writeLog(LogLevel level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    // Read once, so setting the variable later has no effect.
    static const bool tracing = std::getenv("MORVID_TRACE") != nullptr;
    if (level == LogLevel::trace && !tracing) return;
    static constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[int(level)], int(line.size()), line.data());
}

LogRedirect::LogRedirect(Sink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() { currentSink = std::move(previous_); }

}  // namespace engine
