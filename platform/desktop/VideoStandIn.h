#pragma once

#include "engine/core/Layer.h"

namespace eng {
class Label;
}

namespace desktop {

// What a player sees on a desktop while a rewarded video "plays": the game dimmed behind a friendly card with a play
// badge, the word "Video" and the seconds still to wait. Drawn from code, so it needs no art of its own; its
// textures go with it.
class VideoStandIn final : public eng::Layer {
public:
    // Whole seconds shown at first.
    static VideoStandIn* create(int seconds);

    // Whole seconds still to wait, as the card shows them.
    void setSecondsLeft(int seconds);
    eng::Label* getCountdown() const { return m_countdown; }

    using eng::Layer::init;
    bool init(int seconds);

private:
    eng::Label* m_countdown = nullptr;
};

}  // namespace desktop
