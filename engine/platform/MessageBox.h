#pragma once

#include <functional>
#include <string>

namespace eng {

// The native message box: a message with a single OK button, or a yes/no question. On a desktop with a window on screen
// it is SDL's box over that window (and, as on a device, it holds the frame loop until closed); headless it is only
// logged, so it never blocks a test or a scripted run.
class MessageBox final {
public:
    using Recorder = std::function<void(const std::string& message, const std::string& title)>;

    static void show(const std::string& message, const std::string& title);
    // A question with Yes and No buttons; true for Yes. Shown like show(); headless or with a recorder it is logged
    // (and recorded) and answered No, so an unattended run never waits and never takes the step it asks about.
    static bool ask(const std::string& question, const std::string& title);

    // While a recorder is set, boxes go to it (and to the log) and are never shown; empty removes it.
    static void setRecorder(Recorder recorder);
};

}  // namespace eng
