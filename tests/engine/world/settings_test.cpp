/*
 * Saves, reloads and damages a settings file in a temporary folder and checks what a fresh start
 * would read from it. The running game's settings write the file, and a second Settings object
 * then opens it as the next launch would. The fixture creates the folder and removes it again for
 * each test.
 */
#include "engine/services/settings.h"

#include <unistd.h>

#include <fstream>

#include "support/world_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoredSettings : public WorldTest {
protected:
    StoredSettings() { fs::create_directories(folder); }
    ~StoredSettings() override { fs::remove_all(folder); }

    int afterRelaunch(std::string_view key) {
        Settings next;
        next.open(file);
        return next.get(key);
    }

    // The process id keeps test runs that happen side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("morvid-settings-{}", getpid());
    const fs::path file = folder / "settings.txt";
};

TEST_F(StoredSettings, EachChangeIsOnDiskAtOnce) {
    settings().open(file);
    settings().set("slideData", -37);
    EXPECT_EQ(afterRelaunch("slideData"), -37);
    EXPECT_EQ(afterRelaunch("unset"), 0);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoredSettings, AFileThatCannotBeParsedIsSetAside) {
    for (const char* text : {"DiffData=2\nrubbish", "DiffData=2x", "DiffData=99999999999", "=2", "DiffData="}) {
        std::ofstream(file) << text;
        // Emptied for each text, so the count below is of this text's warnings alone.
        logLines.clear();
        EXPECT_EQ(afterRelaunch("DiffData"), 0) << text;
        EXPECT_EQ(logLines.size(), 1u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(fs::file_size(folder / "settings.txt.damaged"), std::string_view(text).size());
    }
}

TEST_F(StoredSettings, AFullDiskWarnsOnceAndLeavesTheOldFile) {
    settings().open(file);
    settings().set("DiffData", 1);
    for (int value : {2, 3}) {
        // Every write to /dev/full fails for lack of space. create_symlink throws if the name
        // exists, so the second round also shows that the failed save removed the link.
        fs::create_symlink("/dev/full", folder / "settings.txt.new");
        settings().set("DiffData", value);
    }
    EXPECT_EQ(settings().get("DiffData"), 3);
    EXPECT_EQ(afterRelaunch("DiffData"), 1);
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
