#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/system.h"

namespace engine {

/// The integer settings. They are read from memory; once a file is open, each change is written to it at once, in such
/// a way that a kill at any moment leaves either the old or the new values.
class Settings : public System {
public:
    using Values = std::map<std::string, int, std::less<>>;

    /// Reads the file, if there is one. One that cannot be parsed is set aside, with a warning.
    void open(std::filesystem::path file);
    /// For hosts that keep the text somewhere other than in a file. `store` returns whether it succeeded.
    void open(std::string_view text, std::function<bool(const std::string&)> store);

    /// 0 for a key that is not set.
    int get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, int value);
    /// Forgets, with a warning, a value outside `low`..`high`.
    void dropIfOutside(std::string_view key, int low, int high);

    /// One "key=value" line for each setting. Returns false if the text is anything else.
    static bool parse(std::string_view text, Values& values);

private:
    void save();

    Values values_;
    std::function<bool(const std::string&)> store_;
    bool warnedOfFailure_ = false;
};

Settings& settings();

}  // namespace engine
