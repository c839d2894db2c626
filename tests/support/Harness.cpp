/*
 * Runs the engine headless in a test, on a virtual clock, with a fixed seed and date and a
 * temporary folder for its files. The constructor resets the engine's global objects and puts
 * recorders on the log, message boxes, opened links and host calls; the destructor takes them down
 * again, so one harness may live at a time. Game time moves only when frames run: input goes into
 * the platform's events and one frame follows. Tests then search the running scene by name or tag,
 * or read what was recorded.
 */
#include "tests/support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SeededReplay.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/jni/HostRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/AnimationCache.h"

namespace eng::test {

namespace {

using Kind = PlatformInput::Kind;

constexpr LocalDate kStartDate{1, 6, 2024};
constexpr unsigned kSeed = 1;
// Six pictures a second of game time, and always the last frame a call runs: drawing is most of the cost of a
// software-rendered frame, and a test looks at the picture only after its calls.
constexpr int kDrawEvery = 10;

// Set only once the platform is open and the folder exists, so a constructor that throws before
// then does not block the next harness.
bool s_harnessAlive = false;

// A static inside a function is built on first use, so the reset can be installed even while other
// static objects are being initialised.
std::function<void()>& freshStateReset() {
    static std::function<void()> reset;
    return reset;
}

void resetToFreshState() {
    if (freshStateReset()) {
        freshStateReset()();
    }
}

// mkdtemp makes the folder and writes its unique name over the six X's in place, which is why the
// pattern is a modifiable string.
std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pony-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Harness: cannot make a temporary folder in " + pattern);
    }
    return pattern + "/";
}

// Looks at a node before its children, and finishes one child's whole subtree before the next, so
// with duplicates the first in that order wins. A null start gives null, which covers a search
// with no scene running.
Node* findFirst(Node* node, const std::function<bool(const Node&)>& matches) {
    if (node == nullptr) {
        return nullptr;
    }
    if (matches(*node)) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findFirst(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The function is called at the end of every harness's construction and again during destruction,
// when the platform is already gone, so it must work with and without an open platform.
void Harness::setFreshStateReset(std::function<void()> reset) {
    freshStateReset() = std::move(reset);
}

Harness::Harness() {
    if (s_harnessAlive) {
        throw std::logic_error("Harness: only one harness may live at a time");
    }
    Director::getInstance()->reset();
    Platform::Options options;
    options.headless = true;
    options.clock = FrameLoop::Clock::Virtual;
    options.paced = false;
    options.drawEvery = kDrawEvery;
    options.waitForPictures = true;
    m_platform = Platform::open(options);
    if (!m_platform) {
        throw std::runtime_error("Harness: no window on the offscreen video driver");
    }
    m_writablePath = makeTemporaryFolder();
    s_harnessAlive = true;

    setLogSink([this](const std::string& line) {
        {
            // The lock covers only the list and is released before the slower write to stderr.
            std::lock_guard lock(m_mutex);
            m_log.push_back(line);
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    });

    // The folder is set before Settings is reset, so that settings used from here on belong to
    // this harness's folder and not to the previous one's.
    FileUtils::getInstance().setWritablePath(m_writablePath);
    Settings::resetInstance();

    startSeededReplay(kSeed, kStartDate);

    MessageBox::setRecorder([this](const std::string& message, const std::string& title) {
        m_messageBoxes.push_back({message, title});
    });
    UrlOpener::setRecorder([this](const std::string& url) { m_urls.push_back(url); });
    HostRegistry::getInstance().clear();
    HostRegistry::getInstance().setObserver([this](const HostCall& call) {
        std::lock_guard lock(m_mutex);
        m_hostCalls.push_back(call);
    });

    AudioEngine::startUp();
    m_audio.clear();
    resetToFreshState();
}

// The order matters: the application is detached first, then everything that holds GL objects
// goes, then the recorders and global state.
Harness::~Harness() {
    m_platform->getEvents().setApplication(nullptr);
    // Its animations hold sprite frames, whose textures must go while the GL context still exists.
    AnimationCache::destroyInstance();
    m_platform.reset();
    AudioEngine::shutDown();
    HostRegistry::getInstance().clear();
    UrlOpener::setRecorder({});
    MessageBox::setRecorder({});
    // Undoes the fixed date set by the constructor or by setToday.
    Calendar::useSystemClock();
    Settings::resetInstance();
    resetToFreshState();
    std::error_code ignored;
    // The overload with an error code does not throw when something cannot be deleted, as a
    // destructor must not.
    std::filesystem::remove_all(m_writablePath, ignored);
    // Taken off late, so lines logged during the shutdown are still recorded, but before the
    // members die, because the sink holds `this`.
    setLogSink({});
    s_harnessAlive = false;
}

// Only the address is handed over, so the application must stay alive as long as the harness uses
// it. One frame runs even when the launch reports failure.
bool Harness::launch(Application& application) {
    m_platform->getEvents().setApplication(&application);
    const bool launched = application.applicationDidFinishLaunching();
    frames(1);
    return launched;
}

// The first scene has to be started with runWithScene; later ones replace the running one. The
// frame afterwards lets the change take effect before the test looks.
void Harness::run(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    frames(1);
}

Scene* Harness::runInNewScene(Node* node) {
    Scene* scene = Scene::create();
    scene->addChild(node);
    run(scene);
    return scene;
}

Scene* Harness::getScene() const {
    return Director::getInstance()->getRunningScene();
}

Director& Harness::getDirector() const {
    return *Director::getInstance();
}

// Only the last frame gets true, which asks for it to be drawn whatever kDrawEvery says: frames(3)
// passes false, false, true. A count of zero or less runs nothing.
void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_platform->runFrame(i == count - 1);
    }
}

// Rounds to the nearest frame, because a division that should give 30 may come out just below it.
// With an interval of 1/60 s, 0.5 s is 30 frames and 0.008 s (0.48 of a frame) is none.
void Harness::advance(float seconds) {
    const double interval = Director::getInstance()->getAnimationInterval();
    frames(static_cast<int>(std::lround(seconds / interval)));
}

double Harness::getTime() const {
    return Director::getInstance()->getTime();
}

// Each call costs one frame of game time, in which the input is delivered, so its effects can be
// checked on return.
void Harness::inject(Kind kind, int touchId, Vec2 point) {
    m_platform->getEvents().inject({kind, touchId, point});
    frames(1);
}

// The press and the release fall in separate frames, so a tap moves the game on by two.
void Harness::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

// A null node is skipped without a failure and without running a frame, so a test should check its
// search result first.
void Harness::tap(const Node* node) {
    if (node != nullptr) {
        tap(centreOnScreen(*node));
    }
}

void Harness::press(float x, float y, int touchId) {
    inject(Kind::TouchBegan, touchId, {x, y});
}

void Harness::move(float x, float y, int touchId) {
    inject(Kind::TouchMoved, touchId, {x, y});
}

void Harness::release(float x, float y, int touchId) {
    inject(Kind::TouchEnded, touchId, {x, y});
}

// A negative id cancels every touch that is down, each at the position the platform has for it.
// They share a single frame, which runs even if no touch matched.
void Harness::cancel(int touchId) {
    PlatformEvents& events = m_platform->getEvents();
    for (const auto& [id, point] : events.getTouchesDown()) {
        if (touchId < 0 || id == touchId) {
            events.inject({Kind::TouchCancelled, id, point});
        }
    }
    frames(1);
}

void Harness::back() {
    inject(Kind::Back, 0, {});
}

void Harness::enterBackground() {
    inject(Kind::EnterBackground, 0, {});
}

void Harness::enterForeground() {
    inject(Kind::EnterForeground, 0, {});
}

Node* Harness::findByName(const std::string& name) const {
    return findFirst(getScene(), [&name](const Node& node) { return node.getName() == name; });
}

Node* Harness::findByTag(int tag) const {
    return findFirst(getScene(), [tag](const Node& node) { return node.getTag() == tag; });
}

// Takes the middle in the node's own coordinates, (50, 20) for a size of 100 by 40, and converts
// it, so the position, scale and rotation of its parents count.
Vec2 Harness::centreOnScreen(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

// Returns a copy made under the lock, so the caller can go through it while further calls are
// being recorded.
std::vector<HostCall> Harness::getHostCalls() const {
    std::lock_guard lock(m_mutex);
    return m_hostCalls;
}

std::vector<std::string> Harness::getLog() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

bool Harness::logContains(const std::string& text) const {
    std::lock_guard lock(m_mutex);
    for (const std::string& line : m_log) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Harness::setToday(LocalDate date) {
    Calendar::setToday(date);
}

bool Harness::shot(const std::string& file) {
    return m_platform->saveNextFrame(file);
}

// A sprite frame of that name takes precedence over an image file. Otherwise texture pointers are
// compared, so the sprite must use the cache's own texture and not merely an equal picture;
// addImage may load the file for this.
bool showsImage(const Sprite* sprite, const std::string& fileName) {
    if (sprite == nullptr) {
        return false;
    }
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(fileName)) {
        return sprite->isFrameDisplayed(frame);
    }
    return sprite->getTexture() == TextureCache::getInstance()->addImage(fileName);
}

}  // namespace eng::test
