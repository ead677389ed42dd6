#include "engine/services/configuration.h"

/// Any text gives a configuration with sound links, or a complaint of one line.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace engine;
    try {
        const Configuration read = parseConfiguration({data, size}, "fuzz.toml");
        for (const std::string& link : {read.moreGamesLink, read.moreInfoLink})
            if (!link.empty() && !isWebLink(link)) std::abort();
    } catch (const ConfigurationError& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos) std::abort();
    }
    return 0;
}
