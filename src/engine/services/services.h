#pragma once

#include "engine/services/advertising.h"
#include "engine/services/configuration.h"

/// What the game can ask of the world outside it. A local provider, which opens no connection, stands behind all of it.
namespace engine {

/// Switches that are set outside the game.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    Signal<> updated;
    /// After a fetch: whether the values came from the server, whether they changed, and the server's result code.
    Signal<bool, bool, int> completed;

    /// False for a key that is missing.
    virtual bool getBool(std::string_view key) const = 0;
};

AdService& adService();
PlacementService& placementService();
RemoteSettings& remoteSettings();

/// Empty unless the host fills it in, which it does before the first scene is loaded.
Configuration& configuration();

/// The host's way to its browser.
void setLinkOpener(std::function<void(const std::string&)> open);
/// Anything but an http or https link is refused, with a warning.
void openLink(const std::string& link);

}  // namespace engine
