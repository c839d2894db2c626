#pragma once

#include "game/app/Screen_Template.h"

namespace eng {
class Label;
class Layer;
class SkeletonAnimation;
}  // namespace eng

// The mother-and-baby story told around the block puzzle's story mode: the mother calling her lost baby before the
// first puzzle, the two together again after the seventh. The puzzle layer creates it (eng::create<Story_View>())
// and adds it at z 100; while closed it waits transparent at Park_Position, where it is neither seen nor touched,
// and it closes itself once its lines are spelled. From opening until the end of its fade-out it takes every touch
// that would reach the puzzle or the popup panel. The story's progress is the global UsE_Tag (0 nothing shown yet,
// 1 intro set up, 2 ending set up); the overlay keeps none of its own.
class Story_View final : public Screen_Template {
public:
    // Names of the parts, for finding them in the scene.
    static constexpr const char* kRootName = "Story_Root";
    static constexpr const char* kBlockerName = "Story_Blocker";
    static constexpr const char* kMotherName = "Story_Mother";
    static constexpr const char* kBabyName = "Story_Baby";
    static constexpr const char* kBigLabelName = "Story_Big_Label";
    static constexpr const char* kSmallLabelName = "Story_Small_Label";

    // Seconds of the root's fade in and out.
    static constexpr float kFadeSeconds = 1.5f;
    // Letter i of a line starts i times this many seconds after the first.
    static constexpr float kLetterStepSeconds = 0.1f;
    // A letter hops once this high (points) in kHopSeconds while it fades in over kLetterFadeSeconds.
    static constexpr float kHopHeight = 40.0f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kLetterFadeSeconds = 0.5f;

    // The story's lines, indexed 1 to 3 (0 is empty): the mother's call, the baby's answer, the mother's joy.
    static const char* line(int index);

    Story_View();
    // Story_Level is let go with the overlay it points to.
    ~Story_View() override;

    // 1 opens the overlay, posing the ponies for the step UsE_Tag is at, and has it speak; 0 closes it; other
    // values do nothing. Opened at the first story puzzle, it always tells the intro, so a replay that kept
    // UsE_Tag tells the story from its start; opened once the ending was told, it tells the ending again.
    void Open_Close_Story(int mode);
    // The intro pose (false, UsE_Tag becomes 1) or the ending pose (true, UsE_Tag becomes 2).
    void MOM_Baby_Pony_Position(bool ending);
    // Spells the label letter by letter, each letter hopping into place, passing over the places where line `line`
    // (1..3) has a space; letters without a glyph are skipped. When the last spelled letter is in, a label of tag 0
    // closes the overlay and one of tag -1 hands over to the baby's line.
    void Label_Effect(eng::Label* label, int line);

private:
    void buildContent() override;
    void buildTouchBlocker();
    eng::Label* addLabel(const char* name, int lineIndex, float fontSize, const eng::Vec2& position);
    // The mother speaks the line of the step UsE_Tag is at.
    void speak();
    void letterDone(eng::Label* label);

    eng::Layer* m_root = nullptr;
    eng::SkeletonAnimation* m_mother = nullptr;
    eng::SkeletonAnimation* m_baby = nullptr;
    eng::Label* m_bigLabel = nullptr;
    eng::Label* m_smallLabel = nullptr;
};
