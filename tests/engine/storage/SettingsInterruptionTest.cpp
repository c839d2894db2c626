#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "tests/engine/storage/MemoryFileSystem.h"
#include "tests/engine/storage/StoreGeneration.h"

#include <gtest/gtest.h>
#include <cmath>

namespace eng {
namespace {

using test::MemoryFileSystem;

const std::string FOLDER = "/data/pony-care";
const test::StoreGeneration GENERATION;

class SettingsInterruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override { setLogSink({}); }

    // A disk whose store holds `generations` flushed one after another (so its last good copy holds the one before).
    static std::shared_ptr<MemoryFileSystem> diskWith(int generations) {
        auto disk = std::make_shared<MemoryFileSystem>();
        Settings settings(FOLDER, disk);
        for (int g = 1; g <= generations; ++g) {
            GENERATION.write(settings, g);
            EXPECT_TRUE(settings.flush());
        }
        return disk;
    }

    std::vector<std::string> m_log;
};

// The process dies at each call of a flush in turn, then the power goes, keeping any part of what was not yet on
// the disk. Whatever is left must open as the store before the flush or the one it was saving.
TEST_F(SettingsInterruptionTest, APowerCutAtAnyStepOfAFlushLeavesTheOldOrTheNewStore) {
    for (int before : {0, 1, 2}) {
        bool flushCompleted = false;
        for (int call = 0; !flushCompleted; ++call) {
            std::shared_ptr<MemoryFileSystem> disk = diskWith(before);
            const int callsBefore = disk->changingCalls();
            disk->failAt(callsBefore + call, std::make_error_code(std::errc::io_error), true);
            {
                Settings settings(FOLDER, disk);
                ASSERT_EQ(GENERATION.read(settings), before);
                GENERATION.write(settings, before + 1);
                flushCompleted = settings.flush();
            }
            for (auto torn : {MemoryFileSystem::TornWrites::KeepNothing, MemoryFileSystem::TornWrites::KeepHalf,
                              MemoryFileSystem::TornWrites::KeepAll}) {
                for (size_t kept = 0; kept <= disk->unsyncedNameChanges(); ++kept) {
                    SCOPED_TRACE("store of generation " + std::to_string(before) + ", death at call " +
                                 std::to_string(call) + ", torn " + std::to_string(static_cast<int>(torn)) +
                                 ", name changes kept " + std::to_string(kept));
                    std::shared_ptr<MemoryFileSystem> afterCut = disk->afterPowerCut(torn, kept);
                    const int found = GENERATION.read(Settings(FOLDER, afterCut));
                    if (flushCompleted) {
                        EXPECT_EQ(found, before + 1);
                    } else {
                        EXPECT_TRUE(found == before || found == before + 1) << "found generation " << found;
                    }
                    // Whatever was restored is whole on disk again: it opens the same, without a word in the log.
                    m_log.clear();
                    EXPECT_EQ(GENERATION.read(Settings(FOLDER, afterCut)), found);
                    EXPECT_TRUE(found == 0 || m_log.empty()) << m_log.front();
                }
            }
        }
    }
}

// A step that fails without the process dying (a full disk, a refused folder, an I/O error) leaves the old store on
// disk, keeps the new values in memory and lets the next flush save them.
TEST_F(SettingsInterruptionTest, AFailedStepKeepsTheOldStoreAndTheNextFlushSavesTheNew) {
    const std::errc failures[] = {std::errc::permission_denied, std::errc::no_space_on_device, std::errc::io_error,
                                  std::errc::io_error,          std::errc::io_error,           std::errc::io_error};
    for (int call = 0; call < static_cast<int>(std::size(failures)); ++call) {
        SCOPED_TRACE("failure at call " + std::to_string(call));
        std::shared_ptr<MemoryFileSystem> disk = diskWith(2);
        disk->failAt(disk->changingCalls() + call, std::make_error_code(failures[call]), false);
        Settings settings(FOLDER, disk);
        GENERATION.write(settings, 3);
        m_log.clear();

        EXPECT_FALSE(settings.flush());
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_NE(m_log[0].find(std::make_error_code(failures[call]).message()), std::string::npos) << m_log[0];
        EXPECT_EQ(GENERATION.read(settings), 3);
        // The last call syncs the folder after the new store is in place; every earlier failure leaves the old one.
        const int onDisk = GENERATION.read(
            Settings(FOLDER, disk->afterPowerCut(MemoryFileSystem::TornWrites::KeepAll, disk->unsyncedNameChanges())));
        EXPECT_EQ(onDisk, call == 5 ? 3 : 2);
        EXPECT_FALSE(disk->contents(FOLDER + "/" + Settings::TEMPORARY_FILE).has_value())
            << "a failed save cleans up after itself";

        disk->stopFailing();
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(GENERATION.read(Settings(FOLDER, disk)), 3);
    }
}

TEST_F(SettingsInterruptionTest, AFlushWithNothingChangedTouchesNothing) {
    std::shared_ptr<MemoryFileSystem> disk = diskWith(1);
    Settings settings(FOLDER, disk);
    const int calls = disk->changingCalls();
    EXPECT_TRUE(settings.flush());
    GENERATION.write(settings, 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(disk->changingCalls(), calls);

    settings.setFloat("zero", 0.0f);
    EXPECT_TRUE(settings.flush());
    const int callsAfterZero = disk->changingCalls();
    settings.setFloat("zero", -0.0f);
    EXPECT_TRUE(settings.flush());
    EXPECT_GT(disk->changingCalls(), callsAfterZero) << "-0.0 is not the same value as 0.0";
    EXPECT_TRUE(std::signbit(Settings(FOLDER, disk).getFloat("zero")));
}

}  // namespace
}  // namespace eng
