/*
 * Builds the bath scene and turns touches into washing. A timer starts the entry, which ends with
 * the pony in the tub and a hint at the first tool. A touch picks the lit tool, and each move
 * drags it and runs the step rules, which call back into this class to read and change the pony's
 * spots. When a step ends, the next tool is lit, the held one glides home, and the page or the tub
 * may change. Some state lives on the nodes: a tool's opacity says whether it can be picked, and a
 * running action on the background is the bath lock.
 */
#include "game/care/Bath_View.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Layer.h"
#include "engine/fx/GridNode.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/Waves.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/setting_panel.h"
#include "game/care/BathSteps.h"

namespace {

// The settings fan as a row to the left of the gear, top right.
constexpr int kPanelLayout = 3;
constexpr int kLevelCompleteMode = 2;

// Scene layer z orders.
constexpr int kBackgroundZ = 0;
// Below the tub's 2, so the tub passes in front of the pony as it slides away.
constexpr int kPonyOnFloorZ = 1;
constexpr int kTubZ = 2;
constexpr int kPanelZ = 3;
constexpr int kCombZ = 3;
constexpr int kSplashZ = 4;
constexpr int kHintZ = 5;
constexpr int kBurstZ = 5;
constexpr int kSettingPanelZ = 6;
// Inside the tub: its back, the rising water, the tap water and the pony once in, the water's surface in front of
// the pony, and the tub's front picture (the tub node itself) in front of everything.
constexpr int kTubBackZ = -4;
constexpr int kRisingWaterZ = -3;
constexpr int kTapWaterZ = -2;
constexpr int kPonyInTubZ = -2;
constexpr int kWaterSurfaceZ = -1;
constexpr int kPonyWalkingZ = 3;
// Panel layer and plates.
constexpr int kPlateZ = 1;
// A tool is a child of its plate, so the whole plate has to rise for the held tool to be drawn
// over the other plates.
constexpr int kHeldPlateZ = 3;
constexpr int kToolZ = 2;
constexpr int kStaticSoapZ = 1;

constexpr float kPanelHiddenX = -500.0f;
constexpr float kPanelTravel = 500.0f;
constexpr float kPanelSlideSeconds = 1.0f;

constexpr float kPonyScale = 0.75f;
// The first three places are in the tub's space, because the pony is the tub's child until it
// leaves; kPonyOnFloor is in the scene layer's.
const eng::Vec2 kPonyStart{1500.0f, 6.0f};
const eng::Vec2 kPonyAtTub{1150.0f, 68.0f};
const eng::Vec2 kPonyInTub{270.0f, 154.0f};
const eng::Vec2 kPonyOnFloor{512.0f, 150.0f};
const eng::Color3B kShadowColour{159, 128, 191};

// The hint's glide from a plate to the pony.
const eng::Vec2 kHintTarget{466.0f, 473.0f};
constexpr int kHintRotation = -60;
constexpr float kHintScale = 0.7f;

// Where a spot sits from its bone.
const eng::Vec2 kSpotOffset{40.0f, -30.0f};

const eng::Rect kWaveGrid{-200.0f, -10.0f, 1250.0f, 768.0f};

eng::Vec2 toVec(const BathPoint& p) {
    return {p.x, p.y};
}

// Cuts the number part off a slot format, so "shampoo_%d" becomes "shampoo", the form Slot_Point
// expects. A format without "_%d" comes back whole, since rfind then gives npos.
std::string prefixOf(const Slot_Family& family) {
    std::string prefix(family.format);
    return prefix.substr(0, prefix.rfind("_%d"));
}

// A picture placed as the scene places full-screen art: scaled by the window over the design size.
eng::Sprite* stretchedSprite(const char* file, const eng::Vec2& position) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Width and height are scaled apart, so the picture fills its share of the window even when
    // the window's shape differs from the design's.
    sprite->setScale(window.width / eng::Director::kDesignSize.width,
                     window.height / eng::Director::kDesignSize.height);
    return sprite;
}

eng::GridNode* wavingGrid() {
    eng::GridNode* grid = eng::GridNode::create(kWaveGrid);
    grid->runAction(eng::RepeatForever::create(eng::Waves::create(10.0f, eng::Size(10, 1), 2, 10.0f, true, true)));
    return grid;
}

}  // namespace

eng::Scene* Bath_View::createScene() {
    return Screen_Template::createScene<Bath_View>();
}

Bath_View::Bath_View() : Screen_Template({}) {}

// ---- build ----

void Bath_View::buildContent() {
    how_open = kPanelLayout;
    m_settingPanel = setting_panel::create();
    // A child who presses back mid-level stays in the level.
    m_settingPanel->ignoreBackKey();
    addChild(m_settingPanel, kSettingPanelZ);
    setSceneGlobal(BV_setting, m_settingPanel);
    m_hand = Hand_Indication::create();
    addChild(m_hand, kHintZ);
    setSceneGlobal(BV_Hand, m_hand);

    m_background = stretchedSprite("BV_BG.png", {512.0f, 384.0f});
    addChild(m_background, kBackgroundZ);
    // The order matters from here on: the pony is added to the tub, and the soap, the shower parts
    // and the particles below are added to plates and tools that Panel_Create_Method makes.
    buildTub();
    buildPony();
    Panel_Create_Method();

    m_staticSoap = eng::Sprite::create("BV_Soap_Static_Tool.png");
    m_staticSoap->setPosition(Tool_Rest_Point);
    // Hung on the plate and not on the tool, and one z below it, so this soap stays behind on the
    // plate while the child drags the other one away.
    Tool_Plate[1]->addChild(m_staticSoap, kStaticSoapZ);
    for (size_t i = 0; i < m_showerExtraParts.size(); ++i) {
        eng::Sprite* part = eng::Sprite::create("BV_Shower_Extra_Part.png");
        part->setPosition(73.0f, 215.0f);
        part->setVisible(false);
        // The two parts go to the two showers, tools 2 and 5. They stay hidden until the shower is
        // picked and are hidden again when a tool is back on its plate.
        Tool_Sprite[i == 0 ? 2 : 5]->addChild(part, kToolZ);
        m_showerExtraParts[i] = part;
    }
    All_Tool_Particle_Create();

    Tool_Dot = eng::Sprite::create("dummy_dot.png");
    // The dot waits here whenever no tool is being dragged, so its box does not rest on the pony
    // between drags.
    Tool_Dot->setPosition(Park_Position);
    Tool_Dot->setScale(3.0f, 2.0f);
    Tool_Dot->setVisible(false);
    addChild(Tool_Dot, kBackgroundZ);
}

void Bath_View::buildTub() {
    m_tub = stretchedSprite("BV_Tub_Front.png", {570.0f, 254.0f});
    addChild(m_tub, kTubZ);

    m_risingGrid = wavingGrid();
    // The water is a child of the grid, which keeps the waves on the water and off the tub's
    // pictures.
    m_tub->addChild(m_risingGrid, kRisingWaterZ);
    m_risingWater = eng::Sprite::create("BV_Tub_Middle.png");
    // Anchored at its bottom edge, so that scaling makes the water rise from its base instead of
    // growing both ways.
    m_risingWater->setAnchorPoint({0.5f, 0.0f});
    m_risingWater->setPosition(343.0f, 229.0f);
    m_risingWater->setScale(0.8f, 0.4f);
    m_risingGrid->addChild(m_risingWater);

    m_tubBack = stretchedSprite("BV_Tub_Back.png", {319.0f, 237.0f});
    m_tub->addChild(m_tubBack, kTubBackZ);

    m_surfaceGrid = wavingGrid();
    m_tub->addChild(m_surfaceGrid, kWaterSurfaceZ);
    m_waterSurface = eng::Sprite::create("BV_Tub_Middle.png");
    m_waterSurface->setAnchorPoint({0.5f, 0.0f});
    m_waterSurface->setPosition(311.0f, 256.0f);
    m_waterSurface->setOpacity(150);
    // Zero height keeps the surface unseen until jumpIntoTub stretches it to 0.4.
    m_waterSurface->setScale(0.8f, 0.0f);
    m_surfaceGrid->addChild(m_waterSurface);
}

void Bath_View::buildPony() {
    m_pony = Pony_Skeleton(Character_Selection);
    m_pony->setPosition(kPonyStart);
    m_pony->setAnimation(0, "Walk_2", true);
    m_pony->setScale(kPonyScale);
    // As the tub's child the pony moves with the tub, which is why leaveTub has to take it out
    // before the tub slides.
    m_tub->addChild(m_pony, kPonyWalkingZ);

    m_shadow = Pony_Shadow();
    m_shadow->setPosition(0.0f, 15.0f);
    m_shadow->setAnimation(0, "Walk_2", true);
    m_shadow->setScale(kPonyScale);
    m_shadow->setVisible(false);
    m_shadow->setColor(kShadowColour);
    // The shadow follows the pony as its child and is drawn behind it. It plays the same
    // animations from the start but shows only once the pony stands on the floor.
    m_pony->addChild(m_shadow, -1);
}

void Bath_View::Panel_Create_Method() {
    // Must come first, because the tool sprites below are created from the names it fills in.
    Tool_Texture();
    m_panelLayer = eng::Layer::create();
    m_panelLayer->setPositionX(kPanelHiddenX);
    addChild(m_panelLayer, kPanelZ);

    m_board = eng::Sprite::create("BV_Panel.png");
    m_board->setPosition(104.0f, 416.0f);
    m_panelLayer->addChild(m_board);
    // Both arrows share one picture, flipped for this one. It keeps its full opacity, which is
    // right for page 0, where only going on is possible.
    m_nextArrow = eng::Sprite::create("BV_Prev_Button.png");
    m_nextArrow->setFlippedY(true);
    m_nextArrow->setPosition(75.0f, 128.0f);
    m_panelLayer->addChild(m_nextArrow);
    m_previousArrow = eng::Sprite::create("BV_Prev_Button.png");
    m_previousArrow->setPosition(75.0f, 703.0f);
    m_previousArrow->setOpacity(kBathDimmed);
    m_panelLayer->addChild(m_previousArrow);

    for (int tool = 1; tool <= kBathToolCount; ++tool) {
        eng::Sprite* plate = eng::Sprite::create("BV_Panel_Round.png");
        plate->setPosition(toVec(bathPlatePoint(tool)));
        // The plates stay at zero size while the panel slides in; Next_Prev_Function then pops up
        // those of the current page.
        plate->setScale(0.0f);
        m_panelLayer->addChild(plate, kPlateZ);
        Tool_Plate[static_cast<size_t>(tool)] = plate;

        eng::Sprite* sprite = eng::Sprite::create(m_thumbnailNames[static_cast<size_t>(tool)]);
        sprite->setPosition(Tool_Rest_Point);
        // Opacity is more than looks here: onTouchesBegan picks a tool only at exactly
        // kBathUsable. Dimming all and lighting tool 1 afterwards sets the start of the fixed
        // order.
        sprite->setOpacity(kBathDimmed);
        plate->addChild(sprite, kToolZ);
        Tool_Sprite[static_cast<size_t>(tool)] = sprite;
    }
    Tool_Sprite[1]->setOpacity(kBathUsable);

    Hide_Character_Slot();
    scheduleOnce([this](float) { Start_Effect(); }, kStartEffectDelay, "Start_Effect");
}

void Bath_View::Tool_Texture() {
    for (int tool = 1; tool <= kBathToolCount; ++tool) {
        m_thumbnailNames[static_cast<size_t>(tool)] = bathTool(tool).thumbnail;
        m_inHandNames[static_cast<size_t>(tool)] = bathTool(tool).inHand;
    }
}

eng::ParticleSystemQuad* Bath_View::stoppedParticles(eng::Node* parent, const char* plist, int z, eng::Vec2 position) {
    eng::ParticleSystemQuad* particles = eng::ParticleSystemQuad::create(plist);
    // Stopped at once, so nothing is emitted until resetSystem is called when the effect is
    // needed.
    particles->stopSystem();
    particles->setPosition(position);
    parent->addChild(particles, z);
    return particles;
}

void Bath_View::All_Tool_Particle_Create() {
    // Emitters hung on a tool sprite travel with it during the drag. The comb has none of its own:
    // its burst belongs to the scene layer, since it appears at fixed places.
    m_soap = stoppedParticles(Tool_Sprite[1], "BV_Soap_Particle.plist", -1, {80.0f, 65.0f});
    m_showerWater[0] = stoppedParticles(Tool_Sprite[2], "BV_Shower_Particle.plist", 1, {50.0f, 225.0f});
    m_towelDrops[0] = stoppedParticles(Tool_Sprite[3], "BV_Towel_Particle.plist", -1, {50.0f, 0.0f});
    m_shampoo = stoppedParticles(Tool_Sprite[4], "BV_Shampoo_Particle.plist", 1, {30.0f, 200.0f});
    m_showerWater[1] = stoppedParticles(Tool_Sprite[5], "BV_Shower_Particle.plist", 1, {50.0f, 225.0f});
    m_towelDrops[1] = stoppedParticles(Tool_Sprite[6], "BV_Towel_Particle.plist", -1, {50.0f, 0.0f});
    m_spray = stoppedParticles(Tool_Sprite[8], "BV_Spray_Particle.plist", 1, {62.0f, 178.0f});
    m_shine = stoppedParticles(Tool_Sprite[8], "BV_Shine_Particle.plist", 1, {0.0f, 178.0f});
    // The tap runs for the whole bath; its stream moves with the tub when the tub slides away.
    m_tapWater = eng::ParticleSystemQuad::create("BV_Bath_Tap_Particle.plist");
    m_tapWater->setPositionType(eng::ParticlePositionType::Grouped);
    m_tapWater->setPosition(567.0f, 451.0f);
    m_tub->addChild(m_tapWater, kTapWaterZ);
    m_splash = stoppedParticles(this, "BV_Bath_Tub_Particle.plist", kSplashZ, {561.0f, 269.0f});
    m_combParticles = stoppedParticles(this, "BV_Comb_Particle.plist", kCombZ, {});
}

// The leading :: in the body is needed: without it the name would mean this member, which takes no
// arguments, and the call would not compile.
void Bath_View::Hide_Character_Slot() {
    ::Hide_Character_Slot(m_pony, Hide_Profile::Bath_Profile);
}

void Bath_View::Animation_Play() {
    ::Animation_Play(this, m_pony, m_shadow);
}

// ---- entry ----

void Bath_View::Start_Effect() {
    // The panel, the water and the pony start together. The panel travels from -500 to -i5Width,
    // the same shift hintFromPlate takes off a plate's x, and its plates pop up only once it has
    // arrived.
    m_panelLayer->runAction(eng::Sequence::create(
        eng::CallFunc::create([] { eng::AudioEngine::getInstance().playEffect(kPanelEntrySoundFile); }),
        eng::EaseIn::create(eng::MoveBy::create(kPanelSlideSeconds, {kPanelTravel - i5Width, 0.0f}), 1.0f),
        eng::CallFunc::create([this] { Next_Prev_Function(); })));

    // The water waits 0.5 s and grows for 1.5 s, so it is still rising when the pony reaches the
    // tub after 1 s.
    m_risingWater->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([] {
                                                       eng::AudioEngine::getInstance().playEffect("Tube_Water.mp3");
                                                   }),
                                                   eng::ScaleTo::create(1.5f, 1.0f)));

    m_pony->runAction(
        eng::Sequence::create(eng::MoveTo::create(1.0f, kPonyAtTub), eng::CallFunc::create([this] { jumpIntoTub(); })));
}

void Bath_View::jumpIntoTub() {
    // The endless walk is cleared before the jump is set, on the pony and the shadow alike, so
    // that the two stay in step.
    m_pony->clearTracks();
    m_shadow->clearTracks();
    m_pony->setAnimation(0, "Jump", false);
    m_shadow->setAnimation(0, "Jump", false);
    Animation_Play();
    // Moves the pony from in front of the tub to behind its front picture and the water's surface,
    // so that it looks immersed.
    m_tub->reorderChild(m_pony, kPonyInTubZ);
    m_waterSurface->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, 0.8f, 0.4f),
        eng::CallFunc::create([] { eng::AudioEngine::getInstance().playEffect("Character_jUMP.mp3"); })));
    // Timed to the landing: the move below waits 0.2 s and lasts 0.6 s, so the pony is in place at
    // 0.8 s and the splash follows at 0.85 s. Change these numbers together. The first hint waits
    // for the splash too.
    scheduleOnce(
        [this](float) {
            m_splash->resetSystem();
            eng::AudioEngine::getInstance().playEffect("Water_Splash.mp3");
            hintFromPlate(1);
        },
        0.85f, "Splash");
    m_pony->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::MoveTo::create(0.6f, kPonyInTub)));
}

// ---- panel ----

void Bath_View::Next_Prev_Function() {
    eng::AudioEngine::getInstance().playEffect("Panel Exit.mp3");
    for (int tool = 1; tool <= kBathToolCount; ++tool) {
        eng::Sprite* plate = Tool_Plate[static_cast<size_t>(tool)];
        // Ends a pop-in still running from an earlier page turn; otherwise it would go on scaling
        // the plate after the reset and compete with a new pop-in.
        plate->stopAllActions();
        plate->setScale(0.0f);
        // Hidden as well as shrunk, because onTouchesBegan reads visibility to tell whether a tool
        // is on the current page.
        plate->setVisible(false);
    }
    for (int tool : bathToolsOnPage(Bath_Page)) {
        eng::Sprite* plate = Tool_Plate[static_cast<size_t>(tool)];
        plate->setVisible(true);
        // The place sets the delay, so the plates appear from the top down at 0.1, 0.2 and 0.3 s,
        // each overshooting nothing: it grows to 0.8 and then to full size.
        plate->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * static_cast<float>(bathTool(tool).place)),
                                               eng::ScaleTo::create(0.1f, 0.8f), eng::ScaleTo::create(0.1f, 1.0f)));
    }
    const BathArrowOpacity arrows = bathArrowOpacity(Bath_Page);
    m_nextArrow->setOpacity(arrows.next);
    m_previousArrow->setOpacity(arrows.previous);
}

// Turns the page if the touch lies on an arrow that is lit and at rest, and tells whether it did.
// The opacity test also keeps Bath_Page within 0..2, as the next arrow is dimmed on page 2 and the
// previous one on page 0.
bool Bath_View::tapArrow(eng::Sprite* arrow, const eng::Vec2& panelPoint, int pageStep) {
    if (!arrow->getBoundingBox().containsPoint(panelPoint) || arrow->getOpacity() != kBathUsable ||
        arrow->getNumberOfRunningActions() != 0) {
        return false;
    }
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    // While this 0.18 s bounce runs, the arrow takes no further tap.
    arrow->runAction(eng::Sequence::create(eng::ScaleTo::create(0.09f, 0.8f), eng::ScaleTo::create(0.09f, 1.0f)));
    Bath_Page += pageStep;
    Next_Prev_Function();
    return true;
}

void Bath_View::hintFromPlate(int tool) {
    const eng::Vec2 plate = toVec(bathPlatePoint(tool));
    // Any earlier hint is taken down first, so that the hand starts afresh from this tool's plate.
    m_hand->HideHand();
    m_hand->OneWayMove({plate.x - i5Width, plate.y}, kHintTarget, kHintRotation, 0.0f, kHintScale, -1);
}

// ---- touches ----

bool Bath_View::onTouchesBegan(eng::Touch* touch, eng::InputEvent*) {
    const eng::Vec2 panelPoint = m_panelLayer->convertToNodeSpace(touch->getLocation());
    // The second arrow is tried only if the first did not take the touch, so one touch turns at
    // most one page.
    if (!tapArrow(m_nextArrow, panelPoint, 1)) {
        tapArrow(m_previousArrow, panelPoint, -1);
    }
    // True while the last tool still glides home. Picking is held off until then, because the
    // glide ends by setting the thumbnail, which would replace the in-hand picture of a tool
    // picked again too soon.
    const bool homeBound = Tool_Sprite[static_cast<size_t>(Bath_Tool)]->getNumberOfRunningActions() != 0;
    for (int tool = 1; tool <= kBathToolCount && !homeBound && !Bath_Tool_Held; ++tool) {
        eng::Sprite* sprite = Tool_Sprite[static_cast<size_t>(tool)];
        // Visibility has to be tested because pages share their places: the plates of tools 1, 4
        // and 7 all stand at the same point.
        if (Object_Touch(this, sprite, Touch_Point) && Tool_Plate[static_cast<size_t>(tool)]->isVisible() &&
            sprite->getOpacity() == kBathUsable) {
            pickTool(tool);
            break;
        }
    }
    return true;
}

void Bath_View::pickTool(int tool) {
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    m_settingPanel->Hide_Panal();
    m_panelLayer->reorderChild(Tool_Plate[static_cast<size_t>(tool)], kHeldPlateZ);
    Tool_Sprite[static_cast<size_t>(tool)]->setTexture(m_inHandNames[static_cast<size_t>(tool)]);
    // Stops the old sound before startToolEffect stores a new id over it; a loop whose id is lost
    // could not be stopped here any more.
    stopSound(Tool_Sound_Id);
    Bath_Tool = tool;
    startToolEffect(tool);
    m_hand->HideHand();
    Bath_Tool_Held = true;
}

// Starts what runs for as long as the tool is held. The towels and the comb take the default
// branch, since their bursts and sounds come from the step rules through the host calls.
void Bath_View::startToolEffect(int tool) {
    switch (tool) {
        case 1:
            m_soap->resetSystem();
            Tool_Sound_Id = playLooping("rubbing_soap.mp3");
            break;
        case 2:
        case 5: {
            const size_t shower = tool == 2 ? 0 : 1;
            m_showerWater[shower]->resetSystem();
            m_showerExtraParts[shower]->setVisible(true);
            Tool_Sound_Id = playLooping("Shower.mp3");
            break;
        }
        case 4:
            m_shampoo->resetSystem();
            Tool_Sound_Id = playLooping("cleaningSpray.mp3");
            break;
        case 8: {
            Tool_Sound_Id = playLooping("cleaningSpray.mp3");
            eng::Sprite* spray = Tool_Sprite[8];
            // One cycle lasts 0.85 s: 0.45 s of rest, then 0.4 s of spraying with the pressed
            // picture. It repeats until Tool_End stops the sprite's actions.
            spray->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::DelayTime::create(0.45f), eng::CallFunc::create([this, spray] {
                                          m_spray->resetSystem();
                                          spray->setTexture("BV_Spray_Use_Anim.png");
                                      }),
                                      eng::DelayTime::create(0.4f), eng::CallFunc::create([this, spray] {
                                          m_spray->stopSystem();
                                          spray->setTexture("BV_Spray_Use.png");
                                      }))));
            break;
        }
        default:
            break;
    }
}

void Bath_View::onTouchesMoved(eng::Touch* touch, eng::InputEvent*) {
    eng::Sprite* plate = Tool_Plate[static_cast<size_t>(Bath_Tool)];
    m_fingerPoint = plate->convertToNodeSpace(touch->getLocation());
    if (!Bath_Tool_Held) {
        return;
    }
    // The finger is needed in two spaces: the tool is placed in its plate's, its parent, while the
    // dot is placed in this layer's, shifted by the tool's offset. For a shower the dot lies 25 to
    // the left of the finger and 40 above it.
    Tool_Sprite[static_cast<size_t>(Bath_Tool)]->setPosition(m_fingerPoint);
    Tool_Dot->setPosition(Touch_Point + toVec(bathTool(Bath_Tool).dotOffset));
    // A true result comes once per step: endStep lets go of the tool, so further moves of the same
    // touch return above without counting.
    if (dragBathStep(Bath_Tool, Bath_Count, *this)) {
        endStep();
    }
}

// Closes a finished step. Tool_Unlock and Tool_End both read Bath_Tool, which still names the
// finished tool here, as only pickTool changes it. The page turns last, bringing up the page of
// the tool just lit: page 1 for tool 4, page 2 for tool 7.
void Bath_View::endStep() {
    const int step = Bath_Tool;
    stopSound(Tool_Sound_Id);
    finishBathStep(step, *this);
    Tool_Unlock();
    Tool_End();
    switch (bathStepFollowUp(step)) {
        case BathStepFollowUp::ShowPage1:
            Bath_Page = 1;
            Next_Prev_Function();
            break;
        case BathStepFollowUp::LeaveTubShowPage2:
            Tub_Effect();
            Bath_Page = 2;
            Next_Prev_Function();
            break;
        case BathStepFollowUp::None:
            break;
    }
}

void Bath_View::onTouchesEnded(eng::Touch* touch, eng::InputEvent*) {
    m_fingerPoint = Tool_Plate[static_cast<size_t>(Bath_Tool)]->convertToNodeSpace(touch->getLocation());
    stopSound(Tool_Sound_Id);
    // Letting go in mid-step sends the tool home and points at it again, while the count and the
    // spots stay as they are. If the step ended during this touch, the tool is no longer held, so
    // the hint for the next tool is left alone.
    if (Bath_Tool_Held) {
        Tool_End();
        hintFromPlate(Bath_Tool);
    }
}

void Bath_View::onKeyReleased(eng::KeyCode, eng::InputEvent*) {}

// ---- steps ----

void Bath_View::Tool_Unlock() {
    appriciation();
    Tool_Sprite[static_cast<size_t>(Bath_Tool)]->setOpacity(kBathDimmed);
    // The next tool is lit only while there is one. After tool 8 the index would run past the
    // array, and the bath closes instead.
    if (Bath_Tool < kBathToolCount) {
        Tool_Sprite[static_cast<size_t>(Bath_Tool + 1)]->setOpacity(kBathUsable);
        hintFromPlate(Bath_Tool + 1);
    } else {
        Particle_Use(this, "PhaseCompleteParticle.plist", 0.3f, {512.0f, 384.0f}, kBurstZ, kCompletionSound);
        m_settingPanel->Set_btn_position(kLevelCompleteMode);
        m_panelLayer->runAction(eng::Sequence::create(
            eng::CallFunc::create([] { eng::AudioEngine::getInstance().playEffect(kPanelEntrySoundFile); }),
            eng::EaseIn::create(eng::MoveBy::create(kPanelSlideSeconds, {-kPanelTravel, 0.0f}), 1.0f)));
    }
    // Runs for every step, so the last one shows this burst as well as the bigger one above.
    Particle_Use(this, "Tool_Complete_Particle.plist", 0.1f, {512.0f, 450.0f}, kBurstZ, kToolCompleteSound);
}

// Serves both a finished step and a finger lifted too early, so it changes neither the count nor
// any tool's opacity.
void Bath_View::Tool_End() {
    m_settingPanel->Show_Panal();
    stopSound(Tool_Sound_Id);
    stopSound(Shampoo_Sound_Id);
    Tool_Dot->setPosition(Park_Position);
    eng::Sprite* sprite = Tool_Sprite[static_cast<size_t>(Bath_Tool)];
    // Ends the spray's endless cycle, which would otherwise go on emitting and swapping pictures.
    // It has to come before the glide home is started on the same sprite.
    sprite->stopAllActions();
    // Frees the bath lock early: a shampoo lock of 1.75 s, say, does not hold up the next tool.
    m_background->stopAllActions();
    m_panelLayer->reorderChild(Tool_Plate[static_cast<size_t>(Bath_Tool)], kPlateZ);
    stopToolParticles();
    eng::AudioEngine::getInstance().playEffect(kToolExitSoundFile);
    const std::string thumbnail = m_thumbnailNames[static_cast<size_t>(Bath_Tool)];
    // The sprite and its picture name are captured by value, because the callback runs 0.15 s
    // later, after this function has returned.
    sprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.15f, Tool_Rest_Point),
                                            eng::CallFunc::create([this, sprite, thumbnail] {
                                                for (eng::Sprite* part : m_showerExtraParts) {
                                                    part->setVisible(false);
                                                }
                                                sprite->setTexture(thumbnail);
                                            })));
    // Cleared at once although the glide is still running; onTouchesBegan checks for the glide
    // separately.
    Bath_Tool_Held = false;
}

void Bath_View::stopToolParticles() {
    // Stops the emitters of all tools without asking which was held. The tap is left out, as it
    // runs on.
    for (eng::ParticleSystemQuad* particles :
         {m_towelDrops[0], m_towelDrops[1], m_soap, m_showerWater[0], m_showerWater[1], m_shampoo, m_spray, m_shine}) {
        particles->stopSystem();
    }
}

void Bath_View::Tub_Effect() {
    m_pony->clearTracks();
    m_shadow->clearTracks();
    m_pony->setAnimation(0, "Jump", false);
    m_shadow->setAnimation(0, "Jump", false);
    // The pony has 0.5 s for its jump. leaveTub must run before the move, or the pony would be
    // carried off with the tub.
    m_tub->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { leaveTub(); }),
                                           eng::MoveBy::create(0.2f, {1000.0f, 0.0f})));
}

void Bath_View::leaveTub() {
    // Removing without cleanup keeps the pony's state; the removed node lives to the end of the frame, so adding it
    // again needs no reference of our own.
    m_pony->removeFromParentAndCleanup(false);
    // Set anew because the parent changes: the old position was in the tub's space, this one is in
    // the layer's.
    m_pony->setPosition(kPonyOnFloor);
    addChild(m_pony, kPonyOnFloorZ);
    m_shadow->setVisible(true);
    Animation_Play();
    eng::AudioEngine::getInstance().playEffect("Character_jUMP.mp3");
    // A hop on the spot: no distance, 100 high, once.
    m_pony->runAction(eng::JumpBy::create(0.5f, eng::Vec2::ZERO, 100.0f, 1));
}

// Joins the prefix and the number into the slot's name, so "shampoo" and 3 look up "shampoo_3".
eng::Vec2 Bath_View::Slot_Point(int index, const std::string& prefix) {
    eng::Slot* slot = m_pony->findSlot(prefix + "_" + std::to_string(index));
    if (slot == nullptr) {
        return Park_Position;
    }
    // The offset is added before the conversion, so it scales with the pony: at 0.75, (40, -30)
    // becomes (30, -22.5) in its parent's space.
    m_spotPoint = m_pony->convertToWorldSpace(slot->getBone().getWorldPosition() + kSpotOffset);
    return m_spotPoint;
}

// ---- sounds ----

unsigned int Bath_View::playOnce(const char* file) {
    return static_cast<unsigned int>(eng::AudioEngine::getInstance().playEffect(file));
}

unsigned int Bath_View::playLooping(const char* file) {
    return static_cast<unsigned int>(eng::AudioEngine::getInstance().playEffect(file, true));
}

void Bath_View::stopSound(unsigned int id) {
    // Ids are not cleared after a stop, so the same one can arrive twice, as when endStep and then
    // Tool_End stop the tool's sound.
    eng::AudioEngine::getInstance().stopEffect(static_cast<int>(id));
}

// ---- the steps' host ----

bool Bath_View::isSpotShown(const Slot_Family& family, int index) const {
    const eng::Slot* slot = m_pony->findSlot(slotName(family.format, index));
    // The exact comparison works because setSpotShown asks for exactly 1 or 0. This is not the
    // opposite of isSpotHidden: a missing or half-faded spot is neither, so one must not be
    // replaced by negating the other.
    return slot != nullptr && slot->getAlpha() == 1.0f;
}

bool Bath_View::isSpotHidden(const Slot_Family& family, int index) const {
    const eng::Slot* slot = m_pony->findSlot(slotName(family.format, index));
    return slot != nullptr && slot->getAlpha() == 0.0f;
}

bool Bath_View::isSpotUnderDot(const Slot_Family& family, int index) {
    // A missing spot has to be turned away here, since Slot_Point would place it at Park_Position,
    // a point that also serves as the dot's resting place.
    if (m_pony->findSlot(slotName(family.format, index)) == nullptr) {
        return false;
    }
    // The spot's place is in world space and the dot's box in this layer's, which the wide-screen squeeze sets
    // apart: compare them in the layer's space, where the child sees the tool.
    const eng::Vec2 spot = convertToNodeSpace(Slot_Point(index, prefixOf(family)));
    return Tool_Dot->getBoundingBox().containsPoint(spot);
}

void Bath_View::setSpotShown(const Slot_Family& family, int index, bool shown) {
    setSlotAlpha(m_pony, slotName(family.format, index), shown ? 1.0f : 0.0f);
}

bool Bath_View::isBathLockFree() const {
    // Any action on the background counts as the lock, so the background must not be animated for
    // another purpose.
    return m_background->getNumberOfRunningActions() == 0;
}

void Bath_View::takeBathLock(float seconds) {
    // The lock needs no release: it is free again when the delay runs out, or sooner if Tool_End
    // stops it.
    m_background->runAction(eng::DelayTime::create(seconds));
}

bool Bath_View::dotOverlaps(const BathBox& area) const {
    return Tool_Dot->getBoundingBox().intersectsRect(eng::Rect(area.x, area.y, area.width, area.height));
}

BathPoint Bath_View::ponyCentre() const {
    const eng::Rect box = m_pony->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

void Bath_View::playRubSound() {
    Tool_Sound_Id = playOnce("towelRUB.mp3");
}

void Bath_View::restartTowelBurst(int step) {
    // Step 3 uses the first towel's emitter and step 6 the second's, each hanging on its own tool.
    m_towelDrops[step == 3 ? 0 : 1]->resetSystem();
}

void Bath_View::playShampooVoice() {
    // Kept under its own id, because Tool_Sound_Id holds the shampoo's loop at that time and must
    // still be able to stop it.
    Shampoo_Sound_Id = playOnce("shampoo.mp3");
}

void Bath_View::combBurst(int spot) {
    // One emitter serves all the mane spots, so it is moved to the spot's place before it
    // restarts.
    m_combParticles->setPosition(toVec(bathCombPlace(spot)));
    m_combParticles->resetSystem();
    playOnce("brush_comb.mp3");
}

void Bath_View::restartShine() {
    m_shine->resetSystem();
}

void Bath_View::stopShine() {
    m_shine->stopSystem();
}
