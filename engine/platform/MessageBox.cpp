/*
 * Logs each box, then hands it to the recorder if one is set, or else shows it through SDL when a
 * window is on screen. Both calls test in that order, so a recorder also sees the boxes of a
 * headless run.
 */
#include "engine/platform/MessageBox.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

// Shared by show() and ask() without a lock.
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
    // SDL returns 0 on success; a failure is only logged, and the caller is not told.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 SDL_GL_GetCurrentWindow()) != 0) {
        log("message box: cannot show it: %s", SDL_GetError());
    }
}

bool MessageBox::ask(const std::string& question, const std::string& title) {
    log("message box \"%s\": %s (yes or no)", title.c_str(), question.c_str());
    if (s_recorder) {
        s_recorder(question, title);
        return false;
    }
    if (!Window::isOnScreen()) {
        return false;
    }
    constexpr int kNo = 0;
    constexpr int kYes = 1;
    // Return picks Yes and Escape picks No; the ids are what SDL writes into `pressed`.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 SDL_GL_GetCurrentWindow(),
                                 title.c_str(),
                                 question.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    // Closing the box without a button leaves -1: no.
    int pressed = kNo;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        log("message box: cannot show it: %s", SDL_GetError());
        return false;
    }
    // Compared with kYes rather than tested for non-zero, because -1 would otherwise count as Yes.
    return pressed == kYes;
}

void MessageBox::setRecorder(Recorder recorder) {
    s_recorder = std::move(recorder);
}

}  // namespace eng
