// The asset check reads the engine's log: each loader, made to fail for real, must be heard, or the check is blind.
#include "tests/game/all_scenes/MissingAssetLog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonReader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/AnimationCache.h"
#include "tests/support/Harness.h"

namespace {

// Logs the scene lines by hand between real failing loads, so the position of each call decides
// which scenes its entry must carry.
TEST(MissingAssetLogTest, EveryLoaderThatMissesAnAssetIsHeardUnderTheSceneThatRan) {
    eng::test::Harness h;
    // Asked for before any scene line, so its scene stays empty and First_Scene becomes the next
    // one: the "while ... was being made" wording.
    eng::Sprite::create("Missing_Picture.png");
    eng::log("scene -> First_Scene");
    // From here to the next scene line, each miss has First_Scene as its scene and Second_Scene as
    // its next, which gives the "in ... (or in ...)" wording.
    eng::AudioEngine::getInstance().playEffect("missing sound.mp3");
    eng::ParticleSystemQuad::create("Missing_Particle.plist");
    eng::log("scene -> Second_Scene");
    // Two files are missing here, but the expected set names only the skeleton's json; an entry
    // for the atlas as well would fail the comparison.
    eng::SkeletonAnimation::create("Missing_Skeleton.json", "Missing_Skeleton.atlas");
    eng::Label::createWithTTF("Hi", "missing font.ttf", 20.0f);
    eng::Label::createWithBMFont("Missing_Font.fnt", "Hi");
    eng::FileUtils::getInstance().getStringFromFile("Missing_Data.txt");
    eng::JsonReader::readFile("Missing_Table.json");
    eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("Missing_Frame");
    eng::log("scene -> Third_Scene");
    // No scene line follows, so the next scene stays empty and the text is plain "in Third_Scene".
    eng::AnimationCache::getInstance()->getAnimation("Missing_Animation");

    // A set, so a loader that reports the same asset twice under the same scenes counts once, and
    // the order of the reports does not matter.
    std::set<std::string> heard;
    for (const MissingAsset& asset : missingAssetsIn(h.getLog())) {
        heard.insert(asset.name + " " + whereAsked(asset));
    }
    // Compared whole: a loader that goes unheard fails the test, and so does an entry nobody
    // expected.
    EXPECT_EQ(heard,
              (std::set<std::string>{"Missing_Picture.png while First_Scene was being made",
                                     "missing sound.mp3 in First_Scene (or in Second_Scene, which it was making)",
                                     "Missing_Particle.plist in First_Scene (or in Second_Scene, which it was making)",
                                     "Missing_Skeleton.json in Second_Scene (or in Third_Scene, which it was making)",
                                     "missing font.ttf in Second_Scene (or in Third_Scene, which it was making)",
                                     "Missing_Font.fnt in Second_Scene (or in Third_Scene, which it was making)",
                                     "Missing_Data.txt in Second_Scene (or in Third_Scene, which it was making)",
                                     "Missing_Table.json in Second_Scene (or in Third_Scene, which it was making)",
                                     "Missing_Frame in Second_Scene (or in Third_Scene, which it was making)",
                                     "Missing_Animation in Third_Scene"}));
}

// The other half of the check: ordinary lines that look a little like a loader's report must yield
// no name.
TEST(MissingAssetLogTest, OtherLinesNameNoAsset) {
    // The message box line has a quoted word but no loader's prefix. The sound device line starts
    // with "audio: " as the sound pattern does, but that pattern wants a quoted name next.
    for (const char* line : {"scene -> Main_Screen", "message box \"Information\": Not Enough Coin",
                             "audio: no sound device (none), the game runs silent", "host: nothing handles a.b()V",
                             "Main_Level_Open_1 -> 1"}) {
        EXPECT_EQ(missingAssetIn(line), std::nullopt) << line;
    }
}

}  // namespace
