#pragma once

#include <functional>
#include <string>

namespace eng {

// The native message box with a single OK button. On a desktop with a window on screen it is SDL's box over that
// window (and, as on a device, it holds the frame loop until closed); headless it is only logged, so it never
// blocks a test or a scripted run.
class MessageBox final {
public:
    using Recorder = std::function<void(const std::string& message, const std::string& title)>;

    static void show(const std::string& message, const std::string& title);

    // While a recorder is set, boxes go to it (and to the log) and are never shown; empty removes it.
    static void setRecorder(Recorder recorder);
};

}  // namespace eng
