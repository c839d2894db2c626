#pragma once

#include <array>

#include "game/app/Screen_Template.h"
#include "game/puzzles/SpotDifferenceRules.h"

namespace eng {
class Label;
class ParticleSystemQuad;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The spot-the-difference game on level which_level_start (1..10): two copies of the level's picture side by side
// with ten difference drawings scattered over them, each shown on one picture only. The child taps differences on
// either picture before the vertical time bar fills, with four lives for wrong taps inside the pictures and one free
// hint (more by rewarded video). Levels 1..9 go back to the level screen after a win; level 10 ends with the popup
// panel's level complete. The panel's back key leaves for the level screen.
//
// Positions are design points of the layer; times are seconds; the layer is squeezed to 80 % of its width about
// its centre (no top-centre anchor, no per-frame scale step).
class spot_the_difference final : public Screen_Template {
public:
    static eng::Scene* createScene();

    spot_the_difference();

    // Seconds from the build until touch comes on, and until the time bar starts.
    static constexpr float kTouchOnDelay = 4.0f;
    static constexpr float kBarStartDelay = 2.0f;
    static constexpr float kFirstHintDelay = 1.0f;
    // A won level leaves (or shows its popup) this long after the last find.
    static constexpr float kWinLeaveDelay = 4.0f;

    void panel_entry();
    void change_view();
    void set_dummy_for_level(int level);
    void incress_progress_bar();
    void show_hint_for_first_time();
    void show_hint();
    void find_item(int difference);
    void Progress_Sprite_Create_Onclick(const eng::Vec2& first, const eng::Vec2& second);
    void update(float dt) override;

    // What a test or the art check needs to see.
    eng::Sprite* getLeftCopy(int difference) const { return m_leftCopies[index(difference)]; }
    eng::Sprite* getRightCopy(int difference) const { return m_rightCopies[index(difference)]; }
    eng::Sprite* getPauseButton() const { return m_pauseButton; }
    eng::Sprite* getUpperPanel() const { return m_upperPanel; }
    eng::Sprite* getHintBack() const { return m_panelBacks[2]; }
    eng::ProgressTimer* getTimeBar() const { return m_timeBar; }
    eng::Sprite* getBarMarker() const { return m_barMarker; }
    const SpotFoundState& getFound() const { return m_found; }
    int getHintsLeft() const { return m_hintsLeft; }
    int getLivesLeft() const { return m_livesLeft; }
    // The time bar has filled or the last life has gone: no tap counts any more, and one on the level brings the
    // failed popup back.
    bool hasFailed() const { return m_failed; }
    const std::array<int, kSpotDifferenceCount>& getViewOrder() const { return m_viewOrder; }
    eng::ParticleSystemQuad* getHintRing(int n) const { return m_hintRings[static_cast<size_t>(n - 1)]; }

    static constexpr const char* kBarTimerKey = "incress_progress_bar";

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;

private:
    static size_t index(int difference) { return static_cast<size_t>(difference - 1); }

    void buildContent() override;
    void buildPanel();
    void buildPictures();
    void buildTimeBar();
    void pressPause();
    void pressHint();
    void wrongTap();
    void finishLevel();
    void failLevel();
    void touchOnAfter(float seconds);
    void pulse(eng::Node* node, float factor, float seconds, int times);
    eng::Sprite* addDecoration(const SpotDecoration& decoration, float x);

    eng::SkeletonAnimation* m_heart = nullptr;
    eng::Sprite* m_wrongMark = nullptr;
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_leftPicture = nullptr;
    eng::Sprite* m_rightPicture = nullptr;
    eng::Sprite* m_upperPanel = nullptr;
    std::array<eng::Sprite*, 5> m_panelBacks{};
    eng::Sprite* m_pauseButton = nullptr;
    eng::Sprite* m_hintIcon = nullptr;
    eng::Sprite* m_lifeIcon = nullptr;
    eng::Sprite* m_plusSign = nullptr;
    std::array<eng::Sprite*, kSpotDifferenceCount> m_leftCopies{};
    std::array<eng::Sprite*, kSpotDifferenceCount> m_rightCopies{};
    std::array<eng::Sprite*, 2> m_frames{};
    eng::Sprite* m_barBack = nullptr;
    eng::Sprite* m_barMarker = nullptr;
    eng::ProgressTimer* m_timeBar = nullptr;
    std::array<eng::ParticleSystemQuad*, 2> m_hintRings{};
    std::array<eng::ParticleSystemQuad*, 2> m_findBursts{};
    eng::Label* m_foundLabel = nullptr;
    eng::Label* m_levelLabel = nullptr;
    eng::Label* m_hintLabel = nullptr;
    eng::Label* m_livesLabel = nullptr;
    eng::Label* m_minusLabel = nullptr;
    int m_hintsLeft = 1;
    int m_livesLeft = 4;
    SpotFoundState m_found;
    int m_foundThisTouch = 0;
    bool m_failed = false;
    std::array<int, kSpotDifferenceCount> m_viewOrder{};
    // Per-axis window factors: 1 at the design size.
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};
