#include "engine/services/settings.h"

#include "engine/core/log.h"

/// Whatever was read, what is then written must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace engine;
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    Settings::Values read, readAgain;
    Settings::parse({data, size}, read);

    Settings settings;
    settings.open({data, size}, [&](const std::string& text) { return Settings::parse(text, readAgain); });
    settings.set("added", read["added"] ^= 1);
    if (readAgain != read) std::abort();
    return 0;
}
