#pragma once

#include <string>
#include <variant>
#include <vector>

namespace eng {

// One argument of a host call, as the game passed it: JNI's boolean, int, float, double or string.
using HostValue = std::variant<bool, int, float, double, std::string>;

// A static method call the game made of its host ("com/example/Host", "showAd", "()V").
struct HostCall {
    std::string classPath;  // slash-separated, as JNI names classes
    std::string methodName;
    std::string signature;  // JNI signature, "(Ljava/lang/String;I)V"
    std::vector<HostValue> args;
};

}  // namespace eng
