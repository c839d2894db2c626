/*
 * Builds the level map, a world layer larger than the screen with fifteen houses, and turns a tap
 * on an open house into a change of scene. buildContent makes everything standing still; a timer
 * then calls Start_Effect, which sets the houses, decorations, ponies, trees and captions moving
 * and, after one more delay, unlocks touches by changing the rainbow's tag. A touch either drags
 * the world or, if it stayed near its start, is tested against the houses. The chosen number
 * travels in the global which_level, which openHouse writes before the timer that runs
 * Replace_Scene_Method.
 */
#include "game/screens/Level_Screen.h"

#include <algorithm>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/core/EaseBackOut.h"
#include "engine/core/FadeTo.h"
#include "engine/core/JumpBy.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/MoveBy.h"
#include "engine/core/Place.h"
#include "engine/core/Random.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/RotateBy.h"
#include "engine/core/RotateTo.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Sequence.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/PerPlayReset.h"
#include "game/app/PixelCollision.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/StoredKeys.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Loading_Screen.h"
#include "game/screens/Main_Screen.h"

namespace {

// Has to stay different from the idle kinds: House_Effect sends it to its default branch and adds
// no action, which is how house 14 stands still.
constexpr int kNoIdle = 0;
constexpr int kSilent = 5;  // Particle_Use's sound choice for none

// z-orders in the map layer.
constexpr int kWorldZ = 0;
// Puts the loading overlay above the whole world layer but below the click burst and the home
// button.
constexpr int kOverlayZ = 5;
constexpr int kClickBurstZ = 10;
constexpr int kHomeButtonZ = 11;
// z-orders in the world layer.
constexpr int kSkyTileZ = 0;
constexpr int kMountainZ = 2;
constexpr int kSkyParticleZ = 3;
constexpr int kRainbowZ = 3;
// Tiles and trees share this level, so their order of adding decides: addTiles runs before the
// first addTree, which keeps the trees in front of the ground.
constexpr int kTileZ = 4;
constexpr int kTreeZ = 4;
constexpr int kHouseZ = 5;
constexpr int kCaptionZ = 6;
constexpr int kSkyCloudZ = 6;
constexpr int kSmokeZ = 6;
// z-orders in a house or tree.
constexpr int kBehindZ = -1;
constexpr int kFountainZ = 1;

// The caption font is vellumy at 25 points, drawn white and tinted blue; its page also holds the caption cloud, so
// every cloud and caption of the map draws in one call.
constexpr const char* kCaptionFont = "LS_Caption.fnt";
constexpr const char* kCaptionSheet = "LS_Caption.plist";

// One house of the map. `house` is the middle of its foot, because addHouse anchors the picture at
// the bottom, while `captionCloud` places a separate sprite of the world layer. Row n - 1 belongs
// to house n.
struct HouseRow {
    const char* caption;
    eng::Vec2 house;
    eng::Vec2 captionCloud;
    int idle;
};

// Houses 1..15 in the world layer. Captions keep the tabs and breaks that lay them out in their clouds.
constexpr std::array<HouseRow, Level_Screen::kHouseCount> kHouseRows = {{
    {"1.Stable Clean", {1974, 352}, {2019, 698}, Level_Screen::kSquash},
    {"2.Jigsaw View", {345, 344}, {365, 684}, Level_Screen::kSquash},
    {"3.Bath View", {1652, 634}, {1630, 934}, Level_Screen::kSquash},
    {"\t \t 4.Card Match\n \t \t View", {852, 600}, {883, 932}, Level_Screen::kSquash},
    {"5.MakeUp View", {499, 692}, {536, 996}, Level_Screen::kSquash},
    {"\t \t 6.Hidden \n Object View", {379, 92}, {554, 294}, Level_Screen::kBob},
    {"7.DressUp View", {1223, 640}, {1243, 1040}, Level_Screen::kSquash},
    {"8.Flying View", {99, 1298}, {325, 1134}, Level_Screen::kBob},
    {"9.Eating View", {1921, 776}, {2014, 1134}, Level_Screen::kBob},
    {"10.Jumping View", {921, 1150}, {1039, 1322}, Level_Screen::kBob},
    {"\t \t 11.Spot the \n \t difference View", {1528, 162}, {1399, 472}, Level_Screen::kBob},
    {"12.Block Puzzle", {654, 312}, {676, 576}, Level_Screen::kSquash},
    {"13.Racing View", {1599, 1150}, {1572, 1178}, Level_Screen::kBob},
    {"14.Bubble \n Shooter", {983, 110}, {914, 176}, kNoIdle},
    {"Minigames", {1190, 364}, {1245, 670}, Level_Screen::kHop},
}};

// The order the start effect gives the houses their idle animations in.
constexpr std::array<int, Level_Screen::kHouseCount> kHouseIdleOrder = {13, 11, 10, 9, 8,  6,  1, 2,
                                                                        3,  4,  5,  7, 12, 15, 14};

// A picture attached to a house. As a child it follows the house's own idle movement, and its own
// idle is added on top.
struct DecorationRow {
    int house;
    const char* image;
    eng::Vec2 position;  // in the house's own space
    int z;
    int idle;
    float scale;
};

constexpr std::array<DecorationRow, 20> kDecorationRows = {{
    {2, "LS_Jigsaw_Object.png", {160, 248}, 0, Level_Screen::kHop, 1.0f},
    {4, "LS_Card.png", {139, 256}, 0, Level_Screen::kHop, 1.0f},
    {5, "LS_MO_1.png", {141, 386}, 0, Level_Screen::kWobble, 1.0f},
    {5, "LS_MO_2.png", {188, 432}, 0, Level_Screen::kHop, 1.0f},
    {6, "LS_HouseLand_1.png", {164, 32}, kBehindZ, kNoIdle, 1.0f},
    {6, "LS_HO_1.png", {102, 230}, 0, kNoIdle, 1.0f},
    {6, "LS_HO_2.png", {100, 243}, 0, Level_Screen::kWobble, 1.0f},
    {6, "LS_HO_3.png", {120, 219}, 0, kNoIdle, 1.0f},
    {8, "LS_HouseLand_4.png", {171, -62}, kBehindZ, kNoIdle, 1.0f},
    {9, "LS_HouseLand_2.png", {82, 62}, kBehindZ, kNoIdle, 1.0f},
    {10, "LS_HouseLand_1.png", {17, -16}, kBehindZ, kNoIdle, 1.0f},
    {11, "LS_HouseLand_1.png", {157, 64}, kBehindZ, kNoIdle, 1.0f},
    {11, "LS_STD_Object.png", {175, 186}, 0, Level_Screen::kWobble, 1.0f},
    {13, "LS_HouseLand_3.png", {166, -6}, kBehindZ, kNoIdle, 1.0f},
    {14, "LS_BS_Object_1.png", {136, 292}, 0, kNoIdle, 0.4f},
    {14, "LS_BS_Object_2.png", {113, 256}, 0, Level_Screen::kWobble, 0.4f},
    {14, "LS_BS_Object_3.png", {116, 264}, 0, kNoIdle, 0.4f},
    {15, "LS_Jigsaw_Object.png", {100, 221}, 0, Level_Screen::kHop, 0.7f},
    {15, "LS_STD_Object.png", {151, 210}, 0, Level_Screen::kWobble, 0.7f},
    {15, "LS_Card.png", {156, 282}, 0, Level_Screen::kHop, 0.7f},
}};

// The flying house's balloons, smaller copies of it, each scaled at random from kBalloonScaleMin to 1.
constexpr std::array<eng::Vec2, 3> kFlyingHouseBalloons = {{{265, -15}, {169, 99}, {60, -92}}};
// A draw of 0.5 gives a balloon the scale 0.85 + 0.15 * 0.5 = 0.925.
constexpr float kBalloonScaleMin = 0.85f;
constexpr eng::Vec2 kFountainPosition{170, 120};

struct PonyRow {
    int house;
    int number;          // of the pony files
    eng::Vec2 position;  // in the house's own space
    eng::Vec2 scale;     // negative mirrors
};

// Ponies 2, 3 and 1, the order the map loads them in.
constexpr std::array<PonyRow, 3> kPonyRows = {{
    {8, 2, {198, -138}, {0.3f, 0.3f}},
    {13, 3, {202, 85}, {0.19f, 0.19f}},
    {10, 1, {-43, 73}, {-0.25f, 0.25f}},
}};

// These are the feet of the trees, as addTree anchors them at the bottom.
constexpr std::array<eng::Vec2, Level_Screen::kTreeCount> kTreePositions = {
    {{268, 758}, {641, 892}, {201, 464}, {1556, 700}, {2070, 566}}};
constexpr eng::Vec2 kLeafParticlePosition{20, 80};

// Tiles 1 and 2 form the lower row and 3 and 4 the upper one, 768 points higher, which is
// kTileHeight.
constexpr std::array<eng::Vec2, Level_Screen::kTileCount> kTilePositions = {
    {{512, 384}, {1812, 384}, {512, 1152}, {1812, 1152}}};
constexpr float kMountainShiftX = -80.0f;
constexpr float kTileHeight = 768.0f;
constexpr float kFlippedMountainY = 384.0f;

// Cloud 2 starts at (-300, 640) and covers its 1800 points in 40 seconds, ending at x 1500; a
// higher number means a higher and slower cloud.
constexpr float kSkyCloudStep = 150.0f;     // start x of cloud k: -150 k
constexpr float kSkyCloudHeight = 320.0f;   // start y: 320 k
constexpr float kSkyCloudTravel = 1800.0f;  // points to the right per crossing
constexpr float kSkyCloudSeconds = 20.0f;   // per crossing, times k

constexpr eng::Vec2 kRainbowPosition{916, 854};
constexpr float kRainbowRotation = -110.0f;
// One rainbow cycle lasts 5 + 5 + 2 = 12 seconds: filling, holding, fading.
constexpr float kRainbowFillSeconds = 5.0f;
constexpr float kRainbowFill = 70.0f;  // percent
constexpr float kRainbowHoldSeconds = 5.0f;
constexpr float kRainbowFadeSeconds = 2.0f;

constexpr eng::Vec2 kSmokePosition{50, 120};

constexpr float kHomeButtonX = 70.0f;  // before the shift by i5Width
constexpr float kHomeButtonY = 700.0f;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.09f;

// The world layer's drag limits (with i5Width 130: x -1305..10, y -638..-130).
constexpr float kWorldMinXBeforeShift = -1435.0f;
constexpr float kWorldMaxXBeforeShift = 140.0f;
constexpr float kWorldMinYBeforeShift = -768.0f;

constexpr const char* kReplaceSceneTimer = "Replace_Scene_Method";

// Idle timings: a first wait of 0.2..1 s, then the moves; bob's and squash's lengths are whole seconds.
constexpr float kIdleWaitMin = 0.2f;
constexpr float kIdleWaitSpread = 0.8f;
constexpr float kRestMin = 2.0f;
constexpr float kRestSpread = 3.0f;
constexpr float kBobHeight = 45.0f;
constexpr int kBobSecondsMin = 4;
constexpr int kBobSecondsMax = 7;
constexpr int kSquashSecondsMin = 1;
constexpr int kSquashSecondsMax = 2;
constexpr float kSquashX = 1.1f;
constexpr float kSquashY = 0.95f;
constexpr float kHopHeight = 50.0f;
constexpr int kHops = 2;
constexpr float kHopSeconds = 1.0f;
constexpr float kWobbleDegrees = 25.0f;
constexpr float kWobbleSeconds = 1.0f;
constexpr float kSwayDegrees = 5.0f;
constexpr float kSwaySeconds = 5.0f;

// Decorative timings come from the system's random source, not the shared generator.
float systemRandom01() {
    // Static, so that one source serves all calls instead of a new one being set up for each
    // number.
    static eng::SystemRandom source;
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(source);
}

eng::Sprite* spriteAt(eng::Node* parent, const char* image, const eng::Vec2& position, int z) {
    eng::Sprite* sprite = eng::Sprite::create(image);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// About 65 % of full brightness in each channel; an open house gets white instead.
const eng::Color3B Level_Screen::kLockedGrey{166, 166, 166};
const eng::Color3B Level_Screen::kCaptionBlue{0, 0, 255};

eng::Scene* Level_Screen::createScene() {
    return Screen_Template::createScene<Level_Screen>();
}

Level_Screen::Level_Screen() : Screen_Template({}) {}

// The rainbow's tag doubles as the lock of the map: addSky sets it to kLockedTag and the end of
// Start_Effect's delay to kOpenTag. The null test covers the time before addSky has made the
// rainbow.
bool Level_Screen::isOpenForTouches() const {
    return m_rainbow != nullptr && m_rainbow->getTag() == kOpenTag;
}

// ---- the table and the reset

void Level_Screen::Replace_Scene_Method() {
    // which_level must already hold the tapped house, since this runs later from a timer and gets
    // no argument.
    const SceneFactory factory = sceneFactoryForLevelKind(which_level);
    if (factory == nullptr) {
        eng::log("Level_Screen: no scene for level kind %d (expected %d..%d); staying here", which_level,
                 kFirstLevelKind, kLastLevelKind);
        // openHouse has called Touch_Disable by the time its timer gets here. As no new scene
        // takes over, events are switched on again so that the map can still be used.
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        return;
    }
    // The next scene is built only here, by calling the factory, not when the house is tapped.
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kActivityFade, factory()));
}

void Level_Screen::Reset_All_level() {
    resetPerPlayGlobals(StoryStep::Reset);
}

// ---- building

void Level_Screen::buildContent() {
    // The sheets are loaded before the first sprite is made, because the sprites below ask for
    // their pictures by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_map_atlas.plist");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCaptionSheet);
    // The sky clouds and the home button.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_buttons.plist");
    addChild(eng::create<Loading_Screen>(), kOverlayZ);
    AdNetworkBridge::Show_Banner_Bottom();
    for (int n = 1; n <= kHouseCount; ++n) {
        // Filled before the houses are built, because addHouse takes its label text from here.
        // House numbers are used as indexes, so slot 0 stays unused.
        m_captionTexts[static_cast<size_t>(n)] = kHouseRows[static_cast<size_t>(n - 1)].caption;
    }

    // Everything that scrolls is a child of this layer. The home button and the loading overlay
    // are added to the screen itself and stay in place during a drag.
    m_world = eng::Layer::create();
    m_world->setPosition(0, 0);
    addChild(m_world, kWorldZ);
    addSky();
    addTiles();
    for (int n = 1; n <= kHouseCount; ++n) {
        if (n <= kTreeCount) {
            addTree(n);
        }
        addHouse(n);
    }
    // Decorations and ponies hang on their houses and copy their colours, so both steps need the
    // loop above to be finished.
    addDecorations();
    addPonies();

    // With i5Width 130 the button stands at x 70 - 130 = -60 in this layer.
    m_homeButton = spriteAt(this, "Setting_Home.png", eng::Vec2(kHomeButtonX - i5Width, kHomeButtonY), kHomeButtonZ);
    Particle_Use(m_world, "LS_Smoke.plist", 0.0f, kSmokePosition, kSmokeZ, kSilent);
    // Until this timer fires nothing but the sky clouds and the rainbow has a looping action from
    // this class, and touches stay locked.
    scheduleOnce([this](float) { Start_Effect(); }, kStartEffectDelay, "Start_Effect");
    Reset_All_level();
}

void Level_Screen::addSky() {
    const std::array<const char*, kSkyCloudCount> images = {"RV_Cloud_1.png", "RV_Cloud_2.png", "RV_Cloud_1.png",
                                                            "RV_Cloud_2.png"};
    for (int k = 1; k <= kSkyCloudCount; ++k) {
        const auto fk = static_cast<float>(k);
        const eng::Vec2 start(-kSkyCloudStep * fk, kSkyCloudHeight * fk);
        eng::Sprite* cloud = spriteAt(m_world, images[static_cast<size_t>(k - 1)], start, kSkyCloudZ);
        // MoveBy is relative, so Place must bring the cloud back at the start of each round;
        // without it the cloud would move 1800 points further right every time.
        cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Place::create(start), eng::MoveBy::create(kSkyCloudSeconds * fk, eng::Vec2(kSkyCloudTravel, 0.0f)))));
        m_skyClouds[static_cast<size_t>(k)] = cloud;
    }

    m_rainbow = eng::ProgressTimer::create(eng::Sprite::create("MS_Rainbow.png"));
    m_rainbow->setType(eng::ProgressTimer::Type::Radial);
    m_rainbow->setPosition(kRainbowPosition);
    m_rainbow->setRotation(kRainbowRotation);
    m_rainbow->setPercentage(0.0f);
    m_rainbow->setTag(kLockedTag);
    m_world->addChild(m_rainbow, kRainbowZ);
    // The callbacks hold the rainbow rather than the screen. They run as part of the rainbow's own
    // action, so the pointer is good whenever they are called.
    eng::ProgressTimer* rainbow = m_rainbow;
    // The round starts by restoring the opacity that the last FadeTo took to 0. The fill is
    // emptied at the end, while the picture is invisible, so the rainbow is never seen shrinking
    // and the next ProgressTo starts from 0.
    m_rainbow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::CallFunc::create([rainbow] { rainbow->setOpacity(255); }),
                              eng::ProgressTo::create(kRainbowFillSeconds, kRainbowFill),
                              eng::DelayTime::create(kRainbowHoldSeconds), eng::FadeTo::create(kRainbowFadeSeconds, 0),
                              eng::CallFunc::create([rainbow] { rainbow->setPercentage(0.0f); }))));
}

void Level_Screen::addTiles() {
    for (int n = 1; n <= kTileCount; ++n) {
        const auto index = static_cast<size_t>(n);
        const eng::Vec2 tile = kTilePositions[index - 1];
        const std::string number = std::to_string(n);
        m_backgroundTiles[index] = spriteAt(m_world, ("LS_bg_Part_" + number + ".png").c_str(), tile, kTileZ);
        // Tiles 1 and 2 are meadow, opaque from edge to edge, so their sky (and its particles) would never show.
        const bool meadow = n <= 2;
        // For tiles 1 and 2 nothing is stored in m_skyTiles, so code that reads the array has to
        // expect entries without a sprite.
        if (!meadow) {
            m_skyTiles[index] = spriteAt(m_world, ("LS_Sky_" + number + ".png").c_str(), tile, kSkyTileZ);
            Particle_Use(m_world, "SkyParticle.plist", 0.0f, tile, kSkyParticleZ, kSilent);
        }
        // The meadow tiles' mountains rise behind the hill tops above them; tiles 3 and 4 hang theirs upside down
        // wholly under the meadow, so those are kept but not drawn.
        const std::string mountain = "LS_Mountain_" + std::to_string(meadow ? n : n - 2) + ".png";
        // Tile 1 at (512, 384) gets its mountain at (432, 1152). Tile 3 reuses picture 1, as 3 - 2
        // = 1, at (432, 384), upside down.
        const eng::Vec2 at(tile.x + kMountainShiftX, meadow ? tile.y + kTileHeight : kFlippedMountainY);
        m_mountains[index] = spriteAt(m_world, mountain.c_str(), at, kMountainZ);
        m_mountains[index]->setFlippedY(!meadow);
        m_mountains[index]->setVisible(meadow);
    }
}

void Level_Screen::addTree(int number) {
    eng::Sprite* tree = eng::Sprite::create("LS_Tree.png");
    // The sway turns a node about its anchor, so the bottom anchor makes the tree swing from its
    // foot.
    tree->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    tree->setPosition(kTreePositions[static_cast<size_t>(number - 1)]);
    m_world->addChild(tree, kTreeZ);
    // A child of the tree with a negative z: the leaves are drawn behind the tree and sway with
    // it.
    Particle_Use(tree, "Level_Leaf_Particle.plist", 0.0f, kLeafParticlePosition, kBehindZ, kSilent);
    m_trees[static_cast<size_t>(number)] = tree;
}

void Level_Screen::addHouse(int number) {
    const auto index = static_cast<size_t>(number);
    const HouseRow& row = kHouseRows[index - 1];
    // Read once, for the colour only. openHouse asks the settings again when the house is tapped,
    // so the grey does not decide what opens.
    const eng::Color3B colour = isHouseOpen(eng::Settings::getInstance(), number) ? eng::Color3B::WHITE : kLockedGrey;

    eng::Sprite* house = eng::Sprite::create("Level_No_" + std::to_string(number) + ".png");
    // Keeps the foot on the ground while the squash idle changes the height.
    house->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    house->setPosition(row.house);
    house->setColor(colour);
    m_world->addChild(house, kHouseZ);
    m_houses[index] = house;

    // The caption cloud is a child of the world, not of the house, so it does not squash or hop
    // along; Start_Effect gives it a bob of its own.
    eng::Sprite* cloud = spriteAt(m_world, "LS_Cloud_Popup.png", row.captionCloud, kCaptionZ);
    cloud->setColor(colour);
    eng::Label* label = eng::Label::createWithBMFont(kCaptionFont, m_captionTexts[index], eng::TextHAlignment::Left);
    label->setColor(kCaptionBlue);
    label->setPosition(cloud->getContentSize().width / 2.0f, cloud->getContentSize().height / 2.0f);
    cloud->addChild(label);
    m_captionClouds[index] = cloud;
    m_captionLabels[index] = label;
}

void Level_Screen::addDecorations() {
    for (const DecorationRow& row : kDecorationRows) {
        eng::Sprite* house = getHouse(row.house);
        eng::Sprite* decoration = spriteAt(house, row.image, row.position, row.z);
        decoration->setScale(row.scale);
        // A locked house greys its decorations too, because they take over the colour it was given
        // in addHouse.
        decoration->setColor(house->getColor());
        if (row.idle != kNoIdle) {
            // Only noted here; Start_Effect starts these idles together with those of the houses.
            m_decorationIdles.push_back({decoration, row.idle});
        }
    }
    Particle_Use(getHouse(3), "LS_Fountain.plist", 0.0f, kFountainPosition, kFountainZ, kSilent);
    eng::Sprite* flyingHouse = getHouse(8);
    for (const eng::Vec2& at : kFlyingHouseBalloons) {
        eng::Sprite* balloon = spriteAt(flyingHouse, "Level_No_8.png", at, 0);
        balloon->setScale(kBalloonScaleMin + (1.0f - kBalloonScaleMin) * systemRandom01());
        balloon->setColor(flyingHouse->getColor());
        // House 8 bobs as well, so a balloon's movement on the map is the sum of the two bobs.
        m_decorationIdles.push_back({balloon, kBob});
    }
}

void Level_Screen::addPonies() {
    for (const PonyRow& row : kPonyRows) {
        eng::Sprite* house = getHouse(row.house);
        eng::SkeletonAnimation* pony = Pony_Skeleton(row.number);
        pony->setPosition(row.position);
        pony->setScale(row.scale.x, row.scale.y);
        pony->setColor(house->getColor());
        house->addChild(pony);
        // Kept for Start_Effect, which goes through the list twice, first hiding slots and then
        // starting the animations.
        m_ponies.push_back(pony);
    }
}

// ---- idle life

void Level_Screen::Start_Effect() {
    // The order settles which house takes which numbers from eng::random. Each house must appear
    // once: a number listed twice would put two endless idles on the same sprite.
    for (int n : kHouseIdleOrder) {
        House_Effect(kHouseRows[static_cast<size_t>(n - 1)].idle, getHouse(n));
    }
    for (const Idle& idle : m_decorationIdles) {
        House_Effect(idle.kind, idle.node);
    }
    for (eng::SkeletonAnimation* pony : m_ponies) {
        Hide_Character_Slot(pony);
    }
    for (eng::SkeletonAnimation* pony : m_ponies) {
        Animation_Play(pony);
    }
    for (int n = 1; n <= kTreeCount; ++n) {
        House_Effect(kSway, m_trees[static_cast<size_t>(n)]);
    }
    for (int n = 1; n <= kHouseCount; ++n) {
        House_Effect(kBob, getCaptionCloud(n));
    }
    eng::ProgressTimer* rainbow = m_rainbow;
    // The wait runs as an action of this layer, and its end is the single place where the map
    // becomes open to touches.
    runAction(eng::Sequence::create(eng::DelayTime::create(kUnlockAfterStartEffect),
                                    eng::CallFunc::create([rainbow] { rainbow->setTag(kOpenTag); })));
}

// Gives a node an endless idle movement of the given kind. Each cycle ends in the pose it began
// with, or the repeats would drift. A null node or an unknown kind is left without an action.
// Calling it twice for a node adds a second loop, as nothing is stopped here.
void Level_Screen::House_Effect(int kind, eng::Node* sprite) {
    if (sprite == nullptr) {
        return;
    }
    // Every value is drawn once, so each cycle repeats the same timings.
    const float wait = kIdleWaitMin + kIdleWaitSpread * systemRandom01();
    // Used by hop, wobble and sway; bob and squash go straight from one round to the next wait.
    const float rest = kRestMin + kRestSpread * systemRandom01();
    eng::ActionInterval* cycle = nullptr;
    switch (kind) {
        case kBob: {
            const auto up = static_cast<float>(eng::random(kBobSecondsMin, kBobSecondsMax));
            const auto down = static_cast<float>(eng::random(kBobSecondsMin, kBobSecondsMax));
            // The two moves must cancel out: 45 points up and 45 down. With a wait of 0.6, 5
            // seconds up and 7 down, a round takes 12.6 seconds.
            cycle = eng::Sequence::create(eng::DelayTime::create(wait),
                                          eng::MoveBy::create(up, eng::Vec2(0.0f, kBobHeight)),
                                          eng::MoveBy::create(down, eng::Vec2(0.0f, -kBobHeight)));
            break;
        }
        case kSquash: {
            const auto out = static_cast<float>(eng::random(kSquashSecondsMin, kSquashSecondsMax));
            const auto back = static_cast<float>(eng::random(kSquashSecondsMin, kSquashSecondsMax));
            // ScaleTo sets absolute scales and ends at 1, so this kind suits only nodes whose
            // normal scale is 1. A decoration of scale 0.4 would grow to full size; the scaled
            // ones use hop, wobble or bob.
            cycle = eng::Sequence::create(eng::DelayTime::create(wait), eng::ScaleTo::create(out, kSquashX, kSquashY),
                                          eng::ScaleTo::create(back, 1.0f, 1.0f));
            break;
        }
        case kHop:
            // The jump has no net movement: two hops of 50 points within one second, half a second
            // each, landing where it started.
            cycle = eng::Sequence::create(eng::DelayTime::create(wait),
                                          eng::JumpBy::create(kHopSeconds, eng::Vec2::ZERO, kHopHeight, kHops),
                                          eng::DelayTime::create(rest));
            break;
        case kWobble:
            // Relative turns of 25 degrees there and back, so a node keeps whatever rotation it
            // had before.
            cycle = eng::Sequence::create(
                eng::DelayTime::create(wait), eng::RotateBy::create(kWobbleSeconds, kWobbleDegrees),
                eng::RotateBy::create(kWobbleSeconds, -kWobbleDegrees), eng::DelayTime::create(rest));
            break;
        case kSway:
            // RotateTo takes absolute angles and the round ends upright at 0. The middle leg
            // covers 10 degrees in the same 5 seconds as the 5 degree legs, so it runs twice as
            // fast.
            cycle = eng::Sequence::create(eng::DelayTime::create(wait),
                                          eng::RotateTo::create(kSwaySeconds, kSwayDegrees),
                                          eng::RotateTo::create(kSwaySeconds, -kSwayDegrees),
                                          eng::RotateTo::create(kSwaySeconds, 0.0f), eng::DelayTime::create(rest));
            break;
        default:
            // Leaves before runAction, because no cycle was made.
            return;
    }
    sprite->runAction(eng::RepeatForever::create(cycle));
}

void Level_Screen::Hide_Character_Slot(eng::SkeletonAnimation* pony) {
    ::Hide_Character_Slot(pony, Hide_Profile::Home_Profile);
}

// The leading :: in the body picks the free function; without it this method would call itself
// without end.
void Level_Screen::Animation_Play(eng::SkeletonAnimation* pony) {
    ::Animation_Play(pony);
}

// ---- touches and the back key

void Level_Screen::storeWorldTouch(const eng::Touch* touch) {
    // Takes the world's scroll position out of the touch, giving a point in the same space as the
    // houses. Touch_Point, in contrast, is compared with the home button, which does not scroll.
    m_worldTouchPoint = m_world->convertToNodeSpace(touch->getLocation());
}

bool Level_Screen::onTouchesBegan(eng::Touch* touch, eng::InputEvent*) {
    storeWorldTouch(touch);
    if (!isOpenForTouches()) {
        return true;
    }
    m_dragging = false;
    m_dragStart = Touch_Point;
    // The button counts as free only while it has no running action, so a second tap during the
    // press animation does not start another exit.
    if (m_homeButton->getBoundingBox().containsPoint(Touch_Point) && m_homeButton->getNumberOfRunningActions() == 0) {
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        Touch_Disable();
        // Shrinks to 0.9 and back in 0.09 seconds each, so the change to the home screen starts
        // about 0.18 seconds after the tap.
        m_homeButton->runAction(eng::Sequence::create(
            eng::EaseBackOut::create(eng::ScaleTo::create(kPressSeconds, kPressScale)),
            eng::EaseBackOut::create(eng::ScaleTo::create(kPressSeconds, 1.0f)), eng::CallFunc::create(&leaveForHome)));
    }
    return true;
}

void Level_Screen::onTouchesMoved(eng::Touch* touch, eng::InputEvent*) {
    storeWorldTouch(touch);
    if (!isOpenForTouches()) {
        return;
    }
    // The finger's movement on the screen, unchanged, in the squeezed layer's units: across, the world follows at
    // 80 % of the finger's speed.
    const eng::Vec2 moved = m_world->getPosition() + touch->getDelta();
    // std::clamp needs its lower limit not to exceed the upper one. The height is the tighter
    // case: i5Width - 768 <= -i5Width holds up to an i5Width of 384.
    m_world->setPosition(std::clamp(moved.x, i5Width + kWorldMinXBeforeShift, kWorldMaxXBeforeShift - i5Width),
                         std::clamp(moved.y, i5Width + kWorldMinYBeforeShift, -i5Width));
    m_dragCurrent = Touch_Point;
    // Worked out anew on every move from the distance to the start, not from the path travelled: a
    // finger that comes back within the threshold counts as a tap again.
    m_dragging = m_dragCurrent.distance(m_dragStart) > kTapThreshold;
}

void Level_Screen::onTouchesEnded(eng::Touch* touch, eng::InputEvent*) {
    storeWorldTouch(touch);
    if (!isOpenForTouches() || m_dragging) {
        return;
    }
    // The first hit wins, so where two houses overlap under the finger the lower number opens.
    for (int n = 1; n <= kHouseCount; ++n) {
        if (PixelCollision::getInstance()->collidesWithPoint(getHouse(n), m_worldTouchPoint)) {
            openHouse(n);
            return;
        }
    }
}

void Level_Screen::openHouse(int number) {
    if (!isHouseOpen(eng::Settings::getInstance(), number)) {
        eng::MessageBox::show("Please Play Previous Levels", "Information");
        return;
    }
    // Written before the timer is set, because Replace_Scene_Method reads it when the delay is
    // over.
    which_level = number;
    // Added to the screen rather than the world, hence placed at Touch_Point and not at the world
    // point.
    Particle_Use(this, "LS_Click_Particle.plist", 0.0f, Touch_Point, kClickBurstZ, kToolCompleteSound);
    scheduleOnce([](float) { Replace_Scene_Method(); }, kOpenHouseDelay, kReplaceSceneTimer);
    Touch_Disable();
    // Assigned on every opening, so choosing one of the houses 1..14 also clears a true left by
    // the mini-game house.
    Yes_Open_MiniGame = number == kLastLevelKind;
}

// Does not ask isOpenForTouches, so a key leaves the map even while touches are still locked, and
// without the button's press animation.
void Level_Screen::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    KeyBackOff();
    leaveForHome();
}

// Shared by the home button and the key handler. It uses nothing of the layer, which lets the
// button's action call it as a plain function.
void Level_Screen::leaveForHome() {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kHomeFade, Main_Screen::createScene()));
}
