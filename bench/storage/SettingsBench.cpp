#include "engine/storage/Settings.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {
namespace {

// About the size of the game's store after the first run: 20 keys of eight kinds, 200 item unlocks, a few more.
std::vector<std::string> gameKeys() {
    std::vector<std::string> keys;
    char key[64];
    const char* perLevel[] = {
        "Jigsaw_Maintain_%d",          "Minigame_Open_%d",       "Hidden_Object_Maintain_%d", "Spot_the_difference_%d",
        "Spot_the_difference_Star_%d", "Bubble_Shooter_Star_%d", "Bubble_Shooter_Item_%d",    "Main_Level_Open_%d"};
    for (int n = 1; n <= 20; ++n) {
        for (const char* pattern : perLevel) {
            std::snprintf(key, sizeof key, pattern, n);
            keys.push_back(key);
        }
    }
    for (const char* pattern : {"MakeupTool_Unlock_%d_%d", "DressupTool_Unlock_%d_%d"}) {
        for (int c = 1; c <= 10; ++c) {
            for (int i = 1; i <= 10; ++i) {
                std::snprintf(key, sizeof key, pattern, c, i);
                keys.push_back(key);
            }
        }
    }
    for (const char* name : {"isFirst", "current_level", "Total_Coin", "firstDate", "RewardDayNumber"}) {
        keys.push_back(name);
    }
    return keys;
}

class StoreFolder final {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pony-bench-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        // A new store says so in the log; that line would only clutter the results.
        setLogSink([](const std::string&) {});
    }
    ~StoreFolder() {
        setLogSink({});
        std::filesystem::remove_all(m_path);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// A frame budget is 16.7 ms; a scene reads a few dozen keys when it is built.
void BM_SettingsReads100000(benchmark::State& state) {
    StoreFolder folder;
    Settings settings(folder.path());
    const std::vector<std::string> keys = gameKeys();
    for (size_t i = 0; i < keys.size(); ++i) settings.setInt(keys[i], static_cast<int>(i));
    for (auto _ : state) {
        long sum = 0;
        for (int i = 0; i < 100000; ++i) sum += settings.getInt(keys[i % keys.size()]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SettingsReads100000)->Unit(benchmark::kMillisecond);

// The game flushes after every write, so one changed key costs a whole save of the store.
void BM_SettingsFlushOfTheGameStore(benchmark::State& state) {
    StoreFolder folder;
    Settings settings(folder.path());
    const std::vector<std::string> keys = gameKeys();
    for (size_t i = 0; i < keys.size(); ++i) settings.setInt(keys[i], static_cast<int>(i));
    int coins = 0;
    for (auto _ : state) {
        settings.setInt("Total_Coin", ++coins);
        benchmark::DoNotOptimize(settings.flush());
    }
}
BENCHMARK(BM_SettingsFlushOfTheGameStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng
