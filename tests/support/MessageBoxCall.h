#pragma once

#include <string>

namespace eng::test {

// A native message box the game asked for.
struct MessageBoxCall {
    std::string message;
    std::string title;
    bool operator==(const MessageBoxCall&) const = default;
};

}  // namespace eng::test
