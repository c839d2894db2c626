#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/ScriptCommand.h"

namespace desktop {

// A replayable play-through: one command a line, '#' starts a comment, blank lines are skipped.
//   wait SECONDS | tap X Y | press X Y | move X Y | release X Y | back | shot FILE.png | quit
class Script final {
public:
    // A script, or nothing with `error` saying "<name>:<line>: <what is wrong>".
    static std::optional<Script> parse(const std::string& text, const std::string& name, std::string& error);
    static std::optional<Script> load(const std::string& path, std::string& error);

    const std::vector<ScriptCommand>& getCommands() const { return m_commands; }

private:
    std::vector<ScriptCommand> m_commands;
};

}  // namespace desktop
