#include "engine/platform/MessageBox.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

MessageBox::Recorder s_recorder;

}  // namespace

void MessageBox::show(const std::string& message, const std::string& title) {
    log("message box \"%s\": %s", title.c_str(), message.c_str());
    if (s_recorder) {
        s_recorder(message, title);
        return;
    }
    if (!Window::isOnScreen()) {
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 SDL_GL_GetCurrentWindow()) != 0) {
        log("message box: cannot show it: %s", SDL_GetError());
    }
}

void MessageBox::setRecorder(Recorder recorder) {
    s_recorder = std::move(recorder);
}

}  // namespace eng
