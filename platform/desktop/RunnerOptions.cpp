/*
 * Turns the command line into a RunnerOptions in one pass from left to right and stops at the
 * first mistake. An option that takes a value uses up the argument after it as well, and numbers
 * must fill their whole argument. A failure returns nothing and leaves the reason in the caller's
 * error string, which a successful parse does not touch.
 */
#include "platform/desktop/RunnerOptions.h"

#include <charconv>
#include <string_view>

namespace desktop {

namespace {

// from_chars stops at the first character it cannot use, so "12x" yields 12 with end short of the
// text and is refused here. Empty text and a number too large for the type come back as a problem.
// Leading spaces and a plus sign are refused too; a minus sign is read only for signed types.
template <class Number>
bool readWhole(std::string_view text, Number& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* RunnerOptions::usage() {
    return "usage: pony-care [--data-dir DIR] [--headless] [--seed N] [--all-open]\n"
           "                 [--script FILE | --monkey N]\n"
           "  --data-dir DIR  keep the player's files in DIR (default: the user's data folder)\n"
           "  --headless      no window on screen; frames of exactly 1/60 s, as fast as they run\n"
           "  --seed N        seed the game's random numbers (and the monkey) to replay a run\n"
           "  --all-open      start with every house of the map and every mini-game open\n"
           "  --script FILE   replay a play-through: wait S, tap X Y, press X Y, move X Y, release X Y, back,\n"
           "                  shot FILE.png, quit (design points, '#' comments); exits 0 at its end\n"
           "  --monkey N      play N random gestures like a small child, then exit 0\n";
}

std::optional<RunnerOptions> RunnerOptions::parse(int argc, const char* const* argv, std::string& error) {
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // The step ++i moves the loop's own index, so the value is not read again as an option.
        // Whatever comes next is taken, dashes or not: "--script --headless" makes "--headless"
        // the script path.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        // Help is only noted, and the rest of the line is still checked, so "--help --bogus" is an
        // error.
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--all-open") {
            options.allOpen = true;
        } else if (option == "--data-dir" || option == "--script") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // An empty dataDir or scriptPath means the option was not given, so an empty value
            // must not get through.
            if (text->empty()) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            (option == "--data-dir" ? options.dataDir : options.scriptPath) = std::string(*text);
        } else if (option == "--seed") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            unsigned seed = 0;
            if (!readWhole(*text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (option == "--monkey") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            long events = 0;
            // A long accepts a minus sign, hence the range check. Zero is kept and differs from
            // having no --monkey at all.
            if (!readWhole(*text, events) || events < 0) {
                error = "--monkey needs a count of events (0 or more), not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.monkeyEvents = events;
        } else {
            error = "unknown option '" + std::string(option) + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the options does not matter. The test is for
    // presence, not for the count: "--monkey 0" beside a script is refused too.
    if (!options.scriptPath.empty() && options.monkeyEvents) {
        error = "--script and --monkey cannot be used together";
        return std::nullopt;
    }
    return options;
}

}  // namespace desktop
