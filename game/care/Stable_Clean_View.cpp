/*
 * Runs a stable-cleaning level in which one counter, Stable_Count, decides which object can be
 * lifted and when one tool glides out and the next one in. A touch lifts an object and sets its
 * held number or in-use flag, moves carry it and apply its effect, and the release drops it or
 * sends it back through Tool_End. Finished work raises the count, and at a step's end changeStep
 * starts the glides. Opacity, visibility and running actions double as state: they mark what is
 * done and serve as locks and timers.
 */
#include "game/care/Stable_Clean_View.h"

#include <random>
#include <span>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/SoundAction.h"
#include "game/app/setting_panel.h"
#include "game/care/StableFlyPath.h"

namespace {

// Where things first stand: off the left edge (before the i5Width shift) and the pony off the right one.
constexpr float kOffLeftX = -106.0f;
constexpr float kNetStartX = -200.0f;
constexpr float kTrolleyStartX = -100.0f;
constexpr float kForkStartX = -500.0f;
const eng::Vec2 kPonyStart(1550.0f, 100.0f);
constexpr float kPonyScale = 0.9f;
const eng::Vec2 kPonyWalk(-900.0f, 0.0f);
constexpr float kPonyWalkSeconds = 5.0f;

constexpr float kFingerLift = 50.0f;  // a held object shows this far above the fingertip
constexpr int kHeldZ = 2;
constexpr int kPutBackZ = 1;
constexpr float kReturnSeconds = 0.2f;
constexpr float kGlideSeconds = 1.0f;
constexpr float kGlideSoundSeconds = 0.5f;
// Must stay longer than kReturnSeconds: a put-back glide shows its hint at 0.2 s, and
// Entry_Exit_Effect hides the hand again at 0.21 s. With a shorter time the hand would stay up and
// point at a tool that is leaving.
constexpr float kHideAgainSeconds = 0.21f;
constexpr float kPraiseLockSeconds = 2.0f;
constexpr float kStrokeLockSeconds = 0.42f;
constexpr float kShovelMarkerSeconds = 0.1f;
constexpr float kBurstDelay = 0.2f;
constexpr float kHintScale = 0.5f;
constexpr int kForEver = -1;
// One below full opacity is too small a change to see, so opacity can carry a mark. The tests for
// untouched compare with exactly 255, so fading a spider, a fly or the fork shovel would end its
// untouched state.
constexpr uint8_t kDone = 254;  // a spider or fly hit, the fork shovel loaded
constexpr uint8_t kUntouched = 255;

constexpr float kSprayBlinkSeconds = 0.84f;
constexpr float kSprayStartDelay = 0.2f;
constexpr float kWiggleSeconds = 0.15f;
constexpr float kToolWiggle = 7.0f;
constexpr float kBroomWiggle = 2.0f;

const eng::Vec2 kForkLoaded(630.0f, 433.0f);
const eng::Vec2 kForkHintTo(500.0f, 433.0f);
constexpr float kBundleInTrolleyScale = 0.55f;
const eng::Vec2 kBundleInTrolley(100.0f, 90.0f);
const eng::Vec2 kBundleBurst(520.0f, 210.0f);

constexpr const char* kToolBurst = "Tool_Complit.plist";

uint32_t systemRandom() {
    static eng::SystemRandom source;
    return source();
}

void playOnce(const char* file) {
    eng::AudioEngine::getInstance().playEffect(file);
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, int z,
                       const std::string& name = "") {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    if (!name.empty()) {
        sprite->setName(name);
    }
    parent->addChild(sprite, z);
    return sprite;
}

// The emitter is a child of the tool, so it follows each move without code of its own. It stays
// quiet until resetSystem is called when the tool is used, and Tool_End stops it again.
eng::ParticleSystemQuad* addToolParticles(eng::Node* tool, const char* plist, int z, eng::Vec2 position) {
    eng::ParticleSystemQuad* particles = eng::ParticleSystemQuad::create(plist);
    tool->addChild(particles, z);
    particles->setPosition(position);
    particles->stopSystem();
    return particles;
}

// Running actions serve as locks in this class: a gliding tool can't be lifted, a delay on
// m_barrel spaces the praise and one on m_background spaces the stroke sounds. An endless action
// on a node tested here holds its lock until it is stopped.
bool idle(const eng::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

}  // namespace

eng::Scene* Stable_Clean_View::createScene() {
    return Screen_Template::createScene<Stable_Clean_View>();
}

Stable_Clean_View::Stable_Clean_View() : Screen_Template({}) {}

std::string Stable_Clean_View::nodeName(const char* kind, int number) {
    return std::string(kind) + "_" + std::to_string(number);
}

// --- build ----------------------------------------------------------------------------------------------------

void Stable_Clean_View::buildContent() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stable_clean_atlas.plist");
    how_open = 2;
    m_panel = setting_panel::create();
    // A child who presses back mid-level stays in the level.
    m_panel->ignoreBackKey();
    setSceneGlobal(SC_setting, m_panel);
    addChild(m_panel, 5);
    m_hint = Hand_Indication::create();
    setSceneGlobal(SC_Hand_Indication, m_hint);
    addChild(m_hint, 4);

    Held_Hay = 0;
    Web_Duster_In_Use = 0;
    Stable_Count = 0;
    Held_Garbage = 0;
    // Entries count from 1 and the array from 0, so entry 1 sits at index 0. The points are kept
    // without the i5Width shift; shifted() takes it off when a tool goes back or is hinted at.
    for (int entry = 1; entry <= 7; ++entry) {
        const StablePoint rest = stableToolRest(entry);
        Stable_Tool_Rest[static_cast<size_t>(entry - 1)] = eng::Vec2(rest.x, rest.y);
    }

    m_background = addSprite(this, "SC_BG.png", eng::Vec2(512, 384), 0, kBackgroundName);
    buildDirtAndHay();
    buildPropsAndTools();
    buildToolParticles();
    buildPiecesAndWallDirt();
    buildFliesAndSpiders();
    m_trolley = addSprite(this, "SC_Trolly_Front.png", eng::Vec2(kTrolleyStartX - i5Width, 158), 2, kTrolleyName);
    // The order of -2 puts the back picture behind the front one, and thrown hay is added at -1,
    // between the two. The dustbin and the net are layered in the same way.
    addSprite(m_trolley, "SC_Trolly_Back.png", eng::Vec2(55, 46), -2);
    buildPony();

    Entry_Exit_Effect(m_dustbin, eng::Vec2(115, 151), 0.0f, kHintGarbage);
}

void Stable_Clean_View::buildDirtAndHay() {
    static constexpr std::array<eng::Vec2, 3> kFloorDirt = {{{864, 171}, {504, 176}, {134, 142}}};
    static constexpr std::array<eng::Vec2, 3> kFloorHay = {{{306, 166}, {492, 158}, {704, 165}}};
    static constexpr std::array<eng::Vec2, 8> kWallStain = {
        {{130, 603}, {412, 668}, {737, 670}, {60, 428}, {922, 411}, {660, 431}, {305, 432}, {519, 373}}};
    for (int i = 1; i <= 8; ++i) {
        const size_t n = static_cast<size_t>(i - 1);
        if (i <= 3) {
            m_floorDirt[n] = addSprite(this, "SC_Floor_DIRT_" + std::to_string(i) + ".png", eng::Vec2::ZERO, 0,
                                       nodeName("Floor_Dirt", i));
            m_floorHay[n] = addSprite(this, "SC_Grass_Part_" + std::to_string(i) + ".png", eng::Vec2::ZERO, 0,
                                      nodeName("Floor_Hay", i));
        }
        m_wallStain[n] = addSprite(this, "SC_Wall_Full_Dirt_" + std::to_string(i) + ".png", eng::Vec2::ZERO, 0,
                                   nodeName("Wall_Stain", i));
    }
    for (size_t n = 0; n < 3; ++n) {
        m_floorDirt[n]->setPosition(kFloorDirt[n]);
        m_floorHay[n]->setPosition(kFloorHay[n]);
    }
    for (size_t n = 0; n < 8; ++n) {
        m_wallStain[n]->setPosition(kWallStain[n]);
    }
}

void Stable_Clean_View::buildPropsAndTools() {
    // The bundle is made of the floor heaps' pictures and starts unseen. Its base and two parts
    // get their opacity one by one, because the sweep shows each when its own heap is met: heap 1
    // the base, heap 2 part 2, heap 3 part 3.
    m_bundle = addSprite(this, "SC_Grass_Part_1.png", eng::Vec2(660, 182), 0, kHayBundleName);
    m_bundle->setScale(0.7f);
    m_bundle->setOpacity(0);
    m_bundlePart2 = addSprite(m_bundle, "SC_Grass_Part_2.png", eng::Vec2(177, 111), -2);
    m_bundlePart2->setOpacity(0);
    m_bundlePart2->setRotation(30);
    m_bundlePart3 = addSprite(m_bundle, "SC_Grass_Part_3.png", eng::Vec2(139, 111), -3);
    m_bundlePart3->setOpacity(0);
    m_bundlePart3->setRotation(50);

    addSprite(this, "SC_Grass.png", eng::Vec2(52 - i5Width, 256), 0);
    m_barrel = addSprite(this, "SC_Bareel.png", eng::Vec2(952 + i5Width, 273), 0, kBarrelName);

    m_net = addSprite(this, "SC_Net_Front.png", eng::Vec2(kNetStartX - i5Width, 120), 1, kNetName);
    // setPosition places the anchor, so with (0, 0) the net's lower left corner goes to the
    // finger. Most of the long tools below are held by a corner or edge too; a changed anchor
    // moves the picture under the finger and, with it, the zone worked out from its box.
    m_net->setAnchorPoint(eng::Vec2(0, 0));
    addSprite(m_net, "SC_Net_Back.png", eng::Vec2(95, 153), -2);
    m_dustbin = addSprite(this, "SC_Dustbin_Front.png", eng::Vec2(kOffLeftX - i5Width, 151), 1, kDustbinName);
    addSprite(m_dustbin, "SC_Dustbin_Back.png", eng::Vec2(65, 75), -2);

    const float offLeft = kOffLeftX - i5Width;
    m_webDuster = addSprite(this, "SC_Web_Duster.png", eng::Vec2(offLeft, 130), 1, kWebDusterName);
    m_webDuster->setAnchorPoint(eng::Vec2(1, 0));
    m_spray = addSprite(this, "SC_Spray.png", eng::Vec2(offLeft, 151), 1, kSprayName);
    m_dustCleaner = addSprite(this, "SC_Dust_Cleaner.png", eng::Vec2(offLeft, 151), 1, kDustCleanerName);
    m_dustCleaner->setAnchorPoint(eng::Vec2(1, 0));
    m_brush = addSprite(this, "SC_BRUSH.png", eng::Vec2(offLeft, 151), 1, kBrushName);
    m_broom = addSprite(this, "SC_Broom.png", eng::Vec2(offLeft, 400), 1, kBroomName);
    m_broom->setAnchorPoint(eng::Vec2(0.5f, 1));
    m_forkShovel = addSprite(this, "SC_Fork_Shovel.png", eng::Vec2(kForkStartX - i5Width, 400), 1, kForkShovelName);
    m_forkShovel->setAnchorPoint(eng::Vec2(0, 1));
}

void Stable_Clean_View::buildToolParticles() {
    m_shovelHay = addToolParticles(m_forkShovel, "FS_Grass_Particle.plist", -1, eng::Vec2(173, 29));
    m_shovelHay->setRotation(-15);
    m_sprayMist = addToolParticles(m_spray, "SC_Spray_Particle.plist", 0, eng::Vec2(39, 177));
    m_webDust = addToolParticles(m_webDuster, "web_dust_particles.plist", -1, eng::Vec2(39, 150));
    m_cleanerDust = addToolParticles(m_dustCleaner, "Dust_Cleaner_particles.plist", -1, eng::Vec2(50, 180));
    m_brushFoam = addToolParticles(m_brush, "Brush_particles.plist", -1, eng::Vec2(25, 90));
    m_broomDust = addToolParticles(m_broom, "Broom_Particle.plist", -1, eng::Vec2(35, 15));
}

void Stable_Clean_View::Garbage_String() {
    for (int k = 1; k <= 6; ++k) {
        const size_t n = static_cast<size_t>(k - 1);
        Garbage_WS[n] = "SC_Garbage_WS_" + std::to_string(k) + ".png";
        // The first piece has no separate picture for the hand.
        Garbage_WOS[n] = k == 1 ? Garbage_WS[n] : "SC_Garbage_WOS_" + std::to_string(k) + ".png";
    }
}

void Stable_Clean_View::buildPiecesAndWallDirt() {
    Garbage_String();
    // Homes place the sprites now, start the hand hint later and are the target when a dropped
    // piece goes back. They are final scene positions: only the third heap of hay takes off
    // i5Width, and nothing shifts them again.
    Garbage_Home = {{{436, 215}, {535, 215}, {734, 273}, {642, 204}, {236, 170}, {713, 116}}};
    Hay_Home = {{{887, 121}, {295, 223}, {66 - i5Width, 272}, {483, 146}, {623, 151}, {612, 252}, {922, 202}}};
    static constexpr std::array<eng::Vec2, 9> kWallSmudge = {
        {{343, 379}, {732, 392}, {529, 427}, {844, 726}, {419, 403}, {947, 403}, {247, 420}, {208, 704}, {530, 692}}};
    static constexpr std::array<eng::Vec2, 3> kCobweb = {{{815, 737}, {411, 708}, {138, 693}}};
    for (int k = 1; k <= 9; ++k) {
        const size_t n = static_cast<size_t>(k - 1);
        if (k <= 6) {
            m_garbage[n] = addSprite(this, Garbage_WS[n], Garbage_Home[n], 0, nodeName("Garbage", k));
        }
        m_wallSmudge[n] = addSprite(this, "SC_Wall_Dirt_" + std::to_string(k) + ".png", eng::Vec2::ZERO, 0,
                                    nodeName("Wall_Smudge", k));
        if (k <= 7) {
            m_dirtyHay[n] = addSprite(this, "SC_Grass_With_Dirt_" + std::to_string(k) + ".png", Hay_Home[n], 0,
                                      nodeName("Dirty_Hay", k));
        }
        if (k <= 3) {
            m_cobweb[n] =
                addSprite(this, "SC_WebDirt_" + std::to_string(k) + ".png", eng::Vec2::ZERO, 1, nodeName("Cobweb", k));
        }
    }
    for (size_t n = 0; n < 3; ++n) {
        m_cobweb[n]->setPosition(kCobweb[n]);
    }
    for (size_t n = 0; n < 9; ++n) {
        m_wallSmudge[n]->setPosition(kWallSmudge[n]);
    }
}

void Stable_Clean_View::buildFliesAndSpiders() {
    static constexpr std::array<eng::Vec2, 3> kSpider = {{{132, 649}, {404, 668}, {815, 693}}};
    for (int j = 1; j <= 5; ++j) {
        buildFly(j);
        if (j <= 3) {
            eng::SkeletonAnimation* spider = eng::SkeletonAnimation::create("SC_Spider.json", "SC_Spider.atlas", 1.0f);
            spider->setScale(0.25f);
            spider->setAnimation(0, "Normal_Walk", true);
            spider->setName(nodeName("Spider", j));
            addChild(spider, 0);
            m_spider[static_cast<size_t>(j - 1)] = spider;
        }
    }
    for (size_t n = 0; n < 3; ++n) {
        m_spider[n]->setPosition(kSpider[n]);
    }
}

void Stable_Clean_View::buildFly(int j) {
    eng::SkeletonAnimation* fly = eng::SkeletonAnimation::create("SC_Fly.json", "SC_Fly.atlas", 1.0f);
    // The fly's art faces left: mirrored while it flies right.
    fly->setScale(-0.25f, 0.25f);
    fly->setAnimation(0, "Normal_Walk", true);
    fly->setName(nodeName("Fly", j));
    addChild(fly, 1);
    m_fly[static_cast<size_t>(j - 1)] = fly;

    const StableFlyPath path = stableFlyPath(j, systemRandom, i5Width);
    fly->setPosition(eng::Vec2(path.start.x, path.start.y));
    // An endless repeat cannot sit inside a sequence, so the shuttle starts when the wait is over.
    fly->runAction(eng::Sequence::create(
        eng::DelayTime::create(path.startDelaySeconds), eng::CallFunc::create([fly, path] {
            fly->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveTo::create(path.outwardSeconds, eng::Vec2(path.outward.x, path.outward.y)),
                eng::CallFunc::create([fly] { fly->setScale(0.25f, 0.25f); }),
                eng::MoveTo::create(path.backSeconds, eng::Vec2(path.back.x, path.back.y)),
                eng::CallFunc::create([fly] { fly->setScale(-0.25f, 0.25f); }))));
        })));
}

void Stable_Clean_View::buildPony() {
    m_pony = FittedPonySkeleton(PonyFit::Stable, Character_Selection);
    m_pony->setPosition(kPonyStart);
    m_pony->setScale(kPonyScale);
    m_pony->setAnimation(0, "Walk_2", true);
    m_pony->setName(kPonyName);
    addChild(m_pony, 0);
    Hide_Character_Slot(m_pony);
}

void Stable_Clean_View::Hide_Character_Slot(eng::SkeletonAnimation* skeleton) {
    ::Hide_Character_Slot(skeleton, Hide_Profile::Stable_Profile);
}

void Stable_Clean_View::Animation_Play() {
    ::Animation_Play(this, m_pony);
}

// --- glides, hints and praise ---------------------------------------------------------------------------------

eng::Vec2 Stable_Clean_View::shifted(eng::Vec2 point) const {
    // Moves a design point along with the left edge of a wide layer: with an i5Width of 40, x 115
    // becomes 75. Pass only unshifted points, since a second pass would take the width off twice.
    return eng::Vec2(point.x - i5Width, point.y);
}

// Starts two separate actions on the node: a wait, a glide and the hint on arrival, and a short
// one that hides the hand. The node isn't idle until both end, so it can't be lifted on its way
// in. A delay below kReturnSeconds would overlap with a put-back glide still running on the same
// node.
void Stable_Clean_View::Entry_Exit_Effect(eng::Node* node, eng::Vec2 point, float delay, int hint) {
    m_hint->HideHand();
    m_hint->HideArrow();
    node->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::EaseBackOut::create(eng::MoveTo::create(kGlideSeconds, shifted(point))),
                           SoundAction::create(kPanelEntrySoundFile, kGlideSoundSeconds)),
        eng::CallFunc::create([this, hint] { Hint_Function(hint); })));
    // A tool that leaves was first put back by Tool_End, whose put-back glide ends with its tap hint.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(kHideAgainSeconds),
                                          eng::CallFunc::create([this] { m_hint->HideHand(); })));
}

// The hand shows one hint at a time, so the old one is hidden first even if no new one follows.
// For pieces the hint starts at the home of the first one still visible and ends at the
// container's present position; with none left the hand stays hidden.
void Stable_Clean_View::Hint_Function(int hint) {
    m_hint->HideHand();
    if (hint == kHintGarbage) {
        for (size_t n = 0; n < m_garbage.size(); ++n) {
            if (m_garbage[n]->isVisible()) {
                m_hint->OneWayMove(Garbage_Home[n], m_dustbin->getPosition(), 180, 0.0f, kHintScale, kForEver);
                return;
            }
        }
        return;
    }
    if (hint == kHintDirtyHay) {
        for (size_t n = 0; n < m_dirtyHay.size(); ++n) {
            if (m_dirtyHay[n]->isVisible()) {
                m_hint->OneWayMove(Hay_Home[n], m_trolley->getPosition(), 0, 0.0f, kHintScale, kForEver);
                return;
            }
        }
        return;
    }
    if (const StableTapHint* tap = stableTapHint(hint)) {
        // Entry 0 stands for the bundle, whose home is a scene position recorded at the end of the
        // sweep. Tool rests are design points and still need the shift.
        const eng::Vec2 base = tap->restEntry == 0 ? Bundle_Home
                                                   : shifted(Stable_Tool_Rest[static_cast<size_t>(tap->restEntry - 1)]);
        m_hint->Tap_Effect(base + eng::Vec2(tap->offset.x, tap->offset.y), tap->rotation, 0.0f, kHintScale, kForEver,
                           tap->tapDx, tap->tapDy);
    }
}

void Stable_Clean_View::Arrow_Hint_Function(int kind) {
    m_hint->HideArrow();
    const auto arrowOver = [this](eng::Node* target) {
        m_hint->ArrowHint(target->getPosition(), 180, 0.0f, kHintScale, kForEver);
    };
    // Dirt counts as left while its opacity is above 0, however faded. The spiders below need the
    // exact test for 255, since one that was hit keeps 254 and would pass this test.
    const auto firstDirty = [&arrowOver](const auto& dirt) {
        for (eng::Sprite* d : dirt) {
            if (d->getOpacity() > 0) {
                arrowOver(d);
                return;
            }
        }
    };
    switch (kind) {
        case kArrowSpiders:
            for (eng::SkeletonAnimation* spider : m_spider) {
                if (spider->getOpacity() == kUntouched) {
                    arrowOver(spider);
                    return;
                }
            }
            return;
        case kArrowCobwebs:
            firstDirty(m_cobweb);
            return;
        case kArrowWallStains:
            firstDirty(m_wallStain);
            return;
        case kArrowWallSmudges:
            firstDirty(m_wallSmudge);
            return;
        case kArrowFloorDirt:
            firstDirty(m_floorDirt);
            return;
        case kArrowTrolley:
            m_hint->ArrowHint(m_trolley->getPosition() + eng::Vec2(0, 70), 0, 0.0f, kHintScale, kForEver);
            return;
        default:
            return;
    }
}

void Stable_Clean_View::appriciation() {
    // Nothing here moves the barrel, so its actions serve as a clock: a delay of 2 s blocks
    // further praise until it ends. Of targets finished at 0 s, 1 s and 2.5 s, the first and third
    // are praised, though all three count.
    if (!idle(m_barrel)) {
        return;
    }
    m_barrel->runAction(eng::DelayTime::create(kPraiseLockSeconds));
    Screen_Template::appriciation();
}

eng::Node* Stable_Clean_View::mover(StableMover which) const {
    switch (which) {
        case StableMover::Dustbin:
            return m_dustbin;
        case StableMover::Trolley:
            return m_trolley;
        case StableMover::Spray:
            return m_spray;
        case StableMover::WebDuster:
            return m_webDuster;
        case StableMover::DustCleaner:
            return m_dustCleaner;
        case StableMover::Brush:
            return m_brush;
        case StableMover::Broom:
            return m_broom;
        case StableMover::ForkShovel:
            return m_forkShovel;
        case StableMover::Net:
            return m_net;
    }
    return m_net;
}

void Stable_Clean_View::changeStep(int count) {
    const StableStepChange* change = stableStepChangeAt(count);
    // Null means that this count ends no step, and nothing moves. Otherwise the old tool's exit
    // and the new one's entry start together, each with its own delay; the glide that ends last
    // decides which hint stays, as Hint_Function hides the one before.
    if (change == nullptr) {
        return;
    }
    for (const StableGlide& glide : {change->leaving, change->arriving}) {
        Entry_Exit_Effect(mover(glide.mover), eng::Vec2(glide.target.x, glide.target.y), glide.delaySeconds,
                          glide.hint);
    }
}

// The box is in the space of the node's parent, so two boxes can be compared only while both nodes
// are children of the scene. A caught fly and the loaded bundle change parents; opacity and tag
// keep them out of later tests.
StableBox Stable_Clean_View::boxOf(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    return {box.origin.x, box.origin.y, box.size.width, box.size.height};
}

// --- pick-up --------------------------------------------------------------------------------------------------

bool Stable_Clean_View::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    // One thing in the hand at a time: a second finger lifts nothing while something is held.
    if (!Stable_Tool_Held) {
        pickUp();
    }
    return true;
}

// The object must belong to the current step, lie under the finger and be at rest. The last test
// rejects a tool still gliding in or back, which would otherwise be pulled between its glide and
// the finger.
bool Stable_Clean_View::canLift(eng::Node* node, StableObject object) const {
    return stableObjectUsable(object, Stable_Count) && node->getBoundingBox().containsPoint(Touch_Point) && idle(node);
}

// Tries the objects in a fixed order and lifts the first that fits, so where two pieces of one
// kind overlap, the lower number wins. Returns false if the touch meets nothing usable.
bool Stable_Clean_View::pickUp() {
    // A piece on its way home still keeps its number in Held_Garbage, and the dustbin is busy
    // while it glides or dips after a catch. In both cases no other piece can be lifted.
    if (Held_Garbage == 0 && idle(m_dustbin)) {
        for (int k = 1; k <= 6; ++k) {
            eng::Sprite* piece = m_garbage[static_cast<size_t>(k - 1)];
            if (piece->isVisible() && canLift(piece, StableObject::Garbage)) {
                liftGarbage(k);
                return true;
            }
        }
    }
    if (Held_Hay == 0 && idle(m_trolley)) {
        for (int k = 1; k <= 7; ++k) {
            eng::Sprite* piece = m_dirtyHay[static_cast<size_t>(k - 1)];
            if (piece->isVisible() && canLift(piece, StableObject::DirtyHay)) {
                liftDirtyHay(k);
                return true;
            }
        }
    }
    if (canLift(m_spray, StableObject::Spray)) {
        liftTool(m_spray, Spray_In_Use, kArrowSpiders);
        // Ends the timer or blink of an earlier use, so that two never run side by side. Blink and
        // sound then share one length, 0.84 s, which keeps the rounds of the repeat in step until
        // Tool_End stops them.
        m_sprayMist->stopAllActions();
        m_sprayMist->resetSystem();
        eng::ParticleSystemQuad* mist = m_sprayMist;
        m_sprayMist->runAction(
            eng::Sequence::create(eng::DelayTime::create(kSprayStartDelay), eng::CallFunc::create([mist] {
                                      mist->runAction(eng::RepeatForever::create(eng::Spawn::create(
                                          eng::Blink::create(kSprayBlinkSeconds, 2),
                                          SoundAction::create("cleaningSpray.mp3", kSprayBlinkSeconds))));
                                  })));
        return true;
    }
    if (canLift(m_webDuster, StableObject::WebDuster)) {
        liftTool(m_webDuster, Web_Duster_In_Use, kArrowCobwebs);
        wiggle(m_webDuster, kToolWiggle);
        return true;
    }
    if (canLift(m_dustCleaner, StableObject::DustCleaner)) {
        liftTool(m_dustCleaner, Dust_Cleaner_In_Use, kArrowWallStains);
        wiggle(m_dustCleaner, kToolWiggle);
        return true;
    }
    if (canLift(m_brush, StableObject::Brush)) {
        liftTool(m_brush, Brush_In_Use, kArrowWallSmudges);
        return true;
    }
    if (canLift(m_broom, StableObject::Broom)) {
        liftTool(m_broom, Broom_In_Use, kArrowFloorDirt);
        wiggle(m_broom, kBroomWiggle);
        return true;
    }
    if (canLift(m_forkShovel, StableObject::ForkShovel)) {
        liftForkShovel();
        return true;
    }
    // The tag is tested first: once in the trolley, the bundle has a position measured from the
    // trolley, which can't be compared with Touch_Point.
    if (m_bundle->getTag() != kBundleInTrolleyTag && idle(m_trolley) && canLift(m_bundle, StableObject::HayBundle)) {
        liftTool(m_bundle, Bundle_In_Use, kArrowTrolley);
        return true;
    }
    if (canLift(m_net, StableObject::Net)) {
        liftTool(m_net, Net_In_Use, 0);
        return true;
    }
    return false;
}

// Shared start of a lift for all but the fork shovel. It brings the node to the finger at once and
// sets the flag without which onTouchesMoved does nothing; the caller then records what is held.
// An arrowKind of 0 leaves the arrow hidden.
void Stable_Clean_View::Common_Method_For_Click(eng::Node* node, int arrowKind) {
    Tap_Sound();
    node->setPosition(Touch_Point + eng::Vec2(0, kFingerLift));
    reorderChild(node, kHeldZ);
    Stable_Tool_Held = true;
    m_hint->HideHand();
    m_panel->Hide_Panal();
    m_hint->HideArrow();
    if (arrowKind != 0) {
        Arrow_Hint_Function(arrowKind);
    }
}

void Stable_Clean_View::liftGarbage(int k) {
    eng::Sprite* piece = m_garbage[static_cast<size_t>(k - 1)];
    Common_Method_For_Click(piece, 0);
    piece->setTexture(Garbage_WOS[static_cast<size_t>(k - 1)]);
    Held_Garbage = k;
}

void Stable_Clean_View::liftDirtyHay(int k) {
    Common_Method_For_Click(m_dirtyHay[static_cast<size_t>(k - 1)], 0);
    Held_Hay = k;
}

void Stable_Clean_View::liftTool(eng::Node* tool, int& inUse, int arrowKind) {
    Common_Method_For_Click(tool, arrowKind);
    inUse = 1;
}

// Swings between +degrees and -degrees, 0.15 s each way, with no end of its own.
// Common_Method_For_End has to stop it, since idle() would otherwise stay false and the tool could
// not be lifted again.
void Stable_Clean_View::wiggle(eng::Node* tool, float degrees) {
    tool->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::RotateTo::create(kWiggleSeconds, degrees),
                                                                     eng::RotateTo::create(kWiggleSeconds, -degrees))));
}

// Does not use Common_Method_For_Click, which would make the fork jump to the finger: a loaded
// fork must keep its place when a sweep starts. Fork_Grab_X remembers where this pull began, for
// forkSweepMove to judge the finger against.
void Stable_Clean_View::liftForkShovel() {
    Tap_Sound();
    m_hint->HideHand();
    reorderChild(m_forkShovel, kHeldZ);
    Stable_Tool_Held = true;
    Fork_In_Use = 1;
    m_panel->Hide_Panal();
    Fork_Grab_X = m_forkShovel->getPositionX();
}

// --- moving ---------------------------------------------------------------------------------------------------

void Stable_Clean_View::onTouchesMoved(eng::Touch*, eng::InputEvent*) {
    if (!Stable_Tool_Held) {
        return;
    }
    const eng::Vec2 lifted = Touch_Point + eng::Vec2(0, kFingerLift);
    if (Held_Garbage != 0) {
        m_garbage[static_cast<size_t>(Held_Garbage - 1)]->setPosition(lifted);
    }
    if (Held_Hay != 0) {
        m_dirtyHay[static_cast<size_t>(Held_Hay - 1)]->setPosition(lifted);
    }
    if (Spray_In_Use == 1) {
        applySpray();
    }
    if (Web_Duster_In_Use == 1) {
        m_webDuster->setPosition(lifted);
        applyDirtTool(webDusterZone(boxOf(m_webDuster)), m_cobweb, m_webDust, kArrowCobwebs, StableObject::WebDuster);
    }
    if (Dust_Cleaner_In_Use == 1) {
        m_dustCleaner->setPosition(lifted);
        applyDirtTool(dustCleanerZone(boxOf(m_dustCleaner)), m_wallStain, m_cleanerDust, kArrowWallStains,
                      StableObject::DustCleaner);
    }
    if (Brush_In_Use == 1) {
        m_brush->setPosition(lifted);
        applyDirtTool(brushZone(boxOf(m_brush)), m_wallSmudge, m_brushFoam, kArrowWallSmudges, StableObject::Brush);
    }
    if (Broom_In_Use == 1) {
        m_broom->setPosition(Touch_Point);
        applyDirtTool(broomZone(boxOf(m_broom)), m_floorDirt, m_broomDust, kArrowFloorDirt, StableObject::Broom);
    }
    if (Fork_In_Use == 1) {
        applyForkShovel();
    }
    if (Bundle_In_Use == 1) {
        m_bundle->setPosition(Touch_Point);
    }
    if (Net_In_Use == 1) {
        applyNet();
    }
}

void Stable_Clean_View::applySpray() {
    m_spray->setPosition(Touch_Point + eng::Vec2(0, kFingerLift));
    const StableBox spray = boxOf(m_spray);
    for (int j = 1; j <= 3; ++j) {
        eng::SkeletonAnimation* spider = m_spider[static_cast<size_t>(j - 1)];
        if (spider->getOpacity() == kUntouched && sprayReachesSpider(spray, boxOf(spider))) {
            hitSpider(j);
            // One spider at most is hit per move, and the loop must not go on: the hit may have
            // ended the step and sent the spray back.
            return;
        }
    }
}

void Stable_Clean_View::hitSpider(int j) {
    eng::SkeletonAnimation* spider = m_spider[static_cast<size_t>(j - 1)];
    spider->setOpacity(kDone);
    spider->clearTracks();
    spider->setAnimation(0, "Oh_Walk", true);
    Particle_Use(this, kToolBurst, kBurstDelay, spider->getPosition() + eng::Vec2(0, 25), 2, kToolCompleteSound);
    appriciation();
    playOnce("kill_germs_3.mp3");
    // Shakes for 4 * 0.18 = 0.72 s and then shrinks for 0.5 s, so the spider is gone after about
    // 1.2 s. The node stays in the scene at scale 0, and m_spider still points at it.
    spider->runAction(eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(eng::RotateTo::create(0.09f, 15), eng::RotateTo::create(0.09f, -15)),
                            4),
        eng::ScaleTo::create(0.5f, 0.0f)));
    m_hint->HideArrow();
    Arrow_Hint_Function(kArrowSpiders);
    ++Stable_Count;
    if (Stable_Count == stableStepOf(StableObject::Spray).endCount) {
        // Tool_End has to come first: it stops all the tool's actions, and after changeStep it
        // would cancel the exit glide just started.
        Tool_End();
        changeStep(Stable_Count);
    }
}

// Each move event that meets a patch is one stroke, so cleaning depends on how many moves arrive,
// not on time. The loop ends at the first patch still dirty under the zone and passes over those
// at opacity 0, so where two overlap the lower index is cleaned first.
void Stable_Clean_View::applyDirtTool(StableBox zone, std::span<eng::Sprite* const> dirt,
                                      eng::ParticleSystemQuad* particles, int kind, StableObject object) {
    for (eng::Sprite* target : dirt) {
        const StableBox box = boxOf(target);
        // The broom sweeps a patch through a small spot about its middle, whatever the patch's size.
        const StableBox spot = object == StableObject::Broom ? broomTarget(box) : box;
        if (target->getOpacity() > 0 && stableBoxesOverlap(zone, spot)) {
            Dirt_Remove_Method(target, target->getPosition() + eng::Vec2(0, 25), particles, kind);
            break;
        }
    }
    if (Stable_Count == stableStepOf(object).endCount) {
        Tool_End();
        changeStep(Stable_Count);
    }
}

void Stable_Clean_View::Dirt_Remove_Method(eng::Sprite* dirt, eng::Vec2 point, eng::ParticleSystemQuad* particles,
                                           int kind) {
    // The delay on the background is a lock of 0.42 s: strokes may come with each move, but sound
    // and particles restart only when it is over. The fading below does not wait for it.
    if (idle(m_background)) {
        m_background->runAction(eng::Spawn::create(eng::DelayTime::create(kStrokeLockSeconds),
                                                   eng::CallFunc::create([] { playOnce("Web_Clean.mp3"); })));
        particles->resetSystem();
    }
    // The result of a stroke has to lie in 0..255, as the cast would wrap a negative one: -5 would
    // become 251. It also has to reach exactly 0, for only then is the patch counted;
    // applyDirtTool skips it from then on, so it counts once.
    dirt->setOpacity(static_cast<uint8_t>(dirtOpacityAfterStroke(dirt->getOpacity())));
    if (dirt->getOpacity() == 0) {
        Arrow_Hint_Function(kind);
        Particle_Use(this, kToolBurst, kBurstDelay, point, 2, kToolCompleteSound);
        appriciation();
        ++Stable_Count;
    }
}

// Works in two phases, told apart by the fork's opacity. Unloaded, the fork follows the finger
// until it meets the third heap and snaps to kForkLoaded. Loaded, it sweeps along the floor and
// takes the bundle with it until forkSweepMove reports the end.
void Stable_Clean_View::applyForkShovel() {
    const bool loaded = m_forkShovel->getOpacity() == kDone;
    if (!loaded) {
        m_forkShovel->setPosition(Touch_Point);
    } else {
        switch (forkSweepMove(Touch_Point.x, Fork_Grab_X, m_forkShovel->getPositionX())) {
            case ForkSweep::Step: {
                // The old x is kept for the test of direction below. x then follows the finger,
                // while y changes by a fixed creep per step, whatever the finger's height.
                Fork_Last_X = m_forkShovel->getPositionX();
                m_forkShovel->setPosition(Touch_Point.x, m_forkShovel->getPositionY() + kForkCreep);
                m_bundle->setPosition(Touch_Point.x + kBundleLead, m_bundle->getPositionY() + kBundleCreep);
                // The endless marker lets this run once per stretch of sweeping. Without it each
                // move would start another looping sound and overwrite Shovel_Sound_Id, leaving
                // the earlier loops with no id to stop them by.
                if (idle(m_background)) {
                    m_background->runAction(eng::RepeatForever::create(eng::DelayTime::create(kShovelMarkerSeconds)));
                    Shovel_Sound_Id = eng::AudioEngine::getInstance().playEffect("Shovel.mp3", true);
                    m_shovelHay->resetSystem();
                }
                // The fork sweeps only leftwards. If a step took it from 500 to 510, its x goes
                // back to 500 and marker, hay and sound stop; the next step to the left finds the
                // background idle and starts them again.
                if (m_forkShovel->getPositionX() > Fork_Last_X) {
                    m_forkShovel->setPositionX(Fork_Last_X);
                    m_background->stopAllActions();
                    m_shovelHay->stopSystem();
                    eng::AudioEngine::getInstance().stopEffect(Shovel_Sound_Id);
                }
                const StableBox front = forkFrontZone(boxOf(m_forkShovel));
                const std::array<eng::Sprite*, 3> parts = {m_bundle, m_bundlePart2, m_bundlePart3};
                for (size_t n = 0; n < 3; ++n) {
                    // A heap met by the fork's front vanishes and its part of the bundle appears
                    // in the same step, so the hay seems to pass from floor to fork. The opacity
                    // test keeps a swept heap from being handled twice.
                    if (m_floorHay[n]->getOpacity() > 0 && stableBoxesOverlap(front, boxOf(m_floorHay[n]))) {
                        m_floorHay[n]->setOpacity(0);
                        parts[n]->setOpacity(kUntouched);
                    }
                }
                break;
            }
            case ForkSweep::End:
                // Recorded before the bundle can be lifted, because this is where it returns when
                // dropped outside the trolley and where its hint points.
                Bundle_Home = m_bundle->getPosition();
                Particle_Use(this, kToolBurst, kBurstDelay, m_bundle->getPosition(), 2, kToolCompleteSound);
                Stable_Tool_Held = false;
                Fork_In_Use = 0;
                m_floorHay[0]->setOpacity(0);
                // The first heap counts as gathered whatever the sweep met, so the bundle always shows it.
                m_bundle->setOpacity(kUntouched);
                m_background->stopAllActions();
                eng::AudioEngine::getInstance().stopEffect(Shovel_Sound_Id);
                m_shovelHay->stopSystem();
                // Set rather than raised, as the number of heaps met may vary. Flags, sound and
                // marker are cleared by hand above because this path does not go through Tool_End.
                Stable_Count = kStableSweepDoneCount;
                changeStep(Stable_Count);
                break;
            case ForkSweep::Nothing:
                break;
        }
    }
    // Loading happens once, as it ends the opacity of 255. It also ends the hold while the finger
    // is still down: the player has to touch the fork again, and liftForkShovel then takes x 630
    // as the start of the sweep.
    if (m_forkShovel->getOpacity() == kUntouched &&
        stableBoxesOverlap(forkLoadZone(boxOf(m_forkShovel)), boxOf(m_floorHay[2]))) {
        playOnce("Common_movein.mp3");
        m_forkShovel->setOpacity(kDone);
        m_forkShovel->setPosition(kForkLoaded);
        m_hint->OneWayMove(kForkLoaded, kForkHintTo, 0, 0.0f, kHintScale, kForEver);
        Stable_Tool_Held = false;
        Fork_In_Use = 0;
    }
}

void Stable_Clean_View::applyNet() {
    m_net->setPosition(Touch_Point);
    const StableBox zone = netZone(boxOf(m_net));
    for (int j = 1; j <= 5; ++j) {
        eng::SkeletonAnimation* fly = m_fly[static_cast<size_t>(j - 1)];
        if (fly->getOpacity() == kUntouched && stableBoxesOverlap(zone, boxOf(fly))) {
            catchFly(j);
            return;
        }
    }
}

void Stable_Clean_View::catchFly(int j) {
    eng::SkeletonAnimation* fly = m_fly[static_cast<size_t>(j - 1)];
    // Has to end first, whether the fly still waits or already shuttles: the shuttle's targets are
    // scene points and would carry it out of the net.
    fly->stopAllActions();
    // Moved without cleanup: the fly keeps its per-frame animation in the net.
    fly->removeFromParentAndCleanup(false);
    // Positions are measured from the net from here on. The remainder of 16 is 0..15, so y lies in
    // 195..210, and the fly glides from x 50 to a point in 100..150.
    const float y = 195.0f + static_cast<float>(systemRandom() % 16u);
    fly->setPosition(50.0f, y);
    m_net->addChild(fly, -1);
    const float x = 100.0f + static_cast<float>(systemRandom() % 51u);
    fly->runAction(eng::MoveTo::create(0.75f, eng::Vec2(x, 195.0f + static_cast<float>(systemRandom() % 16u))));
    fly->setOpacity(kDone);
    fly->setScale(0.17f);
    fly->setAnimation(0, "Normal_Sad", true);
    playOnce("kill_germs_3.mp3");
    Particle_Use(this, kToolBurst, kBurstDelay, m_net->getPosition() + eng::Vec2(50, 200), 2, kToolCompleteSound);
    // RotateBy turns from the present angle, so a swing cut short at 9 degrees by the next catch
    // would leave the net tilted. Stopping and straightening it first lets each full swing end at
    // 0.
    m_net->stopAllActions();
    m_net->setRotation(0);
    m_net->runAction(eng::Sequence::create(eng::RotateBy::create(0.09f, 15), eng::RotateBy::create(0.09f, -15)));
    appriciation();
    ++Stable_Count;
    if (Stable_Count == kStableFinaleCount) {
        Finale();
    }
}

void Stable_Clean_View::Finale() {
    // The finale does without changeStep but keeps its order: Tool_End stops the net's actions, so
    // it has to run before the exit glide starts. The release that follows then finds nothing
    // held.
    Tool_End();
    Entry_Exit_Effect(m_net, eng::Vec2(kStableNetExit.target.x, kStableNetExit.target.y), kStableNetExit.delaySeconds,
                      kStableNetExit.hint);
    Stable_Tool_Held = false;
    Net_In_Use = 0;
    Particle_Use(this, "PhaseCompleteParticle.plist", 0.0f, eng::Vec2(512, 384), 1, kToolCompleteSound);
    // The pony has played its walk on the spot since the scene was built, so it only needs moving:
    // 1550 - 900 leaves it at x 650 after 5 s, and only then do its animation and the panel
    // change.
    m_pony->runAction(
        eng::Sequence::create(eng::MoveBy::create(kPonyWalkSeconds, kPonyWalk), eng::CallFunc::create([this] {
                                  Animation_Play();
                                  m_panel->Set_btn_position(2);
                              })));
}

// --- dropping -------------------------------------------------------------------------------------------------

void Stable_Clean_View::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    // Runs even with nothing held: a step that ended in mid-drag has already cleared the flag, yet
    // the lift had hidden the panel.
    m_panel->Show_Panal();
    if (!Stable_Tool_Held) {
        return;
    }
    if (Held_Garbage != 0) {
        dropGarbage();
    }
    if (Held_Hay != 0) {
        dropDirtyHay();
    }
    if (Bundle_In_Use == 1) {
        dropBundle();
    }
    // Tools have no drop target and go back wherever they are let go. The fork is listed too,
    // though Tool_End leaves a loaded one standing.
    if (Spray_In_Use == 1 || Web_Duster_In_Use == 1 || Dust_Cleaner_In_Use == 1 || Brush_In_Use == 1 ||
        Broom_In_Use == 1 || Fork_In_Use == 1 || Net_In_Use == 1) {
        Tool_End();
    }
}

void Stable_Clean_View::dropGarbage() {
    const size_t n = static_cast<size_t>(Held_Garbage - 1);
    eng::Sprite* piece = m_garbage[n];
    if (stableBoxesOverlap(boxOf(piece), garbageDropZone(boxOf(m_dustbin)))) {
        // The copy starts at (65, 230) in the dustbin's space and falls by 100 to y 130, while the
        // burst point is a design point of the scene.
        Garbage_Remove_Method(m_dustbin, piece, eng::Vec2(109, 214), Garbage_WOS[n], eng::Vec2(65, 230), -100.0f, 1.0f,
                              0.0f, kHintGarbage);
        if (Stable_Count == stableStepOf(StableObject::Garbage).endCount) {
            changeStep(Stable_Count);
        }
    } else if (piece->isVisible()) {
        Tool_End();
    }
}

void Stable_Clean_View::dropDirtyHay() {
    const size_t n = static_cast<size_t>(Held_Hay - 1);
    eng::Sprite* piece = m_dirtyHay[n];
    if (stableBoxesOverlap(boxOf(piece), hayDropZone(boxOf(m_trolley)))) {
        // Gives 10..25 degrees, so the heaps come to rest at differing angles. In the trolley's
        // space the copy falls from y 220 to 70 and shrinks to half size.
        const float rotation = 10.0f + static_cast<float>(systemRandom() % 16u);
        Garbage_Remove_Method(m_trolley, piece, eng::Vec2(260, 199),
                              "SC_Grass_With_Dirt_" + std::to_string(n + 1) + ".png", eng::Vec2(90, 220), -150.0f, 0.5f,
                              rotation, kHintDirtyHay);
        if (Stable_Count == stableStepOf(StableObject::DirtyHay).endCount) {
            changeStep(Stable_Count);
        }
    } else if (piece->isVisible()) {
        Tool_End();
    }
}

void Stable_Clean_View::dropBundle() {
    if (stableBoxesOverlap(boxOf(m_bundle), hayDropZone(boxOf(m_trolley)))) {
        playOnce("Shovel.mp3");
        // Taken out without cleanup, as the node lives on under a new parent. It moves with the
        // trolley from here on, and its scale and position are set anew because both are now
        // relative to the trolley.
        m_bundle->removeFromParentAndCleanup(false);
        m_trolley->addChild(m_bundle, 0);
        m_bundle->setScale(kBundleInTrolleyScale);
        m_bundle->setPosition(kBundleInTrolley);
        m_bundle->setTag(kBundleInTrolleyTag);
        Particle_Use(this, kToolBurst, kBurstDelay, kBundleBurst, 2, kToolCompleteSound);
        appriciation();
        Stable_Tool_Held = false;
        Bundle_In_Use = 0;
        ++Stable_Count;
        if (Stable_Count == stableStepOf(StableObject::HayBundle).endCount) {
            changeStep(Stable_Count);
        }
    }
    // Tested after both outcomes: the tag tells a bundle just loaded from one let go outside the
    // trolley, which still has to go home.
    if (m_bundle->getTag() != kBundleInTrolleyTag) {
        Tool_End();
    }
}

// The piece is only hidden, and a copy of its picture falls into the container in its place.
// Hidden pieces stay in their arrays, where being invisible is the mark of being done that pickUp
// and Hint_Function read.
void Stable_Clean_View::Garbage_Remove_Method(eng::Node* container, eng::Sprite* piece, eng::Vec2 burstPoint,
                                              const std::string& picture, eng::Vec2 copyPoint, float drop,
                                              float endScale, float endRotation, int hint) {
    piece->setVisible(false);
    playOnce(kToolExitSoundFile);
    eng::Sprite* copy = addSprite(container, picture, copyPoint, -1);
    // The copy turns twice while it falls for 0.2 s, which is also the burst's delay, so the burst
    // comes as it lands. The resting angle is set last, because the turns would change it.
    copy->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::Repeat::create(eng::RotateBy::create(0.1f, 360), 2),
                           eng::MoveBy::create(0.2f, eng::Vec2(0, drop)), eng::ScaleTo::create(0.2f, endScale)),
        eng::CallFunc::create([copy, endRotation] { copy->setRotation(endRotation); })));
    // Dips by 15 and comes back, done after 0.1 + 0.09 + 0.09 = 0.28 s. Until then the container
    // isn't idle and pickUp lifts no further piece of its kind, so two dips can't overlap.
    container->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                               eng::MoveBy::create(0.09f, eng::Vec2(0, -15)),
                                               eng::MoveBy::create(0.09f, eng::Vec2(0, 15))));
    Particle_Use(this, kToolBurst, kBurstDelay, shifted(burstPoint), 2, kToolCompleteSound);
    appriciation();
    Stable_Tool_Held = false;
    // Comes after the piece is hidden, so the hand starts from the next one still visible.
    Hint_Function(hint);
    Held_Garbage = 0;
    Held_Hay = 0;
    ++Stable_Count;
}

// --- putting back ---------------------------------------------------------------------------------------------

void Stable_Clean_View::Tool_End() {
    Stable_Tool_Held = false;
    m_hint->HideArrow();
    // Frees the lock that strokes and the sweep keep on the background, so the next use has its
    // sound from the first stroke.
    m_background->stopAllActions();
    m_sprayMist->stopAllActions();
    for (eng::ParticleSystemQuad* particles :
         {m_shovelHay, m_sprayMist, m_webDust, m_cleanerDust, m_brushFoam, m_broomDust}) {
        particles->stopSystem();
    }
    eng::AudioEngine::getInstance().stopEffect(Shovel_Sound_Id);

    // Held_Garbage is cleared only on landing, so during the 0.2 s flight pickUp lifts no other
    // piece. The callback keeps its own copy of the number to find the picture for the floor.
    if (Held_Garbage != 0) {
        const int k = Held_Garbage;
        eng::Sprite* piece = m_garbage[static_cast<size_t>(k - 1)];
        piece->runAction(
            eng::Sequence::create(eng::MoveTo::create(kReturnSeconds, Garbage_Home[static_cast<size_t>(k - 1)]),
                                  eng::CallFunc::create([this, piece, k] {
                                      piece->setTexture(Garbage_WS[static_cast<size_t>(k - 1)]);
                                      reorderChild(piece, kPutBackZ);
                                      Held_Garbage = 0;
                                      Hint_Function(kHintGarbage);
                                  })));
    }
    if (Held_Hay != 0) {
        const int k = Held_Hay;
        eng::Sprite* piece = m_dirtyHay[static_cast<size_t>(k - 1)];
        piece->runAction(
            eng::Sequence::create(eng::MoveTo::create(kReturnSeconds, Hay_Home[static_cast<size_t>(k - 1)]),
                                  eng::CallFunc::create([this, piece] {
                                      reorderChild(piece, kPutBackZ);
                                      Held_Hay = 0;
                                      Hint_Function(kHintDirtyHay);
                                  })));
    }
    const auto putBack = [this](int& inUse, eng::Node* tool, int entry, int hint) {
        if (inUse == 1) {
            Common_Method_For_End(tool, Stable_Tool_Rest[static_cast<size_t>(entry - 1)], hint);
            inUse = 0;
        }
    };
    putBack(Spray_In_Use, m_spray, 1, kHintSpray);
    putBack(Web_Duster_In_Use, m_webDuster, 2, kHintWebDuster);
    putBack(Dust_Cleaner_In_Use, m_dustCleaner, 3, kHintDustCleaner);
    putBack(Brush_In_Use, m_brush, 4, kHintBrush);
    putBack(Broom_In_Use, m_broom, 5, kHintBroom);
    // A loaded fork stays where the finger left it, so the sweep goes on from there at the next
    // touch. Sent to its rest, it would lose its place on the floor.
    if (m_forkShovel->getOpacity() == kUntouched) {
        putBack(Fork_In_Use, m_forkShovel, 6, kHintForkShovel);
    }
    if (Bundle_In_Use == 1) {
        // Common_Method_For_End takes i5Width off, but Bundle_Home is already a scene position, so
        // the width is added first. With a width of 40, x 300 goes in as 340 and comes out as 300.
        Common_Method_For_End(m_bundle, eng::Vec2(Bundle_Home.x + i5Width, Bundle_Home.y), kHintHayBundle);
        Bundle_In_Use = 0;
    }
    putBack(Net_In_Use, m_net, 7, kHintNet);
}

// Stopping a wiggle can leave the tool at an angle, so it is straightened as well. The hint waits
// for the end of the 0.2 s glide, and until then the tool isn't idle and can't be caught on its
// way.
void Stable_Clean_View::Common_Method_For_End(eng::Node* node, eng::Vec2 point, int hint) {
    node->stopAllActions();
    node->setRotation(0);
    reorderChild(node, kPutBackZ);
    node->runAction(eng::Sequence::create(eng::MoveTo::create(kReturnSeconds, shifted(point)),
                                          eng::CallFunc::create([this, hint] { Hint_Function(hint); })));
}
