#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// What whoever ships the game may set. By default there are no adverts and no links.
struct Configuration {
    static constexpr std::size_t interstitialCount = 5;

    std::string appId, bannerUnit, rewardedVideoUnit, nativeAppId, nativeUnit;
    /// Those that are not set are empty.
    std::vector<std::string> interstitialUnits = std::vector<std::string>(interstitialCount);
    std::string moreGamesLink, moreInfoLink;
    std::map<std::string, bool, std::less<>> remoteSwitches;
};

/// One line: "file:line: reason".
class ConfigurationError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Both throw ConfigurationError. The format is TOML: see morvid.example.toml.
Configuration parseConfiguration(std::string_view text, std::string_view fileName);
Configuration readConfiguration(const std::filesystem::path& file);

/// An http or https link, with a host and with no space or control character.
bool isWebLink(std::string_view link);

}  // namespace engine
