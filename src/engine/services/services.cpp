/*
 * Hands out the outside services from systems held by the world. The three service functions
 * return the same LocalProvider through different interfaces, so they share its state. Link
 * opening goes through a function that the host sets.
 */
#include "engine/services/services.h"

#include "engine/scene/world.h"
#include "engine/services/local_provider.h"

namespace engine {
namespace {

struct Outside : System {
    Configuration configuration;
    std::function<void(const std::string&)> openLink;
};

}  // namespace

AdService& adService() { return world().system<LocalProvider>(); }
PlacementService& placementService() { return world().system<LocalProvider>(); }
RemoteSettings& remoteSettings() { return world().system<LocalProvider>(); }

Configuration& configuration() { return world().system<Outside>().configuration; }

void setLinkOpener(std::function<void(const std::string&)> open) {
    world().system<Outside>().openLink = std::move(open);
}

void openLink(const std::string& link) {
    if (!isWebLink(link)) return logWarning("\"{}\" is not an http or https link, and is not opened", link);
    // Without an opener the link is dropped silently.
    if (const auto& open = world().system<Outside>().openLink) open(link);
}

}  // namespace engine
