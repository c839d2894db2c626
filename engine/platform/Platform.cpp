#include "engine/platform/Platform.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Game-thread time a frame may spend uploading decoded pictures while a scene change waits for them.
constexpr double kUploadBudgetMs = 8.0;

#if defined(__GLIBC__)
// Pictures are decoded into buffers of megabytes, on worker threads, and freed on the game thread once uploaded.
// Left to itself glibc raises its mmap threshold to the largest buffer freed so far, so later pictures come from
// the heaps, and the worker threads' heaps never give their top back: a tour of the scenes held over 100 MB that
// nothing used. A fixed threshold maps every buffer of this size or more on its own and unmaps it when freed.
constexpr int kOwnMappingFromBytes = 256 * 1024;
#endif

}  // namespace

std::unique_ptr<Platform> Platform::open(const Options& options) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
#endif
    Window::Options windowOptions;
    windowOptions.headless = options.headless;
    windowOptions.gl = options.gl;
    std::unique_ptr<Window> window = Window::open(windowOptions);
    if (!window) {
        return nullptr;
    }
    std::unique_ptr<Platform> platform(new Platform());
    platform->m_window = std::move(window);
    platform->m_events = std::make_unique<PlatformEvents>(*platform->m_window);
    platform->m_loop =
        std::make_unique<FrameLoop>(*platform->m_window, *platform->m_events, options.clock, options.paced);
    platform->m_drawEvery = std::max(1, options.drawEvery);
    platform->m_framesSinceDrawn = platform->m_drawEvery - 1;
    Platform* self = platform.get();
    const bool waitForPictures = options.waitForPictures;
    const double uploadBudgetMs = waitForPictures ? 0.0 : kUploadBudgetMs;
    Director::getInstance()->setSceneDrawer([self, uploadBudgetMs](Scene& scene) {
        // Pictures asked for ahead of the next scene go up while this one shows, so its change has less to wait for;
        // while a change waits, its gate does the uploading.
        if (!Director::getInstance()->isSceneChangePending()) {
            TextureCache::getInstance()->uploadDecoded(uploadBudgetMs);
        }
        if (!self->m_drawThisFrame) {
            return;
        }
        Renderer* renderer = Renderer::getInstance();
        renderer->renderScene(scene);
        if (!self->m_pendingShot.empty()) {
            self->m_shotWritten = renderer->saveScreenshot(self->m_pendingShot);
            self->m_pendingShot.clear();
        }
    });
    // Textures (and atlases) that only the caches hold once a scene has gone are loaded again when a later scene
    // asks.
    Director::getInstance()->setSceneChangeHook([] {
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
#if defined(__GLIBC__)
        // glibc keeps the heap pages it got back (decoded pictures, released textures) for later; handing them to
        // the system keeps the process as small as the scene it shows.
        malloc_trim(0);
#endif
    });
    Director::getInstance()->setSceneChangeGate(
        [uploadBudgetMs] { return TextureCache::getInstance()->uploadDecoded(uploadBudgetMs); });
    return platform;
}

Platform::~Platform() {
    m_window->makeCurrent();
    // The scene's sprites hold textures and programs: drop the scene first, then the caches, then the renderer.
    Director::getInstance()->reset();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    Renderer::destroyInstance();
    m_loop.reset();
    m_events.reset();
    m_window.reset();
}

double Platform::runFrame(bool draw) {
    m_framesSinceDrawn = (m_framesSinceDrawn + 1) % m_drawEvery;
    m_drawThisFrame = draw || m_framesSinceDrawn == 0;
    return m_loop->runFrame();
}

bool Platform::saveNextFrame(const std::string& path) {
    m_pendingShot = path;
    m_shotWritten = false;
    runFrame(true);
    m_pendingShot.clear();
    return m_shotWritten;
}

}  // namespace eng
