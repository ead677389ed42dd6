/*
 * Keeps integer settings in a map and passes the whole map, as text, to a store function after
 * each change. Either form of open clears the map, picks the store and parses the saved text;
 * reads then touch only the map. For a file, the store writes a fresh copy beside it and renames
 * that over the old one.
 */
#include "engine/services/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <optional>

#include "engine/scene/world.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Far more than the game ever stores; it keeps a wrong path from filling the memory.
constexpr std::size_t largestFile = 1 << 16;

// The buffer is filled in one read, and the end of the file is reached only if the file is shorter
// than the buffer. One of exactly largestFile bytes is therefore refused too, as is one that
// cannot be opened.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(largestFile, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (!in.eof()) return std::nullopt;
    text.resize(std::size_t(in.gcount()));
    return text;
}

bool writeThrough(const fs::path& file, const std::string& text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // A short write counts as a failure. The fsync puts the bytes on the disk before the caller
    // renames the file.
    const bool written =
        ::write(descriptor, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(descriptor) == 0;
    // Closing comes first in the condition, so that it happens after a failed write as well.
    return ::close(descriptor) == 0 && written;
}

bool replaceFile(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path fresh = file.string() + ".new";
    // The copy is read back and compared before it may replace the old file, so a text too long
    // for readFile is not saved.
    if (writeThrough(fresh, text) && readFile(fresh) == text) {
        fs::rename(fresh, file, error);
        if (!error) return true;
    }
    ::unlink(fresh.c_str());
    return false;
}

}  // namespace

Settings& settings() { return world().system<Settings>(); }

void Settings::open(fs::path file) {
    values_.clear();
    store_ = [file](const std::string& text) { return replaceFile(file, text); };

    std::error_code error;
    // With no file yet the store stays set, and the first change creates it.
    if (!fs::exists(file, error)) return;
    if (!fs::is_regular_file(file, error)) {
        // Renaming a folder or a device, or something over it, would do harm.
        store_ = nullptr;
        return logWarning("{} is not a file; settings will not be saved", file.string());
    }
    if (const auto text = readFile(file); text && parse(*text, values_)) return;

    // Moved out of the way so that the next save does not overwrite it. An earlier ".damaged" file
    // is replaced.
    const fs::path aside = file.string() + ".damaged";
    fs::rename(file, aside, error);
    logWarning("the settings in {} cannot be read{}; starting from the defaults", file.string(),
               error ? "" : " and are now " + aside.string());
}

void Settings::open(std::string_view text, std::function<bool(const std::string&)> store) {
    values_.clear();
    store_ = std::move(store);
    if (!parse(text, values_)) logWarning("the stored settings cannot be read; starting from the defaults");
}

// Lines are gathered in a map of their own, so a bad one leaves `values` untouched. "volume=7" is
// accepted, while "volume", "=7", "volume=" and "volume=7x" each refuse the whole text. Empty
// lines are skipped, and the last of several equal keys wins.
bool Settings::parse(std::string_view text, Values& values) {
    Values parsed;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break, and then size + 1 would be more than is left.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;

        const auto equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) return false;
        int value = 0;
        const char* end = line.data() + line.size();
        const auto result = std::from_chars(line.data() + equals + 1, end, value);
        if (result.ec != std::errc() || result.ptr != end) return false;
        parsed[std::string(line.substr(0, equals))] = value;
    }
    values = std::move(parsed);
    return true;
}

int Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::set(std::string_view key, int value) {
    // The test of has matters for zero: get also returns 0 for a missing key, which must still be
    // stored.
    if (has(key) && get(key) == value) return;
    values_[std::string(key)] = value;
    save();
}

void Settings::dropIfOutside(std::string_view key, int low, int high) {
    const auto found = values_.find(key);
    if (found == values_.end() || (found->second >= low && found->second <= high)) return;
    // Logged before the erase, which ends the life of the value being printed.
    logWarning("the setting {} was {}, outside {} to {}; it is back at its default", key, found->second, low, high);
    values_.erase(found);
    save();
}

void Settings::save() {
    if (!store_) return;
    std::string text;
    for (const auto& entry : values_) text += fmt::format("{}={}\n", entry.first, entry.second);
    // Only the first failure is reported, but each later change still tries to save.
    if (!store_(text) && !std::exchange(warnedOfFailure_, true))
        logWarning("the settings cannot be saved; changes last until the game is closed");
}

}  // namespace engine
