/*
 * Reads the game's settings from TOML and stops at the first fault with a ConfigurationError that
 * names file and line. readConfiguration fetches a bounded amount of the file and hands it to
 * parseConfiguration, which checks the length before it parses. A Reader then walks the sections
 * and stores each value under a joined key such as "ads.banner". Unknown sections and keys are
 * faults, so a misspelt one does not pass unnoticed.
 */
#include "engine/services/configuration.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

// The parser asserts on some malformed input, where it would go on to report the fault.
#define TOML_ASSERT(condition) static_assert(true)
// This and the macro above take effect only if they are defined before the parser's header is
// included.
#define TOML_MAX_NESTED_VALUES 16
#include <toml++/toml.h>

namespace engine {
namespace {

/// Far more than a configuration needs, and little enough to bound the parser's recursion.
constexpr std::size_t longestFile = 8192;

// Meant for one file: result_ gathers the values as they are read. The file name is held as a
// view, so its text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view fileName) : fileName_(fileName) {}

    Configuration read(const toml::table& file) {
        for (const auto& [section, node] : file) {
            if (section != "ads" && section != "links" && section != "remote") fail(node, "unknown key", section);
            if (!node.is_table()) fail(node, "expected a table for", section);
            for (const auto& [key, value] : *node.as_table()) readValue(fmt::format("{}.{}", section.str(), key.str()), value);
        }
        return result_;
    }

    [[noreturn]] void fail(std::size_t line, std::string reason) const {
        // A key from the file may hold a line break, which would split the one-line message. The
        // bytes are compared as unsigned, so those of UTF-8 letters are not taken for negative
        // numbers and replaced.
        std::replace_if(reason.begin(), reason.end(), [](unsigned char c) { return c < ' '; }, ' ');
        throw ConfigurationError(fmt::format("{}:{}: {}", fileName_, line, reason));
    }

private:
    [[noreturn]] void fail(const toml::node& node, std::string_view reason, std::string_view key) const {
        fail(node.source().begin.line, fmt::format("{} \"{}\"", reason, key));
    }

    void readValue(const std::string& key, const toml::node& value) {
        // Maps a full key to the field that receives it, so a further text setting needs a field
        // and a row here.
        static const std::map<std::string_view, std::string Configuration::*> texts = {
            {"ads.app", &Configuration::appId},
            {"ads.banner", &Configuration::bannerUnit},
            {"ads.rewarded_video", &Configuration::rewardedVideoUnit},
            {"ads.native_app", &Configuration::nativeAppId},
            {"ads.native", &Configuration::nativeUnit},
            {"links.more_games", &Configuration::moreGamesLink},
            {"links.more_info", &Configuration::moreInfoLink},
        };
        if (const auto field = texts.find(key); field != texts.end()) {
            const std::string& text = result_.*field->second = readText(key, value);
            // An empty link is accepted and means that there is none.
            if (key.starts_with("links.") && !text.empty() && !isWebLink(text)) fail(value, "expected an http or https link for", key);
        } else if (key == "ads.interstitials") {
            const toml::array* units = value.as_array();
            // A shorter list is fine: three strings fill places 0 to 2 and leave 3 and 4 empty.
            if (!units || units->size() > Configuration::interstitialCount) fail(value, "expected a list of at most five strings for", key);
            for (std::size_t i = 0; i < units->size(); ++i) result_.interstitialUnits[i] = readText(key, (*units)[i]);
        } else if (key == "remote.Showintrr") {
            if (!value.is_boolean()) fail(value, "expected true or false for", key);
            result_.remoteSwitches["Showintrr"] = value.as_boolean()->get();
        } else {
            fail(value, "unknown key", key);
        }
    }

    std::string readText(std::string_view key, const toml::node& value) const {
        if (!value.is_string()) fail(value, "expected a string for", key);
        return value.as_string()->get();
    }

    std::string_view fileName_;
    Configuration result_;
};

}  // namespace

Configuration parseConfiguration(std::string_view text, std::string_view fileName) {
    Reader reader(fileName);
    if (text.size() > longestFile) reader.fail(1, fmt::format("the file is longer than {} bytes", longestFile));
    try {
        return reader.read(toml::parse(text));
    } catch (const toml::parse_error& error) {
        reader.fail(error.source().begin.line, std::string(error.description()));
    }
}

Configuration readConfiguration(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // One byte more than the limit, so that a file which is too long shows: 8192 bytes are
    // accepted, while a longer file yields 8193 and is refused by parseConfiguration.
    std::string text(longestFile + 1, '\0');
    stream.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer sets the stream's fail bit as well, so that bit cannot be
    // taken for an error; gcount tells how much really came.
    if (!stream.is_open() || stream.bad()) Reader(file.native()).fail(1, "the file cannot be read");
    text.resize(std::size_t(stream.gcount()));
    return parseConfiguration(text, file.native());
}

bool isWebLink(std::string_view link) {
    const std::size_t host = link.starts_with("https://") ? 8 : link.starts_with("http://") ? 7 : 0;
    const auto isPlain = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return host > 0 && link.size() > host && link[host] != '/' && std::all_of(link.begin(), link.end(), isPlain);
}

}  // namespace engine
