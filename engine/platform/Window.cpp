#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Mesa's EGL vendor unloads its driver while the process exits, before the leak checker runs; the driver's caches,
// reachable until then, would be reported as leaks of unknown origin. Keeping every module loaded so far resident
// lets the checker see them as the reachable memory they are.
void keepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
#else
void keepGlDriversLoaded() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options) {
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Window: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    const bool headless = options.headless || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options.gl.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options.gl.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options.gl.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.gl.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.gl.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.gl.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.gl.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.gl.multisamples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (window == nullptr) {
        log("Window: cannot create a %dx%d window: %s", options.width, options.height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        log("Window: cannot create an OpenGL ES 2.0 context: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    keepGlDriversLoaded();
    // Headless frames come from the virtual clock; waiting for a vertical blank there would only slow tests down.
    if (SDL_GL_SetSwapInterval(options.vsync && !headless ? 1 : 0) != 0 && options.vsync && !headless) {
        log("Window: no vsync available: %s", SDL_GetError());
    }
    return std::unique_ptr<Window>(new Window(window, context, headless));
}

Window::Window(SDL_Window* window, void* context, bool headless)
    : m_window(window),
      m_context(context),
      m_headless(headless),
      m_finish(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {}

Window::~Window() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Extent Window::getSizeInPoints() const {
    Extent size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

Window::Extent Window::getSizeInPixels() const {
    Extent size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::setSizeInPoints(Extent size) {
    SDL_SetWindowSize(m_window, size.width, size.height);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void Window::swap() {
    if (m_headless && m_finish != nullptr) {
        // Offscreen, a swap does not wait for the drawing: software GL would queue frame after frame and then pay
        // for them all at once inside some later frame. Finishing each frame keeps frame times honest.
        m_finish();
    }
    SDL_GL_SwapWindow(m_window);
}

bool Window::isOnScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

unsigned Window::getId() const {
    return SDL_GetWindowID(m_window);
}

}  // namespace eng
