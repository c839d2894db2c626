/*
 * Parses script text into commands and checks the kind, values and line number of each, or the
 * message when a line is refused. The parser gets the file name only to put it in front of an
 * error, so most tests need no file on disk. Loading from a path is tested just for a file that
 * cannot be read.
 */
#include "platform/desktop/Script.h"

#include <gtest/gtest.h>

namespace {

using Kind = desktop::ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandWithCommentsAndBlankLines) {
    std::string error;
    const auto script = desktop::Script::parse(
        "# open the map\n"
        "wait 6.5\n"
        "\n"
        "tap 512 100   # play button\n"
        "press 10.5 20\nmove 30 40\nrelease 30 40\n"
        "back\nshot out/map.png\nquit\n",
        "play.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& commands = script->getCommands();
    // An assertion that ends the test here, because the checks below index up to commands[7].
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(commands[0].seconds, 6.5f);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(commands[1].x, 512.0f);
    EXPECT_FLOAT_EQ(commands[1].y, 100.0f);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].kind, Kind::Press);
    EXPECT_FLOAT_EQ(commands[2].x, 10.5f);
    EXPECT_EQ(commands[3].kind, Kind::Move);
    EXPECT_EQ(commands[4].kind, Kind::Release);
    EXPECT_EQ(commands[5].kind, Kind::Back);
    EXPECT_EQ(commands[6].kind, Kind::Shot);
    EXPECT_EQ(commands[6].file, "out/map.png");
    EXPECT_EQ(commands[7].kind, Kind::Quit);
}

TEST(Script, BadLinesNameTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3 4\n", "s.txt:2: unknown command 'jump'"},
        {"tap 3\n", "s.txt:1: expected 'tap X Y'"},
        {"tap 3 4 5\n", "s.txt:1: expected 'tap X Y'"},
        {"move x 4\n", "s.txt:1: expected 'move X Y'"},
        {"press 3 4px\n", "s.txt:1: expected 'press X Y'"},
        {"wait -1\n", "s.txt:1: expected 'wait SECONDS'"},
        {"wait nan\n", "s.txt:1: expected 'wait SECONDS'"},
        {"\n\nshot picture.jpg\n", "s.txt:3: expected 'shot FILE.png'"},
        {"back now\n", "s.txt:1: expected 'back'"},
        {"TAP 1 2\n", "s.txt:1: unknown command 'TAP'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(desktop::Script::parse(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Script, MissingFileIsAClearError) {
    std::string error;
    EXPECT_FALSE(desktop::Script::load("/nonexistent/play.txt", error));
    // No line was read, so the message has the path but no line number.
    EXPECT_EQ(error, "/nonexistent/play.txt: cannot read the script");
}

}  // namespace
