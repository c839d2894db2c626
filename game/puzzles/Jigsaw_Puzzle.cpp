/*
 * Runs one jigsaw scene: the sprites are built once, and play_agian refills them for each picture.
 * A touch picks a thumbnail up, a move drags it, and the release either places its piece, which
 * moves the queue up and counts towards the finish, or sends the thumbnail back. A finished
 * picture stores progress and plans what follows with keyed timers, some of which the finish
 * control cancels when it is pressed. In mini-game play a timeout seen by update and the check
 * after a finished picture both end in endMiniGamePicture, which compares the lives with those at
 * the countdown's start.
 */
#include "game/puzzles/Jigsaw_Puzzle.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/fx/TransitionFade.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/CountdownRound.h"
#include "game/puzzles/JigsawProgress.h"
#include "game/puzzles/JigsawShuffle.h"
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"

namespace {

// The settings fan as a row to the left of the gear, top right.
constexpr int kPanelLayout = 3;
constexpr int kLevelCompleteMode = 2;
constexpr int kLevelFailedMode = 3;
// The countdown's slide-in and first tick, and its slide-out, after the call.
constexpr float kCountdownSlideInDelay = 1.0f;
constexpr float kCountdownFirstTick = 1.2f;
constexpr float kCountdownSlideOutDelay = 0.9f;
constexpr int kCountdownIn = 1;
constexpr int kCountdownOut = 0;

const eng::Vec2 kCentre{512.0f, 384.0f};
const eng::Vec2 kFramePoint{435.0f, 387.0f};
const eng::Vec2 kGuidePoint{432.0f, 391.0f};
const eng::Vec2 kSidePanelAway{1500.0f, 389.0f};
const eng::Vec2 kSidePanelGone{1500.0f, 380.0f};
constexpr float kSidePanelInX = 927.0f;
constexpr float kSidePanelInY = 389.0f;
const eng::Vec2 kFinishControlPoint{45.0f, 721.0f};

constexpr float kThumbnailStep = 0.1f;
constexpr float kPieceGrowSeconds = 0.2f;
constexpr float kPieceOvershoot = 1.1f;
constexpr float kFinishHideDelay = 0.1f;
constexpr float kGuidePulseSeconds = 0.2f;
constexpr float kGuidePulse = 1.01f;
constexpr int kGuidePulses = 2;
constexpr float kStarsDelay = 0.3f;
constexpr float kFinishJellyDelay = 1.0f;
constexpr float kPressSeconds = 0.3f;
constexpr float kPressScale = 0.9f;
constexpr float kHintScale = 0.5f;

// Tag of a thumbnail's move back to where it was picked up, so that the queue can stop it when it moves the
// thumbnail to another slot.
constexpr int kMoveBackTag = 7;

// Timer keys.
const char* const kPanelEntryKey = "panal_entry";
const char* const kChangeSceneKey = "ChangeScene";
const char* const kPlayAgainKey = "play_agian";
const char* const kTimerKey = "For_MiniGame_Timer";
const char* const kCheckKey = "Minigame_Check";
const char* const kLevelCompleteKey = "LevelComplete";
const char* const kLevelFailedKey = "LevelFailed";

// The window over the design size, per axis: the scale of every sprite placed at window scale.
eng::Vec2 windowScale() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    return {window.width / eng::Director::kDesignSize.width, window.height / eng::Director::kDesignSize.height};
}

// A scale action ends on an absolute scale, so the window scale is multiplied in here; ending on a
// bare 1.0 would undo setWindowScale in any window that is not the design size.
eng::ScaleTo* scaleToWindow(float seconds, float factor) {
    const eng::Vec2 scale = windowScale();
    return eng::ScaleTo::create(seconds, scale.x * factor, scale.y * factor);
}

void setWindowScale(eng::Node* node, float factor) {
    const eng::Vec2 scale = windowScale();
    node->setScale(scale.x * factor, scale.y * factor);
}

eng::Vec2 toVec(const JigsawPoint& point) {
    return {point.x, point.y};
}

JigsawPoint centreOf(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

// Ties a thumbnail to its board piece: play_agian gives both this name, and a drop counts only
// where the two names are equal.
std::string pieceName(int piece) {
    return "Jigsaw_" + std::to_string(piece);
}

std::string thumbnailFile(int picture, int piece) {
    return "JP_Thumb_" + std::to_string(picture) + "_" + std::to_string(piece) + ".png";
}

std::string pieceFile(int picture, int piece) {
    return "JP_Use_" + std::to_string(picture) + "_" + std::to_string(piece) + ".png";
}

std::string guideFile(int picture) {
    return "JP_Orignal_Image_" + std::to_string(picture) + ".png";
}

// which_jigsaw_open as a picture of the game; anything else is logged and picture 1 is played.
int playablePicture(int picture) {
    if (picture >= 1 && picture <= kJigsawPictureCount) {
        return picture;
    }
    eng::log("Jigsaw_Puzzle: which_jigsaw_open is %d, expected 1..%d; playing picture 1", picture, kJigsawPictureCount);
    return 1;
}

// Any running action makes a node busy, so a thumbnail that is still popping in or moving back
// cannot be picked up.
bool isIdle(const eng::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

eng::Settings& store() {
    return eng::Settings::getInstance();
}

}  // namespace

eng::Scene* Jigsaw_Puzzle::createScene() {
    return Screen_Template::createScene<Jigsaw_Puzzle>();
}

Jigsaw_Puzzle::Jigsaw_Puzzle() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

// ---- build ----

void Jigsaw_Puzzle::buildContent() {
    how_open = kPanelLayout;
    m_settingPanel = setting_panel::create();
    addChild(m_settingPanel, kPanelZ);
    setSceneGlobal(setting_Jigsaw_Puzzle, m_settingPanel);
    m_hand = Hand_Indication::create();
    addChild(m_hand, kHintZ);
    setSceneGlobal(Hand_Jigsaw_Hand, m_hand);

    addBoardSprite("JP_bg_use.png", kCentre);
    addBoardSprite("JP_bg_back_part.png", kFramePoint);
    // The guide shows the picture set up by play_agian.
    m_guide = eng::Sprite::create();
    m_guide->setPosition(kGuidePoint);
    setWindowScale(m_guide, 1.0f);
    m_guide->setOpacity(kFaint);
    addChild(m_guide, kBoardZ);
    m_outline = addBoardSprite("JP_Shape_Outline.png", kGuidePoint);
    addBoardSprite("JP_bg_front_part.png", kFramePoint);
    m_sidePanel = addBoardSprite("JP_Side_Panel.png", kSidePanelAway);

    for (int k = 1; k <= kJigsawPieceCount; ++k) {
        Target_Point[static_cast<size_t>(k)] = toVec(jigsawTargetPoint(k));
    }
    for (int q = 1; q <= kJigsawQueueSlots; ++q) {
        Queue_Point[static_cast<size_t>(q)] = toVec(jigsawQueuePoint(q, i5Width));
    }
    for (int k = 1; k <= kJigsawPieceCount; ++k) {
        eng::Sprite* thumbnail = eng::Sprite::create();
        addChild(thumbnail, kBoardZ);
        m_thumbnails[static_cast<size_t>(k)] = thumbnail;
        eng::Sprite* piece = eng::Sprite::create();
        addChild(piece, kBoardZ);
        m_pieces[static_cast<size_t>(k)] = piece;
    }

    // Dim while the child plays; it lights up on a finished picture and then leads back to the picture screen.
    m_finishControl = addBoardSprite("JP_Pictures_Btn.png", {kFinishControlPoint.x - i5Width, kFinishControlPoint.y});
    m_finishControl->setOpacity(kFaint);

    // The height follows the host's view from the first frame on.
    viewScale();

    // The countdown is set before play_agian starts update, because update takes a MiniGame_Time
    // of 0 for a timeout. In story play the call returns at once.
    Puzzle_Seconds = kJigsawFirstSeconds;
    For_MiniGame_Timer();
    if (isMiniGamePlay()) {
        generate_random(kJigsawPictureCount, 1);
        // Shuffled once per scene and then only read, so the ten pictures come up without a
        // repeat.
        Puzzle_Sequence = m_pictureList;
    }
    play_agian();
}

eng::Sprite* Jigsaw_Puzzle::addBoardSprite(const char* file, const eng::Vec2& position) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    setWindowScale(sprite, 1.0f);
    addChild(sprite, kBoardZ);
    return sprite;
}

bool Jigsaw_Puzzle::isMiniGamePlay() const {
    return isJigsawMiniGamePlay(Yes_Open_MiniGame, store().getBool(kJigsawMiniGameKey, false));
}

void Jigsaw_Puzzle::generate_random(int count, int list) {
    const std::vector<int> order = jigsawShuffle(count, static_cast<unsigned>(eng::Calendar::now()));
    // Moves the zero-based order to entries counted from 1: an order of 7, 3, ... gives target[1]
    // = 7 and target[2] = 3. Entry 0 stays 0, as does any entry beyond the order, and numbers that
    // do not fit the array are dropped.
    auto fill = [&order](auto& target) {
        target.fill(0);
        for (size_t i = 0; i < order.size() && i + 1 < target.size(); ++i) {
            target[i + 1] = order[i];
        }
    };
    if (list == 1) {
        fill(m_pictureList);
    } else {
        fill(m_pieceList);
    }
}

// ---- one picture ----

void Jigsaw_Puzzle::play_agian() {
    // The sprites may still carry the state of the picture before, so tags, opacity, z order,
    // scale and actions are all put back here. A new property changed during play needs its reset
    // in this method too.
    Placed_Count = 0;
    Dragging = false;
    m_pictureOpen = true;
    if (isMiniGamePlay()) {
        // The first picture takes the count from 0 to 1 and the tenth from 9 to 10; there it
        // stays, so the index below never leaves the sequence.
        if (Picture_Count <= kJigsawPictureCount - 1) {
            ++Picture_Count;
        }
        which_jigsaw_open = Puzzle_Sequence[static_cast<size_t>(Picture_Count)];
    }
    const int previousPicture = m_picture;
    m_picture = playablePicture(which_jigsaw_open);

    generate_random(kJigsawPieceCount, 2);
    Piece_Order = m_pieceList;

    m_guide->setOpacity(kFaint);
    m_outline->setVisible(true);

    for (int t = 1; t <= kJigsawPieceCount; ++t) {
        eng::Sprite* thumbnail = m_thumbnails[static_cast<size_t>(t)];
        // Thumbnail t shows a shuffled piece, while board piece k is always piece k. With
        // Piece_Order[1] = 9, thumbnail 1 gets the image and name of piece 9 and fits only
        // m_pieces[9].
        const int piece = Piece_Order[static_cast<size_t>(t)];
        thumbnail->stopAllActions();
        thumbnail->setTexture(thumbnailFile(m_picture, piece));
        thumbnail->setVisible(false);
        // The tag is the thumbnail's current place in the queue; it starts at t and changes with
        // each placement, while the index t stays.
        thumbnail->setTag(t);
        thumbnail->setName(pieceName(piece));
        thumbnail->setPosition(Park_Position);
        thumbnail->setOpacity(kFull);
        // Takes back the raised z order that pickUp gave to dragged thumbnails.
        reorderChild(thumbnail, kThumbnailZ);
        setWindowScale(thumbnail, 1.0f);
        // The first four grow from nothing in their slots, starting after 1.3, 1.4, 1.5 and 1.6 s.
        // The others wait hidden and parked, already at full scale, so that change_position only
        // has to move and show them.
        if (t <= kJigsawQueueSlots) {
            thumbnail->setScale(0.0f);
            thumbnail->setPosition(Queue_Point[static_cast<size_t>(t)]);
            thumbnail->runAction(eng::Sequence::create(
                eng::DelayTime::create(kFirstThumbnailDelay + static_cast<float>(t) * kThumbnailStep),
                eng::Show::create(), scaleToWindow(kThumbnailPopSeconds, 1.0f)));
        }
    }
    for (int k = 1; k <= kJigsawPieceCount; ++k) {
        eng::Sprite* piece = m_pieces[static_cast<size_t>(k)];
        piece->stopAllActions();
        piece->setTexture(pieceFile(m_picture, k));
        piece->setPosition(Target_Point[static_cast<size_t>(k)]);
        setWindowScale(piece, 1.0f);
        piece->setVisible(false);
        piece->setName(pieceName(k));
    }
    m_guide->setTexture(guideFile(m_picture));
    // A mini-game plays ten pictures on one scene: the cut of the one before is no longer shown anywhere.
    if (previousPicture != m_picture) {
        for (int k = 1; k <= kJigsawPieceCount; ++k) {
            eng::TextureCache::getInstance()->removeTextureForKey(thumbnailFile(previousPicture, k));
            eng::TextureCache::getInstance()->removeTextureForKey(pieceFile(previousPicture, k));
        }
    }

    // A finish control still lit from the picture before goes back to rest.
    m_finishControl->stopAllActions();
    setWindowScale(m_finishControl, 1.0f);
    m_finishControl->setOpacity(kFaint);

    m_hand->HideHand();
    // The hint runs from the first slot to the place of the piece shown there: with Piece_Order[1]
    // = 9 it ends at Target_Point[9].
    m_hand->OneWayMove(Queue_Point[1], Target_Point[static_cast<size_t>(Piece_Order[1])], 0, kHintDelay, kHintScale,
                       -1);

    scheduleOnce([this](float) { panal_entry(); }, kPanelEntryDelay, kPanelEntryKey);
    // Needed for each picture, since the end of a mini-game picture stops update. In story play
    // update runs too, but its first condition or its last keeps it from acting.
    scheduleUpdate();
}

void Jigsaw_Puzzle::panal_entry() {
    // The move starts wherever the panel is: off to the right at first and after a finished
    // picture, but already in place after a timeout, when nothing seems to move.
    m_sidePanel->runAction(eng::MoveTo::create(kPanelSlideSeconds, eng::Vec2(kSidePanelInX + i5Width, kSidePanelInY)));
}

// ---- touches ----

bool Jigsaw_Puzzle::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    if (m_pictureOpen) {
        for (int t = 1; t <= kJigsawPieceCount; ++t) {
            const eng::Sprite* thumbnail = m_thumbnails[static_cast<size_t>(t)];
            // Opacity marks the thumbnails still in play: place sets a used one to 0, which keeps
            // it from being picked up again. Visibility is not tested, so a waiting thumbnail is
            // out of reach only because it sits at Park_Position. Where two overlap, the lower
            // index wins.
            if (thumbnail->getBoundingBox().containsPoint(Touch_Point) && isIdle(thumbnail) &&
                thumbnail->getOpacity() == kFull) {
                pickUp(t);
                return true;
            }
        }
    }
    pressFinishControl(Touch_Point);
    return true;
}

void Jigsaw_Puzzle::pickUp(int thumbnail) {
    eng::Sprite* sprite = m_thumbnails[static_cast<size_t>(thumbnail)];
    m_hand->HideHand();
    Dragging = true;
    m_settingPanel->Hide_Panal();
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    Drag_Thumb = thumbnail;
    // Above every other thumbnail (a re-ordered child counts as the newest of its z), but never above the hint
    // overlay and the popup panel, however many touches the child has made.
    reorderChild(sprite, std::min(Touch_End_Count + 1, kHintZ - 1));
    Jelly_effect(sprite, 0.0f, 1);
    // Read before the first move changes the position; a drop that fits nowhere returns the
    // thumbnail to this point.
    Return_Point = sprite->getPosition();
}

void Jigsaw_Puzzle::onTouchesMoved(eng::Touch*, eng::InputEvent*) {
    if (Dragging) {
        // With the finger at (300, 200) the thumbnail goes to (300, 280). The drop is judged by
        // the thumbnail's box, not by the finger.
        m_thumbnails[static_cast<size_t>(Drag_Thumb)]->setPosition(Touch_Point + eng::Vec2(0.0f, kDragLift));
    }
}

void Jigsaw_Puzzle::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    m_settingPanel->Show_Panal();
    ++Touch_End_Count;
    if (!Dragging) {
        return;
    }
    eng::Sprite* thumbnail = m_thumbnails[static_cast<size_t>(Drag_Thumb)];
    // If the time ran out during the drag the picture is closed, and the thumbnail goes back even
    // when it was dropped on its place.
    if (m_pictureOpen) {
        for (int k = 1; k <= kJigsawPieceCount; ++k) {
            const eng::Sprite* piece = m_pieces[static_cast<size_t>(k)];
            // The board piece is still hidden, but it already has its place and full scale, so its
            // box gives the point to aim at. Piece names are unique, so at most one k can match,
            // and the visibility test keeps a placed piece from being counted twice.
            if (isCloseEnoughToPlace(centreOf(thumbnail), centreOf(piece)) &&
                thumbnail->getName() == piece->getName() && !piece->isVisible()) {
                place(k);
                return;
            }
        }
    }
    Dragging = false;
    eng::Action* moveBack = eng::MoveTo::create(kMoveBackSeconds, Return_Point);
    moveBack->setTag(kMoveBackTag);
    thumbnail->runAction(moveBack);
}

void Jigsaw_Puzzle::place(int pieceNumber) {
    Dragging = false;
    m_thumbnails[static_cast<size_t>(Drag_Thumb)]->setOpacity(0);
    eng::Sprite* piece = m_pieces[static_cast<size_t>(pieceNumber)];
    piece->setVisible(true);
    // The piece grows from nothing to 1.1 times its size and settles at 1.0, in two steps of 0.2
    // s.
    piece->setScale(0.0f);
    piece->runAction(eng::Sequence::create(scaleToWindow(kPieceGrowSeconds, kPieceOvershoot),
                                           scaleToWindow(kPieceGrowSeconds, 1.0f)));
    m_hand->Particle(piece->getPosition(), 0.0f, false);
    ++Placed_Count;
    // Uses Drag_Thumb to know which thumbnail left the queue, so it has to run before another
    // pick-up changes that index.
    change_position();
    if (Placed_Count == kJigsawPieceCount) {
        pictureFinished();
    }
}

void Jigsaw_Puzzle::change_position() {
    // All tags are brought up to date first; the second loop then lays the thumbnails out from the
    // tags alone. A tag outside the slots means waiting or done, and such a thumbnail is hidden
    // and parked.
    for (int t = 1; t <= kJigsawPieceCount; ++t) {
        eng::Sprite* thumbnail = m_thumbnails[static_cast<size_t>(t)];
        thumbnail->setTag(queueTagAfterPlacing(t, thumbnail->getTag(), Drag_Thumb));
    }
    for (int t = 1; t <= kJigsawPieceCount; ++t) {
        eng::Sprite* thumbnail = m_thumbnails[static_cast<size_t>(t)];
        // A move back that is still running would pull the thumbnail to its old slot after it was
        // given a new one.
        thumbnail->stopActionByTag(kMoveBackTag);
        const int tag = thumbnail->getTag();
        if (isQueueSlot(tag)) {
            thumbnail->setVisible(true);
            thumbnail->setPosition(Queue_Point[static_cast<size_t>(tag)]);
        } else {
            thumbnail->setVisible(false);
            thumbnail->setPosition(Park_Position);
        }
    }
}

// ---- a finished picture ----

void Jigsaw_Puzzle::pictureFinished() {
    // After 0.1 s the separate pieces and the outline give way to the guide, which turns from
    // faint to full and pulses twice, 0.4 s each time.
    for (int k = 1; k <= kJigsawPieceCount; ++k) {
        m_pieces[static_cast<size_t>(k)]->runAction(
            eng::Sequence::create(eng::DelayTime::create(kFinishHideDelay), eng::Hide::create()));
    }
    m_sidePanel->runAction(eng::MoveTo::create(kPanelSlideSeconds, kSidePanelGone));
    m_outline->runAction(eng::Sequence::create(eng::DelayTime::create(kFinishHideDelay), eng::Hide::create()));
    eng::Sprite* guide = m_guide;
    m_guide->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFinishHideDelay), eng::CallFunc::create([guide] { guide->setOpacity(kFull); }),
        eng::Repeat::create(eng::Sequence::create(scaleToWindow(kGuidePulseSeconds, kGuidePulse),
                                                  scaleToWindow(kGuidePulseSeconds, 1.0f)),
                            kGuidePulses)));
    m_hand->Particle(kCentre, kStarsDelay, true);

    // Read before the switch stores the key: the first finish of story picture 5 must still see it
    // as missing to come out as UnlockMiniGame.
    const bool miniGameKey = store().getBool(kJigsawMiniGameKey, false);
    const JigsawOutcome outcome = jigsawOutcome(Yes_Open_MiniGame, miniGameKey, m_picture, Picture_Count);
    // Leaving before a level-complete popup opens would lose the house it opens, so the control stays dim then.
    if (outcome != JigsawOutcome::UnlockMiniGame && outcome != JigsawOutcome::MiniGameComplete) {
        m_finishControl->setOpacity(kFull);
        Jelly_effect(m_finishControl, kFinishJellyDelay, -1);
    }

    setting_panel* panel = m_settingPanel;
    switch (outcome) {
        case JigsawOutcome::OpenNextPicture:
            // Finishing picture 2 marks picture 3 as open. The flush comes before the scene change
            // is planned, so the picture screen built later reads the new value.
            store().setInt(jigsawMaintainKey(m_picture + 1), kJigsawPictureOpen);
            store().flush();
            scheduleOnce([this](float) { ChangeScene(); }, kChangeSceneDelay, kChangeSceneKey);
            break;
        case JigsawOutcome::UnlockMiniGame:
            store().setBool(kJigsawMiniGameKey, true);
            store().flush();
            scheduleOnce([panel](float) { panel->Set_btn_position(kLevelCompleteMode); }, kCompletePopupDelay,
                         kLevelCompleteKey);
            break;
        case JigsawOutcome::MiniGameComplete:
            scheduleOnce([panel](float) { panel->Set_btn_position(kLevelCompleteMode); }, kCompletePopupDelay,
                         kLevelCompleteKey);
            // The last picture is won, so a countdown reaching 0 behind the popup must not end it
            // again as a timeout.
            unscheduleUpdate();
            panel->MiniGame_Panal_Entry_Exit(kCountdownOut, 0.0f, kCountdownSlideOutDelay, 0.0f);
            break;
        case JigsawOutcome::NextMiniGamePicture:
            panel->coin_add(kCoinsPerPicture);
            // The picture is won: the clock stops now, so that it cannot run out and take a life before the check,
            // and the bar leaves when the check would send it.
            unscheduleUpdate();
            // The bar leaves 3.0 + 0.9 = 3.9 s after the finish, the same moment that
            // endMiniGamePicture asks for when the check calls it at 3 s.
            panel->MiniGame_Panal_Entry_Exit(kCountdownOut, 0.0f, kMiniGameCheckDelay + kCountdownSlideOutDelay, 0.0f);
            scheduleOnce([this](float) { Minigame_Check(); }, kMiniGameCheckDelay, kCheckKey);
            break;
        case JigsawOutcome::Nothing:
            break;
    }
}

bool Jigsaw_Puzzle::pressFinishControl(const eng::Vec2& point) {
    // Opacity doubles as the control's on state: at the faint 150 it ignores touches, and only
    // pictureFinished raises it to 255.
    if (m_finishControl->getOpacity() != kFull || !m_finishControl->getBoundingBox().containsPoint(point)) {
        return false;
    }
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    // The control leads on by itself: nothing planned for this picture may start on the way out.
    for (const char* key : {kChangeSceneKey, kCheckKey, kPlayAgainKey, kTimerKey}) {
        unschedule(key);
    }
    // Ends the finish effect, so that it does not work on the scale at the same time as the press.
    m_finishControl->stopAllActions();
    m_finishControl->runAction(eng::Sequence::create(scaleToWindow(kPressSeconds, kPressScale),
                                                     scaleToWindow(kPressSeconds, 1.0f),
                                                     eng::CallFunc::create([this] { ChangeScene(); })));
    return true;
}

void Jigsaw_Puzzle::ChangeScene() {
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(kSceneFade, Jigsaw_Puzzle_Level_Screen::createScene()));
}

// ---- mini-game countdown ----

void Jigsaw_Puzzle::For_MiniGame_Timer() {
    if (!isMiniGamePlay()) {
        return;
    }
    Puzzle_Seconds = nextPuzzleSeconds(Puzzle_Seconds);
    // Kept so that roundEnd can compare the lives at the start of the picture with those at its
    // end.
    m_livesAtPictureStart = total_life;
    const float seconds = static_cast<float>(Puzzle_Seconds);
    // Must be above 0 while the picture is played, since update reads 0 as time out.
    m_settingPanel->MiniGame_Time = seconds;
    m_settingPanel->MiniGame_Panal_Entry_Exit(kCountdownIn, seconds, kCountdownSlideInDelay, kCountdownFirstTick);
}

void Jigsaw_Puzzle::Minigame_Check() {
    endMiniGamePicture();
}

void Jigsaw_Puzzle::update(float) {
    // The timeout is seen only when the panel leaves MiniGame_Time at exactly 0. The store is
    // asked last, so it is read only once the time has run out and not on every frame.
    if (Yes_Open_MiniGame && m_settingPanel->MiniGame_Time == 0.0f && store().getBool(kJigsawMiniGameKey, false)) {
        endMiniGamePicture();
    }
}

void Jigsaw_Puzzle::endMiniGamePicture() {
    // MiniGame_Time is still 0 after a timeout, so without this each further frame would end the
    // picture again. play_agian starts update anew.
    unscheduleUpdate();
    // A timed-out picture is over: no more pieces go onto it while the next one is on its way.
    m_pictureOpen = false;
    m_settingPanel->MiniGame_Panal_Entry_Exit(kCountdownOut, 0.0f, kCountdownSlideOutDelay, 0.0f);
    switch (roundEnd(m_livesAtPictureStart, total_life)) {
        case RoundEnd::NextRound:
            // Both timers run out after 1 s: one rebuilds the board, the other sets the shorter
            // time and takes the new life count.
            scheduleOnce([this](float) { play_agian(); }, kNextPictureDelay, kPlayAgainKey);
            unschedule(kTimerKey);
            scheduleOnce([this](float) { For_MiniGame_Timer(); }, kNextPictureDelay, kTimerKey);
            break;
        case RoundEnd::SceneFails: {
            setting_panel* panel = m_settingPanel;
            scheduleOnce([panel](float) { panel->Set_btn_position(kLevelFailedMode); }, kNextPictureDelay,
                         kLevelFailedKey);
            break;
        }
        // Nothing is planned here, so the picture stays closed and update stays stopped.
        case RoundEnd::PanelFails:
            break;
    }
}

void Jigsaw_Puzzle::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    KeyBackOff();
}
