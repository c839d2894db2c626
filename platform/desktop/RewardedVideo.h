#pragma once

#include <functional>
#include <memory>

#include "engine/core/RefPtr.h"

namespace eng {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
}  // namespace eng

namespace desktop {

class VideoStandIn;

// The desktop's rewarded video: for kSeconds of game time a full-screen stand-in lies over whatever scene runs, and
// no touch or back key gets past it to the game; then it goes and `onWatched` runs. Like a device's video it stays in
// front whatever the game does behind it, into a new scene too. Its clock is the director's game time, which stands
// still while the app is in the background. Game thread only.
class RewardedVideo final : public std::enable_shared_from_this<RewardedVideo> {
public:
    // Seconds.
    static constexpr float kSeconds = 3.0f;

    explicit RewardedVideo(std::function<void()> onWatched);
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // Shows the stand-in now; false, changing nothing, while one is already showing.
    bool play();
    bool isPlaying() const { return static_cast<bool>(m_standIn); }
    // Null while no video plays.
    VideoStandIn* getStandIn() const { return m_standIn.get(); }

private:
    // Once a frame, from the director's game-thread queue, so that it runs whatever the scene does.
    void tick();
    void postTick();
    void keepInFront();
    void takeDown();

    std::function<void()> m_onWatched;
    eng::RefPtr<VideoStandIn> m_standIn;
    eng::RefPtr<eng::EventListenerTouchOneByOne> m_touchShield;
    eng::RefPtr<eng::EventListenerKeyboard> m_keyShield;
    double m_startedAt = 0.0;
};

}  // namespace desktop
