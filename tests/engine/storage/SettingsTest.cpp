/*
 * Exercises the settings store against a real folder: values are set through one Settings,
 * flushed, and read through another one opened on the same folder, so that what is compared has
 * passed through the file and not just through memory. The recovery tests flush three numbered
 * generations, spoil the store file and expect a reopened store to answer with generation 2, taken
 * from the last good copy. They also count the captured log lines, so the order is spoil, clear
 * the log, reopen, check. A generation reads back as its number only if all its keys agree, which
 * catches a store mixed from two states.
 */
#include "engine/storage/Settings.h"

#include "engine/assets/FileUtils.h"
#include "engine/storage/SettingsFormat.h"
#include "tests/engine/storage/StoreGeneration.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace eng {
namespace {

using Limits = std::numeric_limits<float>;
using DoubleLimits = std::numeric_limits<double>;

// Compares the representation and not the value. With == a NaN that came back intact would fail,
// since NaN differs from itself, and a -0.0 that lost its sign would pass, since it equals 0.0.
bool sameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool sameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(SettingsTest, EveryTypeRoundTripsExactlyThroughTheDisk) {
    test::TestFolder folder;
    // Values like 0.2f and 1.0f / 3.0f have no short exact decimal form, so a text form with too
    // few digits would bring back a neighbouring float. The rest are the ends of the range and the
    // values plain JSON numbers cannot express.
    const float floats[] = {0.2f,
                            -0.0f,
                            1.0f / 3.0f,
                            Limits::denorm_min(),
                            Limits::max(),
                            Limits::lowest(),
                            Limits::infinity(),
                            -Limits::infinity(),
                            Limits::quiet_NaN()};
    const double doubles[] = {
        0.1, -0.0, 1e308, DoubleLimits::denorm_min(), DoubleLimits::infinity(), DoubleLimits::quiet_NaN()};
    const int ints[] = {0, -1, 120, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // The string with a nul needs its length of 12 spelled out: built from the literal alone it
    // would stop at the nul and hold just the 4 characters before it.
    const std::string strings[] = {"", "2024-05-01", "quote \" backslash \\ newline \n tab \t",
                                   std::string("nul \0 inside", 12), "pony \xE2\x9C\x93 \xF0\x9F\x90\xB4"};
    // Each key stores its own length in bytes, so two keys mixed up on disk show as a wrong
    // number: "a b" holds 3 and "Main_Level_Open_15" holds 18.
    const std::string oddKeys[] = {"", "a b", "Main_Level_Open_15", "MakeupTool_Unlock_10_10", "k\xC3\xA9y", "{\"}"};
    {
        Settings settings(folder.path());
        for (size_t i = 0; i < std::size(floats); ++i) settings.setFloat("float_" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(doubles); ++i) settings.setDouble("double_" + std::to_string(i), doubles[i]);
        for (size_t i = 0; i < std::size(ints); ++i) settings.setInt("int_" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(strings); ++i) settings.setString("string_" + std::to_string(i), strings[i]);
        for (const std::string& key : oddKeys) settings.setInt(key, static_cast<int>(key.size()));
        settings.setBool("isFirst", true);
        settings.setBool("Minigame_Open_3", false);
        ASSERT_TRUE(settings.flush());
    }

    Settings reopened(folder.path());
    for (size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_TRUE(sameBits(reopened.getFloat("float_" + std::to_string(i)), floats[i])) << floats[i];
    }
    for (size_t i = 0; i < std::size(doubles); ++i) {
        EXPECT_TRUE(sameBits(reopened.getDouble("double_" + std::to_string(i)), doubles[i])) << doubles[i];
    }
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reopened.getInt("int_" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(reopened.getString("string_" + std::to_string(i)), strings[i]);
    }
    // The default is -1 because the empty key stores 0, which must not look the same as a missing
    // key.
    for (const std::string& key : oddKeys) EXPECT_EQ(reopened.getInt(key, -1), static_cast<int>(key.size())) << key;
    EXPECT_TRUE(reopened.getBool("isFirst"));
    // Read with the opposite default, so that a lost key cannot pass for a stored false.
    EXPECT_FALSE(reopened.getBool("Minigame_Open_3", true));

    // Each key keeps the type it was set with.
    std::string problem;
    // Decodes the file directly, because the getters convert between types: a float saved as a
    // double would still read back correctly through them.
    std::optional<SettingValues> stored = SettingsFormat::decode(folder.read(Settings::STORE_FILE), problem);
    ASSERT_TRUE(stored) << problem;
    EXPECT_TRUE(std::holds_alternative<float>(stored->at("float_0")));
    EXPECT_TRUE(std::holds_alternative<double>(stored->at("double_0")));
    EXPECT_TRUE(std::holds_alternative<int>(stored->at("int_2")));
    EXPECT_TRUE(std::holds_alternative<bool>(stored->at("isFirst")));
    EXPECT_TRUE(std::holds_alternative<std::string>(stored->at("string_0")));
}

TEST(SettingsTest, MissingKeysGiveTheDefaultAndOtherTypesConvertWhereMeaningful) {
    test::TestFolder folder;
    Settings settings(folder.path());
    EXPECT_FALSE(settings.getBool("isFirst"));
    EXPECT_TRUE(settings.getBool("isFirst", true));
    EXPECT_EQ(settings.getInt("Total_Coin"), 0);
    EXPECT_EQ(settings.getInt("current_life", 4), 4);
    EXPECT_EQ(settings.getFloat("volume", 0.2f), 0.2f);
    EXPECT_EQ(settings.getDouble("x", 2.5), 2.5);
    EXPECT_EQ(settings.getString("firstDate", "none"), "none");

    // One key per stored type, each then read through a getter of another type. Numbers, flags and
    // numeric text convert, as with 2.5f giving 2 as an int and "2.5" as a string; text that is no
    // number falls back to the default.
    settings.setInt("one", 1);
    settings.setBool("yes", true);
    settings.setFloat("half", 2.5f);
    settings.setString("twelve", "12");
    settings.setString("pony", "pony");
    EXPECT_TRUE(settings.getBool("one"));
    EXPECT_EQ(settings.getInt("yes"), 1);
    EXPECT_EQ(settings.getInt("half"), 2);
    EXPECT_EQ(settings.getDouble("half"), 2.5);
    EXPECT_EQ(settings.getString("half"), "2.5");
    EXPECT_EQ(settings.getString("yes"), "true");
    EXPECT_EQ(settings.getInt("twelve"), 12);
    // Cleared here so that the single line counted below comes from the two reads of "pony", the
    // second of which must stay silent.
    folder.clearLog();
    EXPECT_EQ(settings.getInt("pony", 9), 9);
    EXPECT_EQ(settings.getInt("pony", 9), 9);
    ASSERT_EQ(folder.log().size(), 1u) << "a key of the wrong type is logged once";
    EXPECT_NE(folder.log()[0].find("pony"), std::string::npos);

    // The key held the int 1 until now. Reading it with the default true proves that the stored
    // false answers, and neither the old value nor the default.
    settings.setBool("one", false);
    EXPECT_FALSE(settings.getBool("one", true)) << "a set replaces the value and its type";
}

TEST(SettingsTest, TheGameStoreLivesInTheWritablePath) {
    test::TestFolder folder;
    // The writable path and the game's Settings instance are shared by the whole process, so the
    // path is saved here and put back at the end. The instance is reset after the path changes, so
    // that the next getInstance opens the store in the new folder.
    const std::string saved = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath(folder.path() + "/new/folder");
    Settings::resetInstance();

    Settings::getInstance().setInt("Total_Coin", 30);
    EXPECT_TRUE(Settings::getInstance().flush()) << "the folder is created on the first flush";
    EXPECT_EQ(Settings::getInstance().getFilePath(), folder.path() + "/new/folder/settings.dat");
    // Opened with a trailing slash, unlike the path set above: both spellings must lead to the
    // same file.
    EXPECT_EQ(Settings(folder.path() + "/new/folder/").getInt("Total_Coin"), 30);

    // Dropped before the folder goes away, or later tests in this process would get an instance
    // still tied to it.
    Settings::resetInstance();
    FileUtils::getInstance().setWritablePath(saved);
}

// Three flushed generations: the store holds the third, its last good copy the second.
void writeThreeGenerations(const std::string& folder) {
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. The
    // generations are written with the default number of level keys, 20, which the reading side
    // must use too.
    Settings settings(folder);
    for (int g = 1; g <= 3; ++g) {
        test::StoreGeneration().write(settings, g);
        ASSERT_TRUE(settings.flush());
    }
}

TEST(SettingsTest, ADamagedStoreIsLoggedAndReplacedByItsLastGoodCopy) {
    const test::StoreGeneration generation;
    // A way to spoil a store: apply gets the whole contents of the good file and returns what is
    // written in its place, and what names the case in a failure message.
    struct Damage {
        const char* what;
        std::function<std::string(std::string)> apply;
    };
    const Damage damages[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"cut by one byte", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"one digit changed",
         [](std::string s) {
             // Level key 0 of generation 3 holds 3 * 1000 + 0 = 3000. Turning that into 4000
             // leaves a perfectly good number, so the damage is in the value and not in the
             // syntax.
             s[s.find("3000")] = '4';
             return s;
         }},
        {"grown", [](const std::string& s) { return s + "{}"; }},
        {"header lost", [](const std::string& s) { return s.substr(s.find('\n') + 1); }},
        {"zeroed", [](const std::string& s) { return std::string(s.size(), '\0'); }},
        {"plain JSON", [](const std::string&) { return std::string(R"({"int": {"generation": 9}})"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        test::TestFolder folder;
        writeThreeGenerations(folder.path());
        folder.write(Settings::STORE_FILE, damage.apply(folder.read(Settings::STORE_FILE)));
        folder.clearLog();

        // Generation 3 was only in the damaged file, so recovery goes back exactly one flush.
        EXPECT_EQ(generation.read(Settings(folder.path())), 2);
        ASSERT_EQ(folder.log().size(), 1u);
        EXPECT_NE(folder.log()[0].find(folder.file(Settings::STORE_FILE)), std::string::npos) << folder.log()[0];
        EXPECT_NE(folder.log()[0].find("restored"), std::string::npos) << folder.log()[0];

        // The store was written back whole, and its last good copy is still good.
        folder.clearLog();
        EXPECT_EQ(generation.read(Settings(folder.path())), 2);
        EXPECT_TRUE(folder.log().empty());
        folder.write(Settings::STORE_FILE, "damaged again");
        EXPECT_EQ(generation.read(Settings(folder.path())), 2);
    }
}

// Once read whole until the game aborted (an endless device, a huge sparse file) or hung with no window (a pipe).
TEST(SettingsTest, AStoreThatIsNoSmallRegularFileCountsAsDamaged) {
    namespace fs = std::filesystem;
    const test::StoreGeneration generation;
    // Something other than a small regular file to put under the store's name: make creates it at
    // the given path, and logged is the reason the log line must give for refusing it.
    struct StandIn {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* logged;
    };
    const StandIn standIns[] = {
        {"a link to the zero device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a link to the full device", [](const std::string& p) { fs::create_symlink("/dev/full", p); },
         "not a regular file"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"a huge sparse file",
         [](const std::string& p) {
             std::ofstream(p).put('x');
             // 8 << 30 is 8 GiB and does not fit a 32-bit int, hence the cast. Only one byte was
             // written, so on a file system with sparse files this takes hardly any space.
             fs::resize_file(p, std::uintmax_t(8) << 30);
         },
         "larger than 4 MiB"},
    };
    for (const StandIn& standIn : standIns) {
        SCOPED_TRACE(standIn.what);
        test::TestFolder folder;
        writeThreeGenerations(folder.path());
        // The name has to be free first, since neither a symbolic link nor a pipe can be created
        // over an existing file.
        fs::remove(folder.file(Settings::STORE_FILE));
        standIn.make(folder.file(Settings::STORE_FILE));
        folder.clearLog();

        EXPECT_EQ(generation.read(Settings(folder.path())), 2);
        ASSERT_EQ(folder.log().size(), 1u);
        EXPECT_NE(folder.log()[0].find(standIn.logged), std::string::npos) << folder.log()[0];
        EXPECT_NE(folder.log()[0].find("restored"), std::string::npos) << folder.log()[0];
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(Settings::STORE_FILE))));
    }
}

TEST(SettingsTest, AKeyThatIsNotUtf8IsRefusedSoEveryFlushReadsBack) {
    test::TestFolder folder;
    {
        Settings settings(folder.path());
        folder.clearLog();
        // The byte 0xff occurs nowhere in valid UTF-8. The key is refused when it is set, so the
        // flush still succeeds for the other key and the read below gives the default even before
        // reopening.
        settings.setInt("coins\xff", 5);
        settings.setString("Pony_\xc3\xa9", "caf\xc3\xa9");
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(settings.getInt("coins\xff", -1), -1);
        ASSERT_EQ(folder.log().size(), 1u);
        EXPECT_NE(folder.log()[0].find("is not valid UTF-8"), std::string::npos) << folder.log()[0];
    }
    const Settings reopened(folder.path());
    EXPECT_EQ(reopened.getString("Pony_\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_FALSE(reopened.contains("coins\xff"));
    // These go straight to the validator, as they test its rules and need no store.
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        EXPECT_FALSE(SettingsFormat::isValidUtf8(bad)) << bad;
    }
}

TEST(SettingsTest, AMissingStoreIsRestoredAndNothingGoodLeftIsSaidLoudly) {
    const test::StoreGeneration generation;
    test::TestFolder folder;
    writeThreeGenerations(folder.path());
    std::filesystem::remove(folder.file(Settings::STORE_FILE));
    folder.clearLog();
    EXPECT_EQ(generation.read(Settings(folder.path())), 2) << "a save cut off between its two renames";
    EXPECT_EQ(folder.log().size(), 1u);

    // With both files spoiled there is nothing to restore. The store must open empty, which reads
    // as generation 0; leftovers of any key would read as -1.
    folder.write(Settings::STORE_FILE, "junk");
    folder.write(Settings::BACKUP_FILE, "junk");
    folder.clearLog();
    Settings empty(folder.path());
    EXPECT_EQ(generation.read(empty), 0);
    ASSERT_EQ(folder.log().size(), 1u);
    EXPECT_NE(folder.log()[0].find("empty"), std::string::npos) << folder.log()[0];

    // The next flush replaces the junk store, which never becomes the last good copy; the one after it does.
    generation.write(empty, 7);
    ASSERT_TRUE(empty.flush());
    EXPECT_EQ(folder.read(Settings::BACKUP_FILE), "junk");
    // Now the store on disk is a good generation 7, so this flush keeps it as the last good copy
    // and puts 8 in its place. Damaging 8 must therefore bring back 7.
    generation.write(empty, 8);
    ASSERT_TRUE(empty.flush());
    folder.write(Settings::STORE_FILE, "damaged");
    EXPECT_EQ(generation.read(Settings(folder.path())), 7);
}

TEST(SettingsTest, AFlushIntoAFullDiskOrAnUnwritableFolderKeepsTheLastGoodStore) {
    const test::StoreGeneration generation;
    test::TestFolder folder;
    writeThreeGenerations(folder.path());
    Settings settings(folder.path());
    // From here memory holds generation 4 and the disk 3, which lets the checks after the failed
    // flush tell the two apart.
    generation.write(settings, 4);

    // Every write to the temporary file lands on a full device.
    std::filesystem::create_symlink("/dev/full", folder.file(Settings::TEMPORARY_FILE));
    folder.clearLog();
    EXPECT_FALSE(settings.flush());
    ASSERT_EQ(folder.log().size(), 1u);
    EXPECT_NE(folder.log()[0].find("No space left on device"), std::string::npos) << folder.log()[0];
    EXPECT_EQ(generation.read(settings), 4);
    EXPECT_EQ(generation.read(Settings(folder.path())), 3);
    // Nothing was set since the failure, so this also shows that a failed flush leaves its values
    // marked as unsaved. Were the link still there, the flush would fail again.
    EXPECT_TRUE(settings.flush()) << "the failed save removed its temporary file";
    EXPECT_EQ(generation.read(Settings(folder.path())), 4);

    // A folder that cannot be made (its parent is a file), whoever runs the test.
    folder.write("plain-file", "x");
    // A regular file in place of the parent folder stops even root, whom permission bits would
    // not.
    Settings nowhere(folder.file("plain-file") + "/pony-care");
    nowhere.setInt("Total_Coin", 5);
    folder.clearLog();
    EXPECT_FALSE(nowhere.flush());
    ASSERT_EQ(folder.log().size(), 1u);
    EXPECT_NE(folder.log()[0].find("plain-file"), std::string::npos) << folder.log()[0];
    EXPECT_EQ(nowhere.getInt("Total_Coin"), 5);
}

}  // namespace
}  // namespace eng
