#include "playtest/pictures.h"

#include "engine/core/log.h"
#include "playtest/playtest.h"

namespace playtest {

Pictures::Pictures() : screen_(int(options().size.x), int(options().size.y)) {
    auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("morvid.pack");
    if (std::filesystem::exists(file)) {
        pack_.emplace(file);
    } else {
        logWarning("There is no {}: the pictures will lack baked light", file.string());
    }
}

void Pictures::take(std::string_view name) {
    draw();
    writePng(screen_.read(), std::filesystem::path(options().shots) / fmt::format("{:02}-{}.png", ++taken_, name));
}

}  // namespace playtest
