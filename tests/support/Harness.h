#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Types.h"
#include "engine/platform/LocalDate.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/jni/HostCall.h"
#include "tests/support/MessageBoxCall.h"

namespace eng {
class Application;
class Director;
class Node;
class Platform;
class Scene;
class Sprite;
}  // namespace eng

namespace eng::test {

// A real director, window and renderer on SDL's offscreen driver, for tests that run scenes.
//
// Each harness starts from nothing: a fresh director, a temporary writable folder (removed afterwards) with an
// empty settings store, the shared random generators seeded with 1, and a calendar that starts at local noon of
// 1 June 2024 and then follows the game's time. Time passes only when the test says so, in frames of exactly the
// animation interval (1/60 s). Every frame runs the whole frame order, but only every tenth is drawn, and always the
// last frame of each call, so what the screen shows after a call is current (a loop of frames(1) therefore draws
// every frame: look at the game every few frames where that is enough). Input goes the way the device's does:
// it is dispatched at the start of the next frame, so every input call runs the frame it needs. One harness at a
// time.
//
//     eng::test::Harness h;
//     h.run(Main_Screen::createScene());
//     h.advance(2.0f);
//     h.tap(h.findByName("Play"));
//     EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
class Harness final {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Run as every harness starts and after it ends, so that each test starts from a fresh process's state of what
    // the engine does not know: the game's tests set the game's reset of its globals here.
    static void setFreshStateReset(std::function<void()> reset);

    // --- Scenes ---
    // Starts the game as the platform does: the application receives the background and foreground hooks from now
    // on, launches, and one frame runs. False when the launch reports failure.
    bool launch(Application& application);
    // Runs the scene (replacing the running one) and one frame, so that it has entered.
    void run(Scene* scene);
    // Runs, as run does, a new scene that holds only this node; returns the scene.
    Scene* runInNewScene(Node* node);
    Scene* getScene() const;
    Director& getDirector() const;

    // --- Time ---
    void frames(int count = 1);
    // As many frames as make the seconds, rounded to the nearest frame.
    void advance(float seconds);
    // Seconds of game time since the harness started.
    double getTime() const;

    // --- Input, in design points (1024 x 768, origin bottom left) ---
    // Press, one frame, release, one frame.
    void tap(float x, float y);
    void tap(Vec2 point) { tap(point.x, point.y); }
    // A tap on the centre of the node's box on the screen (nothing when the node is null: the test then fails on
    // what it expected to happen).
    void tap(const Node* node);
    // Touch 0 is the first finger (the mouse on a desktop); 1 and up are further fingers. Each runs one frame.
    void press(float x, float y, int touchId = 0);
    void move(float x, float y, int touchId = 0);
    void release(float x, float y, int touchId = 0);
    // The system takes the touch away (the finger is still down where it was last); -1 cancels every touch down.
    void cancel(int touchId = -1);
    // The back key, released; one frame.
    void back();
    // The app goes out of sight and comes back (the background and foreground hooks); one frame each.
    void enterBackground();
    void enterForeground();

    // --- Finding nodes in the running scene: depth first, in child order; null when there is none ---
    Node* findByName(const std::string& name) const;
    Node* findByTag(int tag) const;
    template <class T>
    T* findByName(const std::string& name) const {
        return dynamic_cast<T*>(findByName(name));
    }
    template <class T>
    T* findByTag(int tag) const {
        return dynamic_cast<T*>(findByTag(tag));
    }
    // The centre of the node's box, in design points.
    static Vec2 centreOnScreen(const Node& node);

    // --- What the game asked of the platform ---
    const std::vector<MessageBoxCall>& getMessageBoxes() const { return m_messageBoxes; }
    const std::vector<std::string>& getOpenedUrls() const { return m_urls; }
    AudioRecorder& getAudio() { return m_audio; }
    // Calls to the host (ads, rewarded video, exit dialog), from any thread, in the order they came.
    std::vector<HostCall> getHostCalls() const;
    // Every log line since the harness started.
    std::vector<std::string> getLog() const;
    bool logContains(const std::string& text) const;

    // --- The world around the game ---
    const std::string& getWritablePath() const { return m_writablePath; }
    // Stops the calendar at local noon of that date.
    void setToday(LocalDate date);
    // Draws one frame and writes it as a PNG; false when nothing was drawn or written.
    bool shot(const std::string& file);

private:
    void inject(PlatformInput::Kind kind, int touchId, Vec2 point);

    std::string m_writablePath;
    std::unique_ptr<Platform> m_platform;
    AudioRecorder m_audio;
    std::vector<MessageBoxCall> m_messageBoxes;
    std::vector<std::string> m_urls;
    // Log lines and host calls may come from other threads.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_log;
    std::vector<HostCall> m_hostCalls;
};

// True when the sprite shows the picture of that file: the loaded atlas frame of that name, or with none, the file's
// own texture.
bool showsImage(const Sprite* sprite, const std::string& fileName);

}  // namespace eng::test
