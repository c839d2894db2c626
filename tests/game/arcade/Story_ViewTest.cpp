// The mother-and-baby story on the headless harness, in a host layer standing in for the block puzzle: the intro
// and the ending played through on the clock (poses, the letter-by-letter hop and its timings, the hand-over to
// the baby, the closing), the cover that keeps touches off the puzzle while the story shows, and the steps a replay
// that kept UsE_Tag opens the story at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/arcade/Story_View.h"
#include "tests/game/support/ScreenContrast.h"
#include "tests/support/Harness.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A line's last letter is in this long after its first starts: 0.1 s per place, then the 0.5 s fade.
float spellSeconds(int line) {
    const int places = static_cast<int>(std::string(Story_View::line(line)).size());
    return Story_View::kLetterStepSeconds * static_cast<float>(places - 1) + Story_View::kLetterFadeSeconds;
}

class Story_ViewTest : public ::testing::Test {
protected:
    // The puzzle's part: a host layer with something to tap under the overlay at z 100.
    void build(int step, int puzzle) {
        UsE_Tag = step;
        View_Sequence = puzzle;
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* host = eng::Layer::create();
        scene->addChild(host);
        auto* button = eng::MenuItemImage::create("Transparent_Bg.png", "Transparent_Bg.png",
                                                  [this](eng::MenuItem*) { ++puzzleTaps; });
        button->setScale(5.0f);
        button->setPosition(512, 384);
        eng::Menu* menu = eng::Menu::createWithItem(button);
        menu->setPosition(0, 0);
        host->addChild(menu);
        story = eng::create<Story_View>();
        ASSERT_NE(story, nullptr);
        host->addChild(story, 100);
        Story_Level = story;
        // The puzzle's popup panel hears the back key beside the overlay.
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, eng::InputEvent*) {
            panelBackKeys += key == eng::KeyCode::Back;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, host);
        h.run(scene);
        root = h.findByName(Story_View::kRootName);
        mother = h.findByName<eng::SkeletonAnimation>(Story_View::kMotherName);
        baby = h.findByName<eng::SkeletonAnimation>(Story_View::kBabyName);
        big = h.findByName<eng::Label>(Story_View::kBigLabelName);
        small = h.findByName<eng::Label>(Story_View::kSmallLabelName);
        ASSERT_TRUE(root && mother && baby && big && small);
    }

    static std::string playing(eng::SkeletonAnimation* skeleton) {
        const eng::TrackEntry* entry = skeleton->getCurrent(0);
        return entry == nullptr ? "" : entry->getAnimation().getName() + (entry->getLoop() ? " loop" : " once");
    }
    static bool parked(const eng::Node* node) { return node->getPosition().x > 1e7f && node->getPosition().y > 1e7f; }
    static bool at(const eng::Node* node, float x, float y) {
        return std::abs(node->getPosition().x - x) < 0.01f && std::abs(node->getPosition().y - y) < 0.01f;
    }
    // Whether every letter of the label that has a glyph shows in full at its own place.
    static bool spelled(eng::Label* label, const std::string& text) {
        for (int i = 0; i < label->getStringLength(); ++i) {
            eng::Sprite* letter = label->getLetter(i);
            if ((letter == nullptr) != (text[static_cast<size_t>(i)] == ' ')) return false;
            if (letter != nullptr && letter->getOpacity() != 255) return false;
        }
        return true;
    }
    void tapPuzzle() { h.tap(300, 300); }
    void open() {
        story->Open_Close_Story(1);
        openedAt = h.getTime();
    }
    // Seconds after open().
    void advanceTo(float seconds) { h.advance(static_cast<float>(openedAt + seconds - h.getTime())); }

    eng::test::Harness h;
    Story_View* story = nullptr;
    eng::Node* root = nullptr;
    eng::SkeletonAnimation* mother = nullptr;
    eng::SkeletonAnimation* baby = nullptr;
    eng::Label* big = nullptr;
    eng::Label* small = nullptr;
    int puzzleTaps = 0;
    int panelBackKeys = 0;
    double openedAt = 0.0;
};

TEST_F(Story_ViewTest, ClosedOverlayIsParkedInvisibleAndLetsTouchesThrough) {
    build(1, 7);
    EXPECT_TRUE(parked(root));
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_EQ(playing(mother), "");
    EXPECT_EQ(big->getTag(), -1);
    EXPECT_EQ(big->getString(), Story_View::line(1));
    EXPECT_EQ(small->getString(), Story_View::line(2));
    tapPuzzle();
    EXPECT_EQ(puzzleTaps, 1);
    EXPECT_EQ(UsE_Tag, 1);
    EXPECT_FALSE(story->isKeyBackOn());
    h.advance(2.0f);
    EXPECT_TRUE(story->isKeyBackOn());

    // The overlay lives as long as its puzzle layer, and Story_Level does not outlive it.
    h.run(eng::Scene::create());
    h.frames(2);
    EXPECT_EQ(Story_Level, nullptr);
}

TEST_F(Story_ViewTest, IntroCallsTheBabyAnswersAndTheStoryClosesItself) {
    build(0, 1);
    open();
    EXPECT_EQ(UsE_Tag, 1);
    EXPECT_TRUE(at(root, 0, 0));
    EXPECT_TRUE(at(mother, 139, 570));
    EXPECT_TRUE(at(baby, 885, 256));
    EXPECT_EQ(playing(mother), "Sad_EB loop");
    EXPECT_EQ(playing(baby), "Cry loop");

    // At the end of the fade-in the mother speaks: letter 0 hops 40 points and lands where it was, while a later
    // letter has not started yet.
    h.advance(Story_View::kFadeSeconds);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(playing(mother), "Speech loop");
    eng::Sprite* first = big->getLetter(0);
    eng::Sprite* later = big->getLetter(10);
    ASSERT_TRUE(first && later);
    const float ground = first->getPositionY();
    float highest = ground;
    for (int f = 0; f < 16; ++f) {
        h.frames(1);
        highest = std::max(highest, first->getPositionY());
    }
    EXPECT_NEAR(highest, ground + Story_View::kHopHeight, 2.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), ground);
    EXPECT_EQ(later->getOpacity(), 0);

    // Line 1's last letter is in 3.4 s after the fade-in; then the baby answers and the mother turns sad again;
    // line 2's last letter is in 4.2 s later, and the overlay fades out.
    const float motherDone = Story_View::kFadeSeconds + spellSeconds(1);
    const float babyDone = motherDone + spellSeconds(2);
    const std::string line1 = Story_View::line(1);
    advanceTo(motherDone - 0.1f);
    EXPECT_FALSE(spelled(big, line1));
    EXPECT_EQ(small->getTag(), -1);
    advanceTo(motherDone + 0.1f);
    EXPECT_TRUE(spelled(big, line1));
    EXPECT_EQ(small->getTag(), 0);
    EXPECT_EQ(playing(baby), "Speech loop");
    EXPECT_EQ(playing(mother), "Sad_EB loop");

    const std::string line2 = Story_View::line(2);
    advanceTo(babyDone - 0.1f);
    EXPECT_FALSE(spelled(small, line2));
    EXPECT_EQ(root->getOpacity(), 255);
    advanceTo(babyDone + 0.1f);
    EXPECT_TRUE(spelled(small, line2));
    EXPECT_EQ(playing(mother), "Idle_EB loop");
    EXPECT_EQ(playing(baby), "Idle_EB loop");
    EXPECT_LT(root->getOpacity(), 255);
    EXPECT_TRUE(at(root, 0, 0));

    advanceTo(babyDone + Story_View::kFadeSeconds + 0.1f);
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_TRUE(parked(root));
    EXPECT_EQ(UsE_Tag, 1);
}

// A line spelled in full, on the screen: its beige letters are there, and all round the line lies a panel they
// stand out on (at least 4.5 : 1), whatever the scenery behind.
void expectStandsOutOnItsPanel(const eng::Label& label) {
    using namespace screen_contrast;
    const Rgb text{221, 201, 163};
    const Area area = readAround(label, 10);
    int letterPixels = 0;
    double weakest = 21.0;
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            if (area.inside(column, row, 10)) {
                letterPixels += near(area.at(column, row), text, 24);
            } else if (!area.inside(column, row, 4)) {
                weakest = std::min(weakest, contrast(area.at(column, row), text));
            }
        }
    }
    EXPECT_GT(letterPixels, 200) << label.getString();
    EXPECT_GE(weakest, 4.5) << label.getString();
}

TEST_F(Story_ViewTest, EveryLineStandsOutOnItsPanel) {
    build(0, 1);
    open();
    const float motherDone = Story_View::kFadeSeconds + spellSeconds(1);
    for (const auto& [label, done] : {std::pair{big, motherDone}, std::pair{small, motherDone + spellSeconds(2)}}) {
        advanceTo(done - 0.02f);
        ASSERT_EQ(root->getOpacity(), 255);
        expectStandsOutOnItsPanel(*label);
    }

    build(1, 7);
    open();
    advanceTo(Story_View::kFadeSeconds + spellSeconds(3) - 0.02f);
    ASSERT_EQ(root->getOpacity(), 255);
    expectStandsOutOnItsPanel(*big);
}

TEST_F(Story_ViewTest, EndingBringsThemTogetherForOneLine) {
    build(1, 7);
    open();
    EXPECT_EQ(UsE_Tag, 2);
    EXPECT_TRUE(at(mother, 820, 320));
    EXPECT_TRUE(at(baby, 895, 305));
    EXPECT_FLOAT_EQ(mother->getScale(), 0.25f);
    EXPECT_FLOAT_EQ(baby->getScale(), 0.25f);
    EXPECT_EQ(playing(mother), "Idle_EB loop");
    EXPECT_EQ(playing(baby), "Idle_EB loop");
    EXPECT_TRUE(at(big, 400, 240));
    EXPECT_EQ(big->getString(), Story_View::line(3));
    EXPECT_EQ(big->getTag(), 0);
    EXPECT_TRUE(parked(small));

    advanceTo(Story_View::kFadeSeconds + 2 * kFrame);
    EXPECT_EQ(playing(mother), "Speech loop");
    const float done = Story_View::kFadeSeconds + spellSeconds(3);
    advanceTo(done - 0.1f);
    EXPECT_EQ(playing(mother), "Speech loop");
    advanceTo(done + 0.1f);
    EXPECT_TRUE(spelled(big, Story_View::line(3)));
    EXPECT_EQ(playing(mother), "Idle_EB loop");
    EXPECT_EQ(small->getLetter(0)->getOpacity(), 0);
    advanceTo(done + Story_View::kFadeSeconds + 0.1f);
    EXPECT_TRUE(parked(root));
    EXPECT_EQ(UsE_Tag, 2);
}

// The cover keeps every touch off the puzzle until the fade-out ends. The back key is not the overlay's: the story
// goes on untouched by it, and it reaches the popup panel, which leaves the puzzle.
TEST_F(Story_ViewTest, CoverTakesEveryTouchUntilTheFadeOutEndsAndLeavesTheBackKeyToThePanel) {
    build(1, 7);
    open();
    h.advance(2.5f);
    ASSERT_TRUE(story->isKeyBackOn());
    tapPuzzle();
    h.back();
    EXPECT_EQ(panelBackKeys, 1);
    h.press(100, 700);
    h.move(600, 200);
    h.release(600, 200);
    EXPECT_EQ(puzzleTaps, 0);
    EXPECT_TRUE(at(root, 0, 0));
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(playing(mother), "Speech loop");
    EXPECT_EQ(UsE_Tag, 2);

    // The ending closes 1.5 + 3.4 s after opening; touches are kept off the puzzle until the fade-out ends.
    const float done = Story_View::kFadeSeconds + spellSeconds(3);
    advanceTo(done + Story_View::kFadeSeconds - 0.2f);
    EXPECT_LT(root->getOpacity(), 255);
    tapPuzzle();
    EXPECT_EQ(puzzleTaps, 0);
    advanceTo(done + Story_View::kFadeSeconds + 0.1f);
    tapPuzzle();
    EXPECT_EQ(puzzleTaps, 1);
    EXPECT_TRUE(parked(root));
}

TEST_F(Story_ViewTest, OnlyModesOneAndZeroDoAnything) {
    build(0, 1);
    for (int mode : {2, -1, 100}) {
        story->Open_Close_Story(mode);
        h.advance(2.0f);
        EXPECT_TRUE(parked(root)) << mode;
        EXPECT_EQ(UsE_Tag, 0) << mode;
    }
}

// The steps a replay that kept UsE_Tag opens the story at: the first puzzle always tells the intro; once the
// ending was told, opening again tells the ending again rather than spell a line with another line's spaces.
TEST_F(Story_ViewTest, StepsAReplayKeptTellAWholeStory) {
    struct Case {
        int step;
        int puzzle;
        bool ending;
    };
    for (const Case& c : {Case{1, 1, false}, Case{2, 1, false}, Case{2, 7, true}}) {
        build(c.step, c.puzzle);
        story->Open_Close_Story(1);
        const std::string context = "step " + std::to_string(c.step) + " puzzle " + std::to_string(c.puzzle);
        EXPECT_EQ(UsE_Tag, c.ending ? 2 : 1) << context;
        EXPECT_EQ(playing(mother), c.ending ? "Idle_EB loop" : "Sad_EB loop") << context;
        EXPECT_EQ(big->getString(), Story_View::line(c.ending ? 3 : 1)) << context;
        h.advance(Story_View::kFadeSeconds + spellSeconds(1) + 0.1f);
        EXPECT_TRUE(spelled(big, big->getString())) << context;
        EXPECT_EQ(small->getTag(), c.ending ? -1 : 0) << context;
    }
}

// A label is spelled with the spaces of the line it is given: places where that line has a space stay empty. The
// story goes on after the last letter that is spelled, even when the label's last place has no glyph.
TEST_F(Story_ViewTest, SpellingFollowsTheGivenLineAndEndsOnTheLastSpelledLetter) {
    build(0, 1);
    big->setString(std::string(Story_View::line(1)) + " ");
    story->Label_Effect(big, 3);
    h.advance(spellSeconds(1) + 0.1f);
    const std::string line1 = Story_View::line(1);
    const std::string line3 = Story_View::line(3);
    for (size_t i = 0; i < line1.size(); ++i) {
        eng::Sprite* letter = big->getLetter(static_cast<int>(i));
        if (letter != nullptr) {
            EXPECT_EQ(letter->getOpacity(), line3[i] == ' ' ? 0 : 255) << i;
        }
    }
    EXPECT_EQ(small->getTag(), 0);
    EXPECT_EQ(playing(baby), "Speech loop");
}

}  // namespace
