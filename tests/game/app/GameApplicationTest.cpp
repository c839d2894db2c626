// Start-up: the launch sequence, the first-run progress and its types, a cut-off first run, the layout globals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioEvent.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFormat.h"
#include "game/app/FirstRunDefaults.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/screens/Splash_Screen.h"
#include "tests/support/Harness.h"

namespace {

using eng::SettingValue;
using eng::SettingValues;

// A store folder in memory that keeps what the settings file held after every save.
class SnapshotFileSystem final : public eng::FileSystem {
public:
    // One entry for each rename onto the store file's name, oldest first, holding the full
    // contents at that moment.
    std::vector<std::string> saves;
    // File syncs and directory syncs are counted together.
    int syncs = 0;

    std::error_code readFile(const std::string& path, std::string& contents) override {
        auto found = m_files.find(path);
        if (found == m_files.end()) {
            // An unknown path reports the standard "no such file" error, as a real disk does for a
            // store that was never saved.
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        contents = found->second;
        return {};
    }
    std::error_code writeFile(const std::string& path, std::string_view contents) override {
        // Writing alone adds no entry to saves, because a new store is complete only once it is
        // renamed into place.
        m_files[path] = std::string(contents);
        return {};
    }
    std::error_code syncFile(const std::string&) override {
        ++syncs;
        return {};
    }
    std::error_code renameFile(const std::string& from, const std::string& to) override {
        m_files[to] = m_files[from];
        m_files.erase(from);
        // The path carries the store's folder, so only its end is compared. The snapshot is taken
        // after the move and shows what a reader would find from then on.
        if (to.ends_with(eng::Settings::STORE_FILE)) {
            saves.push_back(m_files[to]);
        }
        return {};
    }
    std::error_code removeFile(const std::string& path) override {
        m_files.erase(path);
        return {};
    }
    std::error_code syncDirectory(const std::string&) override {
        ++syncs;
        return {};
    }
    std::error_code makeDirectories(const std::string&) override { return {}; }

private:
    std::map<std::string, std::string> m_files;
};

// Turns bad bytes into a test failure that carries the decoder's message. An ASSERT can't be used
// in a function that returns a value, so a failed decode gives an empty map and the test goes on.
SettingValues decodeOrFail(const std::string& bytes) {
    std::string problem;
    std::optional<SettingValues> values = eng::SettingsFormat::decode(bytes, problem);
    EXPECT_TRUE(values.has_value()) << problem;
    return values.value_or(SettingValues{});
}

std::string readFile(const std::string& path) {
    // Binary mode leaves the bytes as they are, which the before-and-after comparisons need. A
    // file that can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class GameApplicationTest : public ::testing::Test {
protected:
    std::string storePath() const { return h.getWritablePath() + eng::Settings::STORE_FILE; }

    // The store as the last flush left it on disk, each value with its type.
    SettingValues storedOnDisk() const { return decodeOrFail(readFile(storePath())); }

    // Counts the read-back lines of the tool keys. Both parts must be in the line, so a line that
    // only names such a key isn't counted.
    int unlockLogLines() const {
        const std::vector<std::string> log = h.getLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("Tool_Unlock_") != std::string::npos && line.find(" -> ") != std::string::npos;
        }));
    }

    // Declared before the application because members are built in this order: the harness puts
    // the globals back to their fresh values before the application exists, and it outlives the
    // application at the end.
    eng::test::Harness h;
    GameApplication app;
};

TEST_F(GameApplicationTest, TheFirstRunTableHasItsOrderAndTypes) {
    const std::vector<FirstRunDefault> table = firstRunDefaults();
    // 20 rounds of 8 keys, 7 single keys and 200 tool keys make 367 rows.
    ASSERT_EQ(table.size(), 20u * 8 + 7 + 200);
    const std::vector<std::string> firstEight = {
        "Jigsaw_Maintain_1",          "Minigame_Open_1",       "Hidden_Object_Maintain_1", "Spot_the_difference_1",
        "Spot_the_difference_Star_1", "Bubble_Shooter_Star_1", "Bubble_Shooter_Item_1",    "Main_Level_Open_1",
    };
    for (size_t i = 0; i < firstEight.size(); ++i) {
        EXPECT_EQ(table[i].key, firstEight[i]);
    }
    // These follow the 20 rounds, so they start at index 160. Four of the seven repeat a key of
    // the rounds, and only Bubble_Shooter_Star_0, current_level and Total_Coin are new. That is
    // why a full store holds 160 + 3 + 200 + 1 = 364 keys, the last one being the done flag.
    const std::vector<std::string> middle = {
        "Bubble_Shooter_Star_0", "current_level", "Main_Level_Open_1",        "Main_Level_Open_15",
        "Spot_the_difference_1", "Total_Coin",    "Hidden_Object_Maintain_1",
    };
    for (size_t i = 0; i < middle.size(); ++i) {
        EXPECT_EQ(table[160 + i].key, middle[i]);
    }
    // The tool keys start at 160 + 7 = 167 and run through ten tools for each of ten groups. Group
    // 2 therefore starts at 177, and the dress-up keys start 100 rows on, at 267.
    EXPECT_EQ(table[167].key, "MakeupTool_Unlock_1_1");
    EXPECT_EQ(table[176].key, "MakeupTool_Unlock_1_10");
    EXPECT_EQ(table[177].key, "MakeupTool_Unlock_2_1");
    EXPECT_EQ(table[267].key, "DressupTool_Unlock_1_1");
    EXPECT_EQ(table.back().key, "DressupTool_Unlock_10_10");
    for (const FirstRunDefault& entry : table) {
        // The done flag must stay out of the table, or it could be saved along with unfinished
        // progress.
        EXPECT_NE(entry.key, kFirstRunDoneKey);
        EXPECT_EQ(entry.logReadBack, entry.key.find("Tool_Unlock_") != std::string::npos) << entry.key;
    }
}

TEST_F(GameApplicationTest, AFreshStoreGetsTheFirstRunProgressWithItsTypes) {
    ASSERT_TRUE(h.launch(app));
    // Read from the file and not from the live store, so values that were set but never flushed
    // would be missed here.
    const SettingValues stored = storedOnDisk();

    struct Case {
        std::string key;
        // The comparison covers the type as well as the value: an int 1 doesn't equal a bool true.
        // Jigsaw_Maintain_1 must be an int, while Hidden_Object_Maintain_1 must be a bool.
        SettingValue value;
    };
    std::vector<Case> cases = {
        {"isFirst", true},
        {"Main_Level_Open_1", true},
        {"Main_Level_Open_15", true},
        {"Total_Coin", 0},
        {"current_level", 1},
        {"Bubble_Shooter_Star_0", 1},
        {"Jigsaw_Maintain_1", 1},
        {"Jigsaw_Maintain_2", 0},
        {"Spot_the_difference_1", 1},
        {"Spot_the_difference_2", 0},
        {"Spot_the_difference_Star_1", 0},
        {"Hidden_Object_Maintain_1", true},
        {"Hidden_Object_Maintain_2", false},
        {"Bubble_Shooter_Item_20", 0},
        {"MakeupTool_Unlock_1_3", true},
        {"MakeupTool_Unlock_1_4", false},
        {"MakeupTool_Unlock_10_3", true},
        {"MakeupTool_Unlock_10_10", false},
        {"DressupTool_Unlock_1_2", true},
        {"DressupTool_Unlock_1_3", false},
        {"DressupTool_Unlock_10_2", true},
        {"DressupTool_Unlock_6_9", false},
    };
    // Numbers 1 and 15 are the open ones in the list above; these between them must be stored as
    // false and not just be absent.
    for (int house = 2; house <= 14; ++house) {
        cases.push_back({"Main_Level_Open_" + std::to_string(house), false});
    }
    for (int game = 1; game <= 20; ++game) {
        cases.push_back({"Minigame_Open_" + std::to_string(game), false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto found = stored.find(c.key);
        // Stops the test before the next line reads through an end iterator.
        ASSERT_NE(found, stored.end());
        EXPECT_EQ(found->second, c.value);
    }
    // Every key of the table, and nothing else, with the table's type.
    EXPECT_EQ(stored.size(), 20u * 8 + 3 + 200 + 1);
    for (const FirstRunDefault& entry : firstRunDefaults()) {
        ASSERT_EQ(stored.count(entry.key), 1u) << entry.key;
        // index() tells which type the variant holds. Only types are compared, because a key that
        // stands in the table twice can keep just one row's value.
        EXPECT_EQ(stored.at(entry.key).index(), entry.value.index()) << entry.key;
    }

    // Ten groups of ten tools, for make-up and for dress-up, each read back and logged once, with
    // a bool printed as 1 or 0.
    EXPECT_EQ(unlockLogLines(), 200);
    EXPECT_TRUE(h.logContains("MakeupTool_Unlock_1_1 -> 1"));
    EXPECT_TRUE(h.logContains("MakeupTool_Unlock_1_4 -> 0"));
    EXPECT_TRUE(h.logContains("DressupTool_Unlock_10_2 -> 1"));
    EXPECT_TRUE(h.logContains("DressupTool_Unlock_10_3 -> 0"));
}

TEST_F(GameApplicationTest, AFirstRunSyncsFourTimesAndStoresTheDoneFlagOnlyWithItsLastFlush) {
    // Shared with the store, so that the test can look at the counts and snapshots after the
    // writing is done.
    auto files = std::make_shared<SnapshotFileSystem>();
    eng::Settings store("/store", files);
    GameApplication::writeFirstRunProgress(store);

    // Two saves fit in this limit if each syncs its file once and its directory once. Flushing
    // after every key would go far past it.
    EXPECT_LE(files->syncs, 4);
    ASSERT_EQ(files->saves.size(), 2u);
    const SettingValues progress = decodeOrFail(files->saves.front());
    // The first save has all the progress but no flag. A process killed between the two saves thus
    // counts as unfinished and writes the defaults again, instead of passing for done with keys
    // missing.
    EXPECT_EQ(progress.count(kFirstRunDoneKey), 0u);
    for (const FirstRunDefault& entry : firstRunDefaults()) {
        ASSERT_EQ(progress.count(entry.key), 1u) << entry.key;
    }
    EXPECT_EQ(decodeOrFail(files->saves.back()).at(kFirstRunDoneKey), SettingValue(true));
}

TEST_F(GameApplicationTest, AFirstRunCutOffPartWayIsDoneAgainWholeOnTheNextLaunch) {
    // What the disk held when a first run was cut off after 180 of its keys.
    const std::vector<FirstRunDefault> table = firstRunDefaults();
    {
        // The shared instance is used because the launch below works on it. The reference ends
        // with this block, since resetInstance() follows and it must not be used after that.
        eng::Settings& cutOff = eng::Settings::getInstance();
        // Rows 0 to 179 take in the 167 keys before the tools, all ten of make-up group 1, and the
        // first three of group 2. MakeupTool_Unlock_3_1 at row 187 isn't reached.
        for (size_t i = 0; i < 180; ++i) {
            // Each value is stored through the setter of its own type. What isn't a bool has to be
            // an int here, as std::get would throw on another type.
            if (const bool* flag = std::get_if<bool>(&table[i].value)) {
                cutOff.setBool(table[i].key, *flag);
            } else {
                cutOff.setInt(table[i].key, std::get<int>(table[i].value));
            }
        }
        // The values must be on disk, because the reset below discards what is only in memory.
        ASSERT_TRUE(cutOff.flush());
    }
    // Makes the next getInstance() load the file again, as a new process would.
    eng::Settings::resetInstance();
    // These two confirm the starting point: the second tool of group 2 was saved, while the first
    // tool of group 3 is absent and reads as false.
    ASSERT_EQ(eng::Settings::getInstance().getBool("MakeupTool_Unlock_2_2"), true);
    ASSERT_EQ(eng::Settings::getInstance().getBool("MakeupTool_Unlock_3_1"), false);
    const int linesBefore = unlockLogLines();

    ASSERT_TRUE(h.launch(app));
    const SettingValues stored = storedOnDisk();
    EXPECT_EQ(stored.at("isFirst"), SettingValue(true));
    for (const FirstRunDefault& entry : table) {
        ASSERT_EQ(stored.count(entry.key), 1u) << entry.key;
    }
    EXPECT_EQ(stored.at("MakeupTool_Unlock_3_1"), SettingValue(true));
    EXPECT_EQ(stored.at("DressupTool_Unlock_10_2"), SettingValue(true));
    // All 200 lines appear again, including those for keys that were already on disk, so the
    // launch repeats the whole table and doesn't fill in only the gaps.
    EXPECT_EQ(unlockLogLines() - linesBefore, 200);
}

TEST_F(GameApplicationTest, ASecondLaunchWritesNothing) {
    eng::Settings& store = eng::Settings::getInstance();
    // With the flag in place the launch must leave the store alone. Level 1 is left out on
    // purpose: it would turn true if the defaults were written after all.
    store.setBool("isFirst", true);
    store.setInt("Total_Coin", 55);
    store.setBool("Main_Level_Open_2", true);
    store.flush();
    const std::string before = readFile(storePath());

    ASSERT_TRUE(h.launch(app));
    // Gives the opening scene a second to run, so that a late write would show up too.
    h.advance(1.0f);
    EXPECT_EQ(readFile(storePath()), before);
    EXPECT_EQ(store.getInt("Total_Coin"), 55);
    EXPECT_FALSE(store.getBool("Main_Level_Open_1"));
    EXPECT_EQ(unlockLogLines(), 0);
}

// A done flag of the wrong type once read as "not done" and reset the player's progress.
TEST_F(GameApplicationTest, ADoneFlagOfTheWrongTypeKeepsTheProgress) {
    eng::Settings& store = eng::Settings::getInstance();
    // The key is present but holds a string. The launch must still count the first run as done, or
    // the table's Total_Coin of 0 would replace the 55.
    store.setString("isFirst", "yes");
    store.setInt("Total_Coin", 55);
    store.setBool("Main_Level_Open_2", true);
    store.flush();
    const std::string before = readFile(storePath());

    ASSERT_TRUE(h.launch(app));
    h.advance(1.0f);
    EXPECT_EQ(readFile(storePath()), before);
    EXPECT_EQ(store.getInt("Total_Coin"), 55);
    EXPECT_EQ(unlockLogLines(), 0);
}

TEST_F(GameApplicationTest, TheLaunchSetsTheLoopTheBannerTheMusicAndRunsTheSplash) {
    ASSERT_TRUE(h.launch(app));
    // One sixtieth of a second, compared as a float.
    EXPECT_FLOAT_EQ(static_cast<float>(h.getDirector().getAnimationInterval()), 0.016666668f);
    EXPECT_EQ(Tool_Selected_Maintain[1], 10);
    EXPECT_EQ(Tool_Selected_Maintain[2], 10);
    EXPECT_EQ(Tool_Selected_Maintain[6], 10);
    // An entry that isn't among the three set ones keeps its starting value.
    EXPECT_EQ(Tool_Selected_Maintain[3], 0);

    const std::vector<eng::HostCall> calls = h.getHostCalls();
    // Stops before calls[0] is read from an empty list, and shows that the banner is the only host
    // request of the launch.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, "com/brellix/sdk/brellixsdk");
    EXPECT_EQ(calls[0].methodName, "Show_Banner_Bottom");
    EXPECT_EQ(calls[0].signature, "()V");

    const eng::AudioEvent* music = h.getAudio().getLastMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->file, "background_music.mp3");
    EXPECT_TRUE(music->loop);
    // The music plays at a fifth of full volume while effects stay at full.
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance().getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance().getEffectsVolume(), 1.0f);

    eng::Scene* scene = h.getScene();
    ASSERT_NE(scene, nullptr);
    // Guards front(), which is undefined on an empty list.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Splash_Screen*>(scene->getChildren().front()), nullptr);
}

TEST_F(GameApplicationTest, TheLayoutGlobalsAreTheSameOnAnyFrameSize) {
    // The shapes run from upright, 640 by 960, to very wide, 2400 by 1080, so a layout that
    // followed the frame would differ between rows.
    const eng::Size frames[] = {{1280, 800}, {640, 960}, {1024, 768}, {2400, 1080}, {1136, 640}};
    for (const eng::Size& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.width) + " x " + std::to_string(frame.height));
        SetUp();
        // Set before the launch, so that the launch has the chance to see it when it works out the
        // globals.
        h.getDirector().setFrameSize(frame);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_TRUE(isIphon5);
        EXPECT_FLOAT_EQ(i5Width, 130.0f);
        EXPECT_FLOAT_EQ(winSize.width, 1024.0f);
        EXPECT_FLOAT_EQ(winSize.height, 768.0f);
        EXPECT_FLOAT_EQ(fScaleX, 1.5753846f);
        EXPECT_FLOAT_EQ(fScaleY, 1.6f);
        // Equal to fScaleX, which is the smaller of the two axis scales.
        EXPECT_FLOAT_EQ(fScaleN, 1.5753846f);
        EXPECT_FLOAT_EQ(fScaleRetina, 1.0f);
        h.frames(1);
    }
}

TEST_F(GameApplicationTest, BackgroundAndForegroundOnlyStopAndStartTheFrameLoop) {
    ASSERT_TRUE(h.launch(app));
    // The launch has already started the music; clearing its events lets the last check prove that
    // neither switch touches the audio.
    h.getAudio().clear();
    h.enterBackground();
    EXPECT_FALSE(h.getDirector().isAnimating());
    h.enterForeground();
    EXPECT_TRUE(h.getDirector().isAnimating());
    EXPECT_TRUE(h.getAudio().getEvents().empty());
}

TEST_F(GameApplicationTest, TheGlSurfaceAsksForEightBitChannelsDepthAndStencil) {
    // The application isn't launched here, so the attributes must be ready before a launch.
    const eng::GlContextAttributes gl = app.getGlContextAttributes();
    EXPECT_EQ(gl.red, 8);
    EXPECT_EQ(gl.green, 8);
    EXPECT_EQ(gl.blue, 8);
    EXPECT_EQ(gl.alpha, 8);
    EXPECT_EQ(gl.depth, 24);
    EXPECT_EQ(gl.stencil, 8);
    EXPECT_EQ(gl.multisamples, 0);
}

TEST_F(GameApplicationTest, InstallingANewApplicationReplacesTheOldOne) {
    GameApplication& first = GameApplication::installNew();
    EXPECT_EQ(GameApplication::getInstalled(), &first);
    // Replaces the first application, so after this line the test no longer uses the reference to
    // it.
    GameApplication& second = GameApplication::installNew();
    EXPECT_EQ(GameApplication::getInstalled(), &second);
}

// What a test leaves in the shared globals never reaches the next one: each harness starts from a fresh process.
TEST(GameGlobals, EveryHarnessStartsFromTheGlobalsOfAFreshProcess) {
    {
        // The inner block ends this harness before the second is built. The values set here differ
        // from the fresh ones, such as 1 life against 4, so a global that wasn't reset would be
        // seen.
        eng::test::Harness first;
        isSound = 0;
        which_level = 7;
        Yes_Open_MiniGame = true;
        Resume_Value = true;
        isIphon5 = true;
        total_life = 1;
        Tool_Selected_Maintain[3] = 2;
    }
    eng::test::Harness second;
    EXPECT_EQ(isSound, 1);
    EXPECT_EQ(which_level, 0);
    EXPECT_FALSE(Yes_Open_MiniGame);
    EXPECT_FALSE(Resume_Value);
    EXPECT_FALSE(isIphon5);
    EXPECT_EQ(total_life, 4);
    EXPECT_EQ(Tool_Selected_Maintain[3], 0);
}

}  // namespace
