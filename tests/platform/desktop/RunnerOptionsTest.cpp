/*
 * Passes argument lists to desktop::RunnerOptions::parse and checks either the options it returns
 * or the error text it leaves. Both tests go through one helper that supplies the program name, so
 * the lists hold only what a user would type. A refused list must give an empty result and the
 * exact message.
 */
#include "platform/desktop/RunnerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Index 0 takes the place of argv[0], so an empty list still reaches the parser with a count of 1.
std::optional<desktop::RunnerOptions> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "pony-care");
    return desktop::RunnerOptions::parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(RunnerOptions, ReadsEveryOption) {
    std::string error;
    const auto options = parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--script", "play.txt"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->scriptPath, "play.txt");
    EXPECT_FALSE(options->monkeyEvents);

    EXPECT_FALSE(options->allOpen);

    // The seed here is the largest 32-bit unsigned number; one more, 4294967296, is among the
    // refused values in the next test.
    const auto monkey = parse({"--monkey", "5000", "--seed", "4294967295", "--all-open"}, error);
    ASSERT_TRUE(monkey) << error;
    EXPECT_EQ(monkey->monkeyEvents, 5000);
    EXPECT_TRUE(monkey->allOpen);
    EXPECT_EQ(monkey->seed, 4294967295u);
    EXPECT_FALSE(monkey->headless);

    const auto none = parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->dataDir.empty());
    EXPECT_FALSE(none->seed);
}

TEST(RunnerOptions, RefusesWhatItCannotUseAndSaysWhy) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "12x"}, "--seed needs a whole number from 0 to 4294967295, not '12x'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--monkey", "many"}, "--monkey needs a count of events (0 or more), not 'many'"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--script", "a.txt", "--monkey", "10"}, "--script and --monkey cannot be used together"},
    };
    // A new error string for each case keeps the text of one refusal from passing for the next.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
