#pragma once

#include <functional>
#include <string>

namespace eng {

// Opens a web address in the system's browser or store app. Headless it is only logged: a test or a scripted run
// never starts a browser.
class UrlOpener final {
public:
    using Recorder = std::function<void(const std::string& url)>;

    // False when the address is empty or the system could not open it.
    static bool open(const std::string& url);

    // While a recorder is set, addresses go to it (and to the log) and are never opened; empty removes it.
    static void setRecorder(Recorder recorder);
};

// The name the game uses.
inline bool openURL(const std::string& url) {
    return UrlOpener::open(url);
}

}  // namespace eng
