/*
 * Shows the story overlay, in which a mother and a baby pony speak lines spelled letter by letter.
 * Open_Close_Story(1) sets the scene for intro or ending, fades the root in and calls speak;
 * Label_Effect spells a line, and the end of its last letter calls letterDone. There the label's
 * tag decides whether the baby speaks next or the overlay closes. UsE_Tag carries the chosen step
 * from MOM_Baby_Pony_Position to speak, so the first must run before the second.
 */
#include "game/arcade/Story_View.h"

#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"

namespace {

const char* const kLines[] = {
    "",
    "Where are you my little child?",
    "hi mother, come fast I am very scared.",
    "Yeahhh, I finally got my baby.",
};
constexpr int kLineCount = 3;
constexpr int kMotherLine = 1;
constexpr int kBabyLine = 2;
constexpr int kEndingLine = 3;

constexpr int kIntroStep = 1;
constexpr int kEndingStep = 2;
constexpr int kFirstStoryPuzzle = 1;

// A label of this tag closes the overlay after its line; one of the default tag hands over to the baby.
constexpr int kClosingTag = 0;
constexpr int kHandOverTag = -1;

const char* const kFont = "PoetsenOne_Regular.ttf";
constexpr float kBigFontSize = 40.0f;
constexpr float kSmallFontSize = 25.0f;
const eng::Color4B kTextColour{221, 201, 163, 255};
const eng::Color4B kOutlineColour{121, 98, 68, 255};
constexpr int kOutlinePx = 2;
constexpr uint8_t kOpaque = 255;

const eng::Vec2 kScreenCentre{512.0f, 384.0f};
constexpr float kBlockerScale = 5.0f;
constexpr float kSkeletonScale = 0.5f;
constexpr float kEndingSkeletonScale = 0.25f;
const eng::Vec2 kBigLabelPosition{620.0f, 669.0f};
const eng::Vec2 kSmallLabelPosition{430.0f, 222.0f};
const eng::Vec2 kMotherIntro{139.0f, 570.0f};
const eng::Vec2 kBabyIntro{885.0f, 256.0f};
const eng::Vec2 kMotherEnding{820.0f, 320.0f};
const eng::Vec2 kBabyEnding{895.0f, 305.0f};
const eng::Vec2 kEndingLabelPosition{400.0f, 240.0f};

// Animations of the two skeletons.
const char* const kSad = "Sad_EB";
const char* const kIdle = "Idle_EB";
const char* const kSpeech = "Speech";
const char* const kCry = "Cry";

}  // namespace

// An index outside 1..3 gives entry 0 instead of reading past the array.
const char* Story_View::line(int index) {
    return index >= 1 && index <= kLineCount ? kLines[index] : kLines[0];
}

// The host layer is squeezed already, and the back key belongs to the puzzle's popup panel.
Story_View::Story_View() : Screen_Template({.squeeze = Squeeze::None}) {}

Story_View::~Story_View() {
    // Cleared only if it still points here, so that the end of an old overlay does not drop a
    // newer one from the global.
    if (Story_Level == this) {
        Story_Level = nullptr;
    }
}

void Story_View::buildContent() {
    m_root = eng::Layer::create();
    m_root->setName(kRootName);
    m_root->setCascadeOpacityEnabled(true);
    m_root->setOpacity(0);
    // Parked as well as clear: the touch blocker is a child of the root and would catch touches
    // meant for the puzzle even at opacity 0.
    m_root->setPosition(Park_Position);
    addChild(m_root);

    buildTouchBlocker();

    eng::Sprite* scenery = eng::Sprite::create("SV_PONY_FOUND_PATH.png");
    scenery->setPosition(kScreenCentre);
    m_root->addChild(scenery);

    m_mother = eng::SkeletonAnimation::create("Pony_mom.json", "Pony_mom.atlas", kSkeletonScale);
    m_mother->setName(kMotherName);
    m_root->addChild(m_mother);
    m_baby = eng::SkeletonAnimation::create("Baby_Pony_Popoup.json", "Baby_Pony_Popoup.atlas", kSkeletonScale);
    m_baby->setName(kBabyName);
    m_root->addChild(m_baby);

    m_bigLabel = addLabel(kBigLabelName, kMotherLine, kBigFontSize, kBigLabelPosition);
    m_smallLabel = addLabel(kSmallLabelName, kBabyLine, kSmallFontSize, kSmallLabelPosition);
}

void Story_View::buildTouchBlocker() {
    eng::MenuItemImage* cover = eng::MenuItemImage::create("Transparent_Bg.png", "Transparent_Bg.png");
    cover->setScale(kBlockerScale);
    // It only catches touches: a clear picture drawn over the whole screen would cost a screen of fill for nothing.
    cover->setCascadeOpacityEnabled(true);
    cover->setOpacity(0);
    cover->setPosition(kScreenCentre);
    eng::Menu* blocker = eng::Menu::createWithItem(cover);
    blocker->setName(kBlockerName);
    blocker->setPosition(eng::Vec2::ZERO);
    m_root->addChild(blocker);
}

eng::Label* Story_View::addLabel(const char* name, int lineIndex, float fontSize, const eng::Vec2& position) {
    eng::Label* label = eng::Label::createWithTTF(line(lineIndex), kFont, fontSize);
    label->setName(name);
    label->setTextColor(kTextColour);
    label->enableOutline(kOutlineColour, kOutlinePx);
    label->setPosition(position);
    label->setOpacity(0);
    // Its letters fade with the root.
    label->setCascadeOpacityEnabled(true);
    m_root->addChild(label);
    return label;
}

void Story_View::Open_Close_Story(int mode) {
    if (mode == 1) {
        // An opening with UsE_Tag still 0, or with View_Sequence at 1, plays the intro; the others
        // play the ending.
        if (UsE_Tag == 0 || View_Sequence == kFirstStoryPuzzle) {
            MOM_Baby_Pony_Position(false);
        } else {
            MOM_Baby_Pony_Position(true);
        }
        // Without this a fade-out still under way would go on to park the root just after it was
        // opened.
        m_root->stopAllActions();
        m_root->setPosition(eng::Vec2::ZERO);
        m_root->runAction(
            eng::Sequence::create(eng::FadeIn::create(kFadeSeconds), eng::CallFunc::create([this] { speak(); })));
    } else if (mode == 0) {
        m_mother->setAnimation(0, kIdle, true);
        m_baby->setAnimation(0, kIdle, true);
        m_root->stopAllActions();
        m_root->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeSeconds), eng::Place::create(Park_Position)));
    }
}

// Sets places, animations and UsE_Tag for one of the two acts. The ending has a single line, so
// the big label gets a new place, new text and the closing tag, and the baby's label is parked.
// The intro sets no labels or scales and relies on them as buildContent left them.
void Story_View::MOM_Baby_Pony_Position(bool ending) {
    if (!ending) {
        m_mother->setAnimation(0, kSad, true);
        m_mother->setPosition(kMotherIntro);
        m_baby->setAnimation(0, kCry, true);
        m_baby->setPosition(kBabyIntro);
        UsE_Tag = kIntroStep;
        return;
    }
    UsE_Tag = kEndingStep;
    m_mother->clearTracks();
    m_baby->clearTracks();
    m_mother->setAnimation(0, kIdle, true);
    m_mother->setPosition(kMotherEnding);
    m_mother->setScale(kEndingSkeletonScale);
    m_baby->setAnimation(0, kIdle, true);
    m_baby->setPosition(kBabyEnding);
    m_baby->setScale(kEndingSkeletonScale);
    m_bigLabel->setPosition(kEndingLabelPosition);
    m_bigLabel->setString(line(kEndingLine));
    m_bigLabel->setTag(kClosingTag);
    m_smallLabel->setPosition(Park_Position);
}

void Story_View::speak() {
    m_mother->setAnimation(0, kSpeech, true);
    if (UsE_Tag == kIntroStep) {
        Label_Effect(m_bigLabel, kMotherLine);
    } else if (UsE_Tag == kEndingStep) {
        Label_Effect(m_bigLabel, kEndingLine);
    }
}

// Spells the text the label already holds; lineIndex only tells where the spaces are, so it must
// name the same line.
void Story_View::Label_Effect(eng::Label* label, int lineIndex) {
    if (label == nullptr) {
        return;
    }
    const std::string spacing = line(lineIndex);
    const int n = label->getStringLength();
    label->stopAllActions();
    // The label passes its opacity on to its letters, so it stays opaque while each letter starts from nothing.
    label->setOpacity(kOpaque);
    // Actions left from an earlier spelling are stopped, or its last letter could call letterDone
    // a second time.
    for (int i = 0; i < n; ++i) {
        if (eng::Sprite* letter = label->getLetter(i)) {
            letter->stopAllActions();
            letter->setOpacity(0);
        }
    }
    // The places spelled: a place where the line has a space is passed over, and so is a letter without a glyph.
    std::vector<int> places;
    // Places keep their index in the line. In "Where are you" places 0 to 4 are taken, the space
    // at 5 is stepped over and the next place is 6.
    for (int i = 0; i < n; ++i) {
        if (static_cast<size_t>(i) < spacing.size() && spacing[static_cast<size_t>(i)] == ' ') {
            ++i;
        }
        if (label->getLetter(i) != nullptr) {
            places.push_back(i);
        }
    }
    // The delay grows with the index, so a space still costs one step: place 6 starts six steps
    // in. As the letters take equally long after their delays, the last place ends last, and it
    // alone carries the callback.
    for (const int i : places) {
        const bool last = i == places.back();
        label->getLetter(i)->runAction(
            eng::Sequence::create(eng::DelayTime::create(kLetterStepSeconds * static_cast<float>(i)),
                                  eng::Spawn::create(eng::JumpBy::create(kHopSeconds, eng::Vec2::ZERO, kHopHeight, 1),
                                                     eng::FadeIn::create(kLetterFadeSeconds)),
                                  last ? eng::CallFunc::create([this, label] { letterDone(label); }) : nullptr));
    }
    if (places.empty()) {
        // Nothing to spell (no font, no glyphs): the story goes on rather than keep its cover up for ever.
        eng::log("Story_View: no letter of \"%s\" can be spelled", label->getString().c_str());
        label->runAction(eng::CallFunc::create([this, label] { letterDone(label); }));
    }
}

// In the intro the big label has the default tag, so the baby's line follows, and the small label
// then closes the overlay. In the ending the big label closes it directly.
void Story_View::letterDone(eng::Label* label) {
    if (label->getTag() == kClosingTag) {
        Open_Close_Story(0);
    } else if (label->getTag() == kHandOverTag) {
        Label_Effect(m_smallLabel, kBabyLine);
        // Set while the baby's line is still being spelled; with the default tag its end would
        // start the same line over again.
        m_smallLabel->setTag(kClosingTag);
        m_baby->setAnimation(0, kSpeech, true);
        m_mother->setAnimation(0, kSad, true);
    }
}
