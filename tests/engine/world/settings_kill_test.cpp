/*
 * Kills a process again and again while it writes settings, and reopens the file after each kill
 * to check that it is whole.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/random.h"
#include "engine/services/settings.h"

namespace {

using namespace engine;

TEST(SettingsUnderFire, AKillAtAnyMomentLeavesTheOldOrTheNewValues) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("killed" + std::to_string(getpid())) / "settings";
    Settings reader;
    reader.open(file);
    reader.set("kept", 7);

    Random random(1);
    for (int kills = 0; kills < 200; ++kills) {
        const int before = reader.get("count");
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run the checks below.
        if (writer == 0)
            for (int count = before + 1;; ++count) reader.set("count", count);
        usleep(unsigned(random.integer(0, 8000)));
        kill(writer, SIGKILL);
        // The writer must be gone before the file is read.
        waitpid(writer, nullptr, 0);

        reader.open(file);
        ASSERT_EQ(reader.get("kept"), 7) << "after kill " << kills;
        ASSERT_GE(reader.get("count"), before);
    }
    // Without a single finished write the rounds would prove nothing.
    EXPECT_GT(reader.get("count"), 0);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
