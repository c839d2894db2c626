/*
 * Builds the backdrop, twenty sets of card sprites and two praise bursts once, then deals board
 * after board onto the same sprites. Each board runs through play_agian, card_entry, card_open and
 * card_close, and only then do taps reach m_deck. The deck decides what a tap means and the
 * sprites follow it: match or mismatch plays the result, and the last pair leads to boardFinished.
 * Story play goes on to the next deal by a timer, while mini-game play also runs the panel's
 * countdown, which update polls and Minigame_Check settles.
 */
#include "game/puzzles/Memory_Match.h"

#include <ctime>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticlePositionType.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/platform/Calendar.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/CountdownRound.h"
#include "game/puzzles/MemoryShuffle.h"

namespace {

// Sprites "at window scale" have the window's per-axis design factors, 1 under the stretch design.
constexpr float kWindowScale = 1.0f;
constexpr int kPanelZ = 50;
// A card is three sprites stacked as plate, picture and cover. They share index c in their arrays,
// and the backdrop sprites lie under them at 0.
constexpr int kPlateZ = 1;
constexpr int kPictureZ = 2;
constexpr int kCoverZ = 3;
constexpr int kPraiseZ = 50;

// Mini-game countdown: it slides in this long after each board's timer starts, and ticks first a little later.
constexpr float kCountdownSlideDelay = 3.0f;
constexpr float kCountdownFirstTick = 5.0f;
constexpr float kCountdownSlideOutDelay = 0.9f;
constexpr int kSlideIn = 1;
constexpr int kSlideOut = 0;
// After a finished board: the falling stars 1 s later, the next step 3 s later, and the next mini-game board 1 s
// after its check.
constexpr float kStarsDelay = 1.0f;
// In mini-game play the check comes 3 s after the last pair and the next deal 1 s after that, 4 s
// in all; story play deals again after 3 s.
constexpr float kAfterBoardSeconds = 3.0f;
constexpr float kAfterCheckSeconds = 1.0f;
constexpr float kFailedPopupDelay = 1.0f;
const eng::Vec2 kScreenCentre(512, 384);

// A found pair: both pictures wait, pop to 1.05 and back, stay shown a while and then dim.
constexpr float kMatchWait = 0.5f;
constexpr float kMatchPopSeconds = 0.2f;
constexpr float kMatchPopScale = 1.05f;
constexpr float kMatchShowSeconds = 0.7f;
constexpr uint8_t kMatchedSecondOpacity = 150;
constexpr uint8_t kMatchedFirstOpacity = 160;
// A wrong pair: the faces shake 1 s after the second tap, then fold; the covers come back at Mismatch_Wait + 0.1.
constexpr float kShakeWait = 1.0f;
constexpr float kShakeStepSeconds = 0.1f;
constexpr std::array<float, 5> kShakeSteps = {5, -10, 8, -8, 4};
constexpr float kCoversBackAfterWait = 0.1f;

const eng::Vec2 kPraiseRest(265, 420);
constexpr const char* kPraiseBurst = "Tool_Complit.plist";
constexpr const char* kMismatchSound = "card_mis_match.mp3";

// Keys of the scene's one-shot timers.
constexpr const char* kOpenKey = "card_open";
constexpr const char* kCloseKey = "card_close";
constexpr const char* kNextBoardKey = "play_agian";
constexpr const char* kCheckKey = "Minigame_Check";
constexpr const char* kTimerKey = "For_MiniGame_Timer";
constexpr const char* kCompleteKey = "Level_Complete";
constexpr const char* kFailedKey = "Level_Failed";

std::string miniGameKey() {
    return miniGameOpenKey(kMemoryMiniGameNumber);
}

// A key that was never stored reads as false, which means story play.
bool miniGameOpen() {
    return eng::Settings::getInstance().getBool(miniGameKey(), false);
}

std::string numbered(const char* prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The decoration's random values come from the system random source.
int systemUniform(int low, int high) {
    static eng::SystemRandom source;
    // Both ends are included: 15 and 20 give a remainder of 0 to 5 and so 15 to 20. high must not
    // be below low, or the divisor can become 0.
    return low + static_cast<int>(source() % static_cast<unsigned>(high - low + 1));
}

// Unlike the whole-number version, this range leaves out high itself. The argument types pick the
// overload, so a range written without the f suffix as 15, 20 gives whole numbers.
float systemUniform(float low, float high) {
    static eng::SystemRandom source;
    std::uniform_real_distribution<float> draw(low, high);
    return draw(source);
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, int z, const std::string& name) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setName(name);
    parent->addChild(sprite, z);
    return sprite;
}

eng::Vec2 toVec2(MemoryPoint point) {
    return eng::Vec2(point.x, point.y);
}

// Only x goes to 0, so the sprite seems to turn edge on. A flip is one side folding and the other
// unfolding Flip_Time later, 0.4 s in all.
eng::FiniteTimeAction* fold(float seconds) {
    return eng::ScaleTo::create(seconds, 0.0f, kWindowScale);
}

eng::FiniteTimeAction* unfold(float seconds) {
    return eng::ScaleTo::create(seconds, kWindowScale, kWindowScale);
}

}  // namespace

eng::Scene* Memory_Match::createScene() {
    return Screen_Template::createScene<Memory_Match>();
}

Memory_Match::Memory_Match() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

std::string Memory_Match::coverName(int card) {
    return numbered("MM_Cover_", card);
}

std::string Memory_Match::plateName(int card) {
    return numbered("MM_Plate_", card);
}

std::string Memory_Match::pictureName(int card) {
    return numbered("MM_Picture_", card);
}

std::string Memory_Match::praiseName(int burst) {
    return numbered("MM_Praise_", burst);
}

std::string Memory_Match::ponyName(int pony) {
    return numbered("MM_Pony_", pony);
}

std::string Memory_Match::cloudName(int cloud) {
    return numbered("MM_Cloud_", cloud);
}

// The store is read at every call, so the answer can change while the scene runs: with
// Yes_Open_MiniGame set, the key written after the sixth story board turns it true. Code that must
// stay with one mode has to keep the result, as boardFinished does.
bool Memory_Match::isMiniGamePlay() const {
    return memoryMiniGamePlay(Yes_Open_MiniGame, miniGameOpen());
}

// --- build ----------------------------------------------------------------------------------------------------

void Memory_Match::buildContent() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("memory_match_board.plist");
    // The table is filled whatever the mode: play_agian reads it whenever the store says mini-game play.
    Pair_Sequence = kMemoryPairSequence;
    // Story play keeps these ten pairs for the whole scene. In mini-game play the value is
    // replaced at once, since play_agian moves Pair_Step and looks the count up again.
    Pair_Count = isMiniGamePlay() ? Pair_Sequence.front() : kMemoryStoryPairs;
    Mismatch_Wait = kMemoryMismatchWait;
    Flip_Time = kMemoryFlipTime;

    how_open = 3;
    m_panel = setting_panel::create();
    setSceneGlobal(setting_Memory_Match, m_panel);
    addChild(m_panel, kPanelZ);
    // For_MiniGame_Timer adds 20 before it uses the value, so the first mini-game board gets 40 s,
    // the second 60 s and the seventh and later ones 160 s. It also needs m_panel, which is why
    // the panel is created first.
    Board_Seconds = kMemoryFirstBoardSeconds;
    For_MiniGame_Timer();

    m_hint = Hand_Indication::create();
    setSceneGlobal(Hand_Memory_Match, m_hint);
    addChild(m_hint, kPanelZ);

    // Sky, background and dark plate are all added at z 0, so only the order of these calls says
    // which lies on top.
    buildSky();
    m_background = addSprite(this, "MM_bg_use.png", eng::Vec2(512, 384), 0, kBackgroundName);
    m_background->setScale(kWindowScale);
    buildPonies();
    m_darkPlate = addSprite(this, "MM_bg_black_part.png", eng::Vec2(512, 384), 0, kDarkPlateName);
    m_darkPlate->setScale(kWindowScale);
    buildCards();
    for (int burst = 1; burst <= 2; ++burst) {
        eng::ParticleSystemQuad* praise = eng::ParticleSystemQuad::create(kPraiseBurst);
        praise->setName(praiseName(burst));
        praise->setPosition(kPraiseRest);
        praise->setScale(kWindowScale);
        // The bursts are built at rest; appriciation moves them onto the found pair and restarts
        // them.
        praise->stopSystem();
        addChild(praise, kPraiseZ);
        m_praise[static_cast<size_t>(burst - 1)] = praise;
    }

    // The template's tail follows (squeeze, back key after 2 s, top-centre anchor, the y scale every frame, the
    // touch listener); none of it touches the board.
    Touch_Disable();
    // This comes last because the deal uses the dark plate, the background and all the card
    // sprites.
    play_agian();
}

void Memory_Match::buildSky() {
    eng::Sprite* sky = addSprite(this, "MM_Sky.png", eng::Vec2(512, 570), 0, "MM_Sky");
    sky->setScale(kWindowScale);

    addRainbowSweep(this, "MM_RainBow.png", {500, 480}, -110.0f, 5.0f, 0)->setName(kRainbowName);

    struct CloudPath {
        eng::Vec2 start;
        float seconds;
    };
    // The two clouds drift at different speeds: 1700 points in 25 s is 68 points a second, 1900
    // points in 50 s is 38.
    static constexpr std::array<CloudPath, 2> kClouds = {{{{-200, 700}, 25.0f}, {{-400, 700}, 50.0f}}};
    const eng::Vec2 end(1500, 700);
    for (int cloud = 1; cloud <= 2; ++cloud) {
        const CloudPath& path = kClouds[static_cast<size_t>(cloud - 1)];
        eng::Sprite* sprite = addSprite(this, "CV_CLOUD.png", path.start, 0, cloudName(cloud));
        sprite->setScale(systemUniform(0.7f, 1.0f), systemUniform(0.7f, 1.0f));
        // Place puts the cloud back at the start of each round. Without it the second round would
        // begin at the end point and the cloud would stand still there.
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Place::create(path.start), eng::MoveTo::create(path.seconds, end))));
    }
}

void Memory_Match::buildPonies() {
    float delay = 20.0f;
    for (int pony = 1; pony <= 4; ++pony) {
        const bool toTheRight = pony <= 2;
        eng::SkeletonAnimation* skeleton = Pony_Skeleton(pony);
        skeleton->setName(ponyName(pony));
        addChild(skeleton);
        skeleton->setAnimation(0, "Flay", true);
        eng::Vec2 start;
        eng::Vec2 end;
        float seconds = 0.0f;
        float wait = delay;
        if (toTheRight) {
            // The pony faces left: mirrored, it flies to the right.
            skeleton->setScale(-0.15f, 0.15f);
            // Heights and flight time are drawn once here, so a pony repeats the same flight for
            // as long as the scene lives.
            start = eng::Vec2(-200, static_cast<float>(systemUniform(500, 650)));
            end = eng::Vec2(1500, static_cast<float>(systemUniform(300, 768)));
            seconds = static_cast<float>(systemUniform(15, 20));
        } else {
            skeleton->setScale(0.1f);
            start = eng::Vec2(1500, static_cast<float>(systemUniform(350, 700)));
            end = eng::Vec2(-500, static_cast<float>(systemUniform(300, 768)));
            seconds = static_cast<float>(systemUniform(20, 30));
            // delay falls through 20, 10, 0 and -10 over the four ponies. Adding 20 gives ponies 3
            // and 4 waits of 20 s and 10 s, like ponies 1 and 2, and keeps the wait from going
            // negative. Each round waits this long both before and after the flight.
            wait = delay + 20.0f;
        }
        skeleton->setPosition(start);
        skeleton->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Place::create(start), eng::DelayTime::create(wait),
                                  eng::MoveTo::create(seconds, end), eng::DelayTime::create(wait))));
        Hide_Character_Slot(skeleton);
        // The wings are shown after the hide profile has been applied, so that the profile does
        // not have the last word on these two slots.
        showSlot(skeleton, slotName(kWing.format, 2));
        showSlot(skeleton, slotName(kWingR.format, 2));
        delay -= 10.0f;
    }
}

// All twenty sets are made here and wait at Park_Position; a smaller board leaves the rest parked.
// The picture file is only a start value, since the deal sets the texture of every card in play.
// Index 0 stays empty.
void Memory_Match::buildCards() {
    for (int card = 1; card <= kMemoryMaxCards; ++card) {
        const size_t c = static_cast<size_t>(card);
        m_plate[c] = addSprite(this, "MM_card_back.png", Park_Position, kPlateZ, plateName(card));
        m_cover[c] = addSprite(this, "MM_card_up.png", Park_Position, kCoverZ, coverName(card));
        m_cover[c]->setScale(kWindowScale);
        m_picture[c] = addSprite(this, "MM_Card_Object_1.png", Park_Position, kPictureZ, pictureName(card));
    }
}

void Memory_Match::Hide_Character_Slot(eng::SkeletonAnimation* skeleton) {
    ::Hide_Character_Slot(skeleton, Hide_Profile::Cake_Profile);
}

// --- boards ---------------------------------------------------------------------------------------------------

void Memory_Match::play_agian() {
    // A timed-out board is followed by a new deal after 1 s, while the steps of a wrong pair last
    // up to 1.8 s. Left running, they would fold and shift cards of the new board. Stopping them
    // can also drop a pending Touch_Enable, which card_close makes up for.
    stopCardSteps();
    // The last match switches touches on again before the next deal, so this flag is what keeps
    // taps off during entry and preview. card_close sets it once the board can be played.
    m_boardInPlay = false;
    if (isMiniGamePlay()) {
        Pair_Step = memoryNextPairStep(Pair_Step);
        Pair_Count = Pair_Sequence[static_cast<size_t>(Pair_Step - 1)];
    }
    const MemoryLayout& layout = memoryLayout(Pair_Count);
    m_darkPlate->setScale(layout.plateScale.x, layout.plateScale.y);
    const std::vector<MemoryPoint> slots = memoryGridPoints(layout);
    // Index 0 and the slots beyond this board stay parked, so no point of a larger earlier board
    // is left over.
    Grid_Point.fill(Park_Position);
    for (size_t k = 0; k < slots.size(); ++k) {
        Grid_Point[k + 1] = toVec2(slots[k]);
    }

    std::vector<int> cardSlots;
    std::vector<int> pictures;
    // The slot list must run over exactly the cards in play, because its entries index Grid_Point.
    // All 30 pictures are shuffled and the pairs take the first ones, so no picture appears on two
    // pairs of one board.
    generate_random(2 * Pair_Count, cardSlots);
    generate_random(kMemoryPictures, pictures);
    m_deck.reset(Pair_Count, cardSlots, pictures);

    for (int card = 1; card <= kMemoryMaxCards; ++card) {
        const size_t c = static_cast<size_t>(card);
        eng::Sprite* plate = m_plate[c];
        eng::Sprite* picture = m_picture[c];
        if (!m_deck.inPlay(card)) {
            plate->setPosition(Park_Position);
            picture->setPosition(Park_Position);
            m_cover[c]->setPosition(Park_Position);
            continue;
        }
        const eng::Vec2 at = slotPoint(card);
        plate->setPosition(at);
        picture->setPosition(at);
        // Covers of cards found on the last board are still folded to x 0.
        m_cover[c]->setScale(kWindowScale);
        plate->setScale(0.0f, kWindowScale);
        plate->setVisible(false);
        plate->setOpacity(255);
        picture->setScale(0.0f, kWindowScale);
        // A found pair leaves its pictures at opacity 150 and 160, so a reused sprite has to be
        // made opaque again.
        picture->setOpacity(255);
        picture->setTexture("MM_Card_Object_" + std::to_string(m_deck.pictureOf(card)) + ".png");
        picture->setTag(m_deck.pairOf(card));
    }

    card_entry();
    // Two pairs open at 4 x 0.2 + 0.3 = 1.1 s and close at 2.75 s; ten pairs open at 4.3 s and
    // close at 10.75 s.
    const float open = memoryPreviewOpenSeconds(Pair_Count);
    scheduleOnce([this](float) { card_open(); }, open, kOpenKey);
    scheduleOnce([this](float) { card_close(); }, memoryPreviewCloseSeconds(Pair_Count), kCloseKey);
}

void Memory_Match::stopCardSteps() {
    for (int card = 1; card <= kMemoryMaxCards; ++card) {
        const size_t c = static_cast<size_t>(card);
        m_plate[c]->stopAllActions();
        m_picture[c]->stopAllActions();
        m_cover[c]->stopAllActions();
    }
}

// Goes from card to slot to point: a card dealt to slot 3 lies at Grid_Point[3]. The deck and
// Grid_Point must belong to the same board, so play_agian fills both before it asks.
eng::Vec2 Memory_Match::slotPoint(int card) const {
    return Grid_Point[static_cast<size_t>(m_deck.slotOf(card))];
}

// The clock value is the seed, so two calls that read the same value with the same count give the
// same list.
void Memory_Match::generate_random(int count, std::vector<int>& list) {
    list = memoryShuffle(count, static_cast<unsigned>(eng::Calendar::now()));
}

void Memory_Match::card_entry() {
    const MemoryLayout& layout = memoryLayout(Pair_Count);
    // All covers start from one random corner of the grid, which is a slot of this layout and not
    // a corner of the screen.
    const eng::Vec2 corner = Grid_Point[static_cast<size_t>(memoryEntrySlot(eng::random(1, 4), layout))];
    for (int card = 1; card <= m_deck.cards(); ++card) {
        eng::Sprite* cover = m_cover[static_cast<size_t>(card)];
        cover->setPosition(corner);
        // Cover c flies to slot c, not to the shuffled slot of card c, so the grid fills in order.
        // Covers look alike, and card_open moves each to its own card's slot while it is folded
        // and cannot be seen. With two pairs they leave at 0.2, 0.4, 0.6 and 0.8 s.
        cover->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(card) * kMemoryEntryStep),
                                               eng::EaseBounceIn::create(eng::MoveTo::create(
                                                   kMemoryEntryMoveSeconds, Grid_Point[static_cast<size_t>(card)]))));
    }
    // The wait does nothing to the background; onTouchesBegan takes a running action on it as the
    // sign that covers are still on their way.
    m_background->runAction(eng::DelayTime::create(memoryEntrySeconds(Pair_Count)));
}

void Memory_Match::card_open() {
    for (int card = 1; card <= m_deck.cards(); ++card) {
        const size_t c = static_cast<size_t>(card);
        // The deal left the plate hidden and folded to x 0, so it shows nothing until its unfold
        // begins.
        m_plate[c]->setVisible(true);
        // From here on cover c lies on card c's own slot.
        m_cover[c]->runAction(eng::Sequence::create(fold(Flip_Time), eng::Place::create(slotPoint(card))));
        m_plate[c]->runAction(eng::Sequence::create(eng::DelayTime::create(Flip_Time), unfold(Flip_Time)));
        m_picture[c]->runAction(eng::Sequence::create(eng::DelayTime::create(Flip_Time), unfold(Flip_Time)));
    }
}

void Memory_Match::card_close() {
    for (int card = 1; card <= m_deck.cards(); ++card) {
        const size_t c = static_cast<size_t>(card);
        m_cover[c]->runAction(unfold(Flip_Time));
        m_plate[c]->runAction(fold(Flip_Time));
        // This runs once for each card, 2n times per board, so whatever is added here is repeated
        // up to 20 times. The countdown is polled only from this moment, when the board becomes
        // playable.
        m_picture[c]->runAction(eng::Sequence::create(fold(Flip_Time), eng::CallFunc::create([this] {
                                                          delaySound();
                                                          Touch_Enable();
                                                          m_boardInPlay = true;
                                                          scheduleUpdate();
                                                      })));
    }
}

// --- turning cards --------------------------------------------------------------------------------------------

bool Memory_Match::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    // Until the preview has closed a turned card would be covered again by it and never be playable; a board whose
    // countdown has run out is over, even before the frame update has noticed.
    const bool timedOut = m_panel->MiniGame_Time == 0.0f && isMiniGamePlay();
    if (!m_boardInPlay || timedOut || m_background->getNumberOfRunningActions() > 0) {
        return true;
    }
    for (int card = 1; card <= m_deck.cards(); ++card) {
        const size_t c = static_cast<size_t>(card);
        // The cover is the touch target. Once folded it has no width, so turned and found cards
        // are no longer hit; during the 0.2 s of folding the deck's Ignored answer covers them.
        // Slots are 155 apart across and at least 145 down, so resting covers do not overlap.
        if (!m_cover[c]->getBoundingBox().containsPoint(Touch_Point)) {
            continue;
        }
        const MemoryTurn turn = m_deck.turn(card);
        if (turn == MemoryTurn::Ignored) {
            continue;
        }
        m_cover[c]->runAction(fold(Flip_Time));
        m_plate[c]->runAction(eng::Sequence::create(eng::DelayTime::create(Flip_Time), unfold(Flip_Time)));
        m_picture[c]->runAction(eng::Sequence::create(eng::DelayTime::create(Flip_Time), unfold(Flip_Time)));
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        if (turn == MemoryTurn::Match) {
            // Touches stay off until the second picture's sequence switches them on again, 1.6 s
            // later.
            Touch_Disable();
            match();
        } else if (turn == MemoryTurn::Mismatch) {
            mismatch();
        }
    }
    return true;
}

void Memory_Match::match() {
    eng::Sprite* second = m_picture[static_cast<size_t>(m_deck.Second_Card)];
    eng::Sprite* first = m_picture[static_cast<size_t>(m_deck.First_Card)];
    // From the tap, the pop runs from 0.5 to 0.9 s, the praise starts at 0.9 s and the picture
    // dims at 1.6 s. The first wait must outlast the 0.4 s flip, since both scale the same
    // picture. Only the second card carries the callbacks, so they run once per pair.
    second->runAction(eng::Sequence::create(
        eng::DelayTime::create(kMatchWait), eng::ScaleTo::create(kMatchPopSeconds, kMatchPopScale * kWindowScale),
        eng::ScaleTo::create(kMatchPopSeconds, kWindowScale), eng::CallFunc::create([this] { appriciation(); }),
        eng::DelayTime::create(kMatchShowSeconds), eng::FadeTo::create(0.0f, kMatchedSecondOpacity),
        eng::CallFunc::create([this] { Touch_Enable(); })));
    first->runAction(eng::Sequence::create(
        eng::DelayTime::create(kMatchWait), eng::ScaleTo::create(kMatchPopSeconds, kMatchPopScale * kWindowScale),
        eng::ScaleTo::create(kMatchPopSeconds, kWindowScale), eng::DelayTime::create(kMatchShowSeconds),
        eng::FadeTo::create(0.0f, kMatchedFirstOpacity)));
    // The board ends at the tap itself, while the pop still has to play; the 3 s before the next
    // step leave room for its 1.6 s.
    if (m_deck.finished()) {
        boardFinished();
    }
}

void Memory_Match::mismatch() {
    for (const int card : {m_deck.First_Card, m_deck.Second_Card}) {
        const size_t c = static_cast<size_t>(card);
        const bool isSecond = card == m_deck.Second_Card;
        for (eng::Sprite* face : {m_plate[c], m_picture[c]}) {
            // Plate and picture get the same steps so that they move as one face: still until 1.0
            // s, shaking until 1.5 s, folded at 1.7 s.
            std::vector<eng::FiniteTimeAction*> shake{eng::DelayTime::create(kShakeWait)};
            for (const float dx : kShakeSteps) {
                shake.push_back(eng::MoveBy::create(kShakeStepSeconds, eng::Vec2(dx, 0)));
            }
            shake.push_back(fold(Flip_Time));
            // One of the four faces is enough to report the end. Touches come back at 1.7 s, when
            // this fold is done.
            if (isSecond && face == m_picture[c]) {
                shake.push_back(eng::CallFunc::create([this] {
                    delaySound();
                    Touch_Enable();
                }));
            }
            face->runAction(eng::Sequence::create(shake));
        }
        m_cover[c]->runAction(eng::Sequence::create(
            eng::DelayTime::create(Mismatch_Wait + kCoversBackAfterWait),
            isSecond ? eng::CallFunc::create([this] { wrong_appriciation(); }) : nullptr, unfold(Flip_Time)));
    }
    Touch_Disable();
}

// This runs 0.9 s after the tap, yet the deck still names the found pair, because touches are off
// until 1.6 s. Switching them on earlier could put the bursts on other cards.
void Memory_Match::appriciation() {
    const std::array<int, 2> cards = {m_deck.First_Card, m_deck.Second_Card};
    for (size_t burst = 0; burst < m_praise.size(); ++burst) {
        m_praise[burst]->setPosition(m_picture[static_cast<size_t>(cards[burst])]->getPosition());
        m_praise[burst]->resetSystem();
    }
    // The class name is needed: a plain call would run this method again without end.
    Screen_Template::appriciation();
}

void Memory_Match::delaySound() {
    eng::AudioEngine::getInstance().playEffect(kMismatchSound);
}

void Memory_Match::boardFinished() {
    m_hint->Particle(kScreenCentre, kStarsDelay, true);
    const bool miniGame = isMiniGamePlay();
    // The board is done: its countdown must not run out (and take a life) while the next one is on its way.
    unscheduleUpdate();
    switch (memoryBoardEnd(miniGame, Board_Count)) {
        case MemoryBoardEnd::PayAndCheck:
            // Counted from the last pair this slide starts at 3 + 0.9 = 3.9 s, the same moment
            // Minigame_Check asks for when it runs at 3 s, and 0.1 s before the next deal.
            m_panel->MiniGame_Panal_Entry_Exit(kSlideOut, 0.0f, kAfterBoardSeconds + kCountdownSlideOutDelay, 0.0f);
            m_panel->coin_add(kMemoryCoinsPerBoard);
            scheduleOnce([this](float) { Minigame_Check(); }, kAfterBoardSeconds, kCheckKey);
            break;
        case MemoryBoardEnd::LevelComplete: {
            eng::Settings& store = eng::Settings::getInstance();
            // The mini-game is stored now and not with the popup 3 s later, so leaving the scene
            // in between does not lose it.
            store.setBool(miniGameKey(), true);
            store.flush();
            scheduleOnce([this](float) { m_panel->Set_btn_position(2); }, kAfterBoardSeconds, kCompleteKey);
            break;
        }
        case MemoryBoardEnd::NextBoard:
            scheduleOnce([this](float) { play_agian(); }, kAfterBoardSeconds, kNextBoardKey);
            // Raised only after memoryBoardEnd has read it, which expects the number of boards
            // finished before this one.
            ++Board_Count;
            break;
    }
}

// --- mini-game countdown --------------------------------------------------------------------------------------

void Memory_Match::For_MiniGame_Timer() {
    // Story play has no countdown, so the panel's time and the lives are left alone.
    if (!isMiniGamePlay()) {
        return;
    }
    Board_Seconds = memoryNextBoardSeconds(Board_Seconds);
    // The lives are noted before the countdown can take one, so that Minigame_Check can hold them
    // against those left at the end.
    m_livesAtBoardStart = total_life;
    // The time is set at once, although the panel slides in 3 s later, because update and
    // onTouchesBegan both read 0 as time up.
    m_panel->MiniGame_Time = static_cast<float>(Board_Seconds);
    m_panel->MiniGame_Panal_Entry_Exit(kSlideIn, static_cast<float>(Board_Seconds), kCountdownSlideDelay,
                                       kCountdownFirstTick);
}

void Memory_Match::Minigame_Check() {
    // Two paths lead here: the timer of boardFinished and update when time is up. In the second
    // case MiniGame_Time is 0 until the next countdown starts, and polling on would bring update
    // back here every frame.
    unscheduleUpdate();
    // Finished or timed out, this board is over: no card turns (and no board pays) until the next one is in play.
    m_boardInPlay = false;
    m_panel->MiniGame_Panal_Entry_Exit(kSlideOut, 0.0f, kCountdownSlideOutDelay, 0.0f);
    switch (roundEnd(m_livesAtBoardStart, total_life)) {
        case RoundEnd::NextRound:
            // The deal and its countdown have separate keys but the same 1 s delay, so the new
            // time belongs to the new board.
            scheduleOnce([this](float) { play_agian(); }, kAfterCheckSeconds, kNextBoardKey);
            unschedule(kTimerKey);
            scheduleOnce([this](float) { For_MiniGame_Timer(); }, kAfterCheckSeconds, kTimerKey);
            break;
        case RoundEnd::SceneFails:
            eng::log("Memory_Match: %d lives left, the play is over", total_life);
            scheduleOnce([this](float) { m_panel->Set_btn_position(3); }, kFailedPopupDelay, kFailedKey);
            break;
        // Nothing is scheduled: the board stays out of play and polling stays off, so this scene
        // takes no further step of its own.
        case RoundEnd::PanelFails:
            break;
    }
}

void Memory_Match::update(float) {
    // The time is compared with exactly 0, so the panel has to stop there; a value that stepped
    // past it would go unnoticed. The store is asked last and is therefore read only once the time
    // is up.
    if (Yes_Open_MiniGame && m_panel->MiniGame_Time == 0.0f && miniGameOpen()) {
        Minigame_Check();
    }
}
