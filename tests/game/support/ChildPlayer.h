#pragma once

#include <random>

namespace game_test {

// A young child at a tapping game. The game tells it, frame by frame, what it sees: nothing (0) or a cue with an
// id, such as the number of the obstacle that has come near. At each new cue it taps once after a reaction time of
// 150 to 400 ms (unless a tap is already coming); now and then it misses that tap, and now and then it taps a
// second time soon after. Everything it draws comes from its own generator, so a seed plays the same game again.
class ChildPlayer {
public:
    struct Habits {
        double missChance = 0.04;   // a cue it reacts to without tapping
        double extraChance = 0.06;  // a second tap after the first
    };

    explicit ChildPlayer(unsigned seed) : ChildPlayer(seed, Habits{}) {}
    ChildPlayer(unsigned seed, Habits habits) : m_random(seed), m_habits(habits) {}

    // One frame of 1/60 s; true when the child taps in this frame.
    bool frame(int cue) {
        // A cue that comes while the child is about to tap anyway adds nothing.
        if (cue != 0 && cue != m_lastCue) {
            m_lastCue = cue;
            if (m_tapIn < 0) {
                m_tapIn = chance(m_habits.missChance) ? -1 : frames(kReactionLowFrames, kReactionHighFrames);
            }
        }
        if (m_tapIn >= 0 && m_tapIn-- == 0) {
            if (chance(m_habits.extraChance)) {
                m_extraIn = frames(kExtraLowFrames, kExtraHighFrames);
            }
            ++m_taps;
            return true;
        }
        if (m_extraIn >= 0 && m_extraIn-- == 0) {
            ++m_taps;
            return true;
        }
        return false;
    }

    int getTaps() const { return m_taps; }

    // 150 to 400 ms at 60 frames a second.
    static constexpr int kReactionLowFrames = 9;
    static constexpr int kReactionHighFrames = 24;
    // The odd second tap comes 100 to 300 ms after the first.
    static constexpr int kExtraLowFrames = 6;
    static constexpr int kExtraHighFrames = 18;

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }
    int frames(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
    Habits m_habits;
    int m_lastCue = 0;
    int m_tapIn = -1;
    int m_extraIn = -1;
    int m_taps = 0;
};

}  // namespace game_test
