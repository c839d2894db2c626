/*
 * Reads a play-through into a list of commands and checks the whole text before any command is
 * handed out. Loading a file only fetches its text; parsing then takes the first word of each
 * line, finds its kind and usage in the grammar table and reads the arguments that kind needs. The
 * first bad line ends the parse with nothing returned.
 */
#include "platform/desktop/Script.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

struct Grammar {
    Kind kind;
    const char* usage;
};

// Returned by reference because parse compares the results of two calls: find and end must belong
// to the same map.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> s_grammar = {
        {"wait", {Kind::Wait, "wait SECONDS"}},      {"tap", {Kind::Tap, "tap X Y"}},
        {"press", {Kind::Press, "press X Y"}},       {"move", {Kind::Move, "move X Y"}},
        {"release", {Kind::Release, "release X Y"}}, {"back", {Kind::Back, "back"}},
        {"shot", {Kind::Shot, "shot FILE.png"}},     {"quit", {Kind::Quit, "quit"}},
    };
    return s_grammar;
}

// The whole word must be a number: "1.5s" uses 3 of 4 characters and fails. stof throws on words
// and on values out of range, but it reads "inf" and "nan", which isfinite then refuses.
bool readNumber(std::istringstream& words, float& value) {
    std::string word;
    if (!(words >> word)) {
        return false;
    }
    std::size_t used = 0;
    try {
        value = std::stof(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

bool readArguments(std::istringstream& words, ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Wait:
            return readNumber(words, command.seconds) && command.seconds >= 0.0f;
        case Kind::Tap:
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            return readNumber(words, command.x) && readNumber(words, command.y);
        case Kind::Shot:
            // More than four characters, so that a bare ".png" is not a file name.
            return static_cast<bool>(words >> command.file) && command.file.size() > 4 &&
                   command.file.ends_with(".png");
        case Kind::Back:
        case Kind::Quit:
            return true;
    }
    return false;
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& name, std::string& error) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#' find gives npos and the line stays whole. The cut falls anywhere, even
        // inside a name: "shot a#1.png" becomes "shot a" and is refused.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) {
            continue;
        }
        const auto found = grammar().find(word);
        if (found == grammar().end()) {
            error = name + ":" + std::to_string(number) + ": unknown command '" + word + "'";
            return std::nullopt;
        }
        ScriptCommand command;
        command.kind = found->second.kind;
        command.line = number;
        std::string extra;
        // A word left over is an error as well: "tap 10 20 30" leaves "30".
        if (!readArguments(words, command) || (words >> extra)) {
            error = name + ":" + std::to_string(number) + ": expected '" + found->second.usage + "'";
            return std::nullopt;
        }
        script.m_commands.push_back(command);
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which parses to a script without commands.
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

}  // namespace desktop
