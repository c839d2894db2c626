/*
 * Plays the block puzzle: a physics world decides where the pieces are, and the sprites follow it.
 * Building picks the puzzle first, then makes the world, the walls, the cars and the pony, because
 * the pieces are joined to wall bodies and the pony's start comes from the level read for the
 * cars. Each frame steps the world, copies body positions to the sprites and ends the puzzle once
 * the pony is far enough right. A touch pulls one piece with a mouse joint while the others stand
 * fixed until it ends. View_Sequence carries the puzzle number from one scene to the next.
 */
#include "game/arcade/CarParkingView.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/PlistReader.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/TransitionSlideInR.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/setting_panel.h"
#include "game/arcade/CarParkingBoard.h"
#include "game/arcade/Story_View.h"

namespace {

// The settings fan as a column under the gear, top right.
constexpr int kPanelLayout = 2;
constexpr int kPanelZ = 98;
constexpr int kOverlayZ = 100;
// Under the story, which comes first at the same z: the count runs on behind the story, never over its lines.
constexpr int kCountMarkerZ = kOverlayZ - 1;
constexpr int kLevelCompleteMode = 2;
constexpr int kPieceTag = 1;

const eng::Vec2 kBoardCentre{512.0f, 384.0f};
const char* const kPonyPicture = "Top_Pony_Character.png";
const char* const kPonySkeletonJson = "Top_View_Poby.json";
const char* const kPonySkeletonAtlas = "Top_View_Poby.atlas";
const char* const kPonyAnimation = "Animation_2";
constexpr float kPonyTurn = 90.0f;
constexpr float kPonySkeletonScale = 0.25f;
const eng::Vec2 kPonySkeletonPlace{30.0f, 0.0f};
// The pony's box: 2 x (w + 25) wide, h - 80 high, from its unturned picture.
constexpr float kPonyBoxWidthPad = 25.0f;
constexpr float kPonyBoxHeightCut = 80.0f;
const eng::Vec2 kMotherPlace{1100.0f, 442.0f};
constexpr float kMotherScale = 0.4f;
constexpr float kMotherTurn = -90.0f;

// Brings a released piece to rest quickly: in a step of 1/60 s the velocity is divided by 1 + 20 /
// 60, which leaves three quarters of it.
constexpr float kDamping = 20.0f;
constexpr float kPieceMass = 1.0f;
// Taken off the whole width and height, so each edge of the box lies half a point inside the
// picture and cars whose pictures just meet do not rub.
constexpr float kCarBoxInset = 1.0f;
// Walls are static bodies, which the physics engine gives no mass, so this value does not change
// how they behave.
constexpr float kWallDensity = 10.0f;
// The engine mixes the friction of two touching bodies as the root of their product. Pieces have
// 0, so they slide along the walls freely.
constexpr float kWallFriction = 0.4f;
// No bounce: a piece the finger presses against a wall would be thrown back off it when the finger lifts and come
// to rest short of the wall, in the way of the pieces beside it.
constexpr float kWallRestitution = 0.0f;
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;
// The drag: a pull of up to 2000 times the piece's mass, 10 Hz, damping ratio 0.7, stiff enough that a piece keeps
// within a few points of a quick swipe's finger (a weaker pull leaves it far behind and the damping holds it back).
constexpr float kDragForcePerMass = 2000.0f;
constexpr float kDragFrequency = 10.0f;
constexpr float kDragDampingRatio = 0.7f;

constexpr float kCountStepSeconds = 1.0f;
const eng::Vec2 kHintSlide{250.0f, 0.0f};
constexpr float kHintFadeIn = 0.1f;
constexpr float kHintSeconds = 2.0f;
constexpr int kHintTimes = 3;
const eng::Vec2 kSolvedWalk{150.0f, -50.0f};
constexpr float kSolvedWalkSeconds = 1.0f;
constexpr int kCoinsLeast = 10;
constexpr int kCoinsMost = 20;

// Bodies use metres and sprites use points. Values cross between the two through this function and
// toPoints(), or by the same factor.
b2Vec2 toWorld(const eng::Vec2& points) {
    return {points.x / kCarParkingPointsPerMetre, points.y / kCarParkingPointsPerMetre};
}

eng::Vec2 toPoints(const b2Vec2& metres) {
    return {metres.x * kCarParkingPointsPerMetre, metres.y * kCarParkingPointsPerMetre};
}

eng::Size window() {
    return eng::Director::getInstance()->getWinSize();
}

// Pictures that fill the window are scaled to it on each axis.
void scaleToWindow(eng::Node* node) {
    node->setScale(window().width / eng::Director::kDesignSize.width,
                   window().height / eng::Director::kDesignSize.height);
}

eng::Sprite* addPicture(eng::Node* parent, const std::string& file, const eng::Vec2& position, int z = 0) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

std::string carPicture(const std::string& name, int variant) {
    return name + "_" + std::to_string(variant) + ".png";
}

// The least side of a body's box, in points: a box from a missing picture (the 64-point placeholder) may come out
// empty or turned inside out, which the physics engine cannot take.
constexpr float kLeastBoxSide = 8.0f;

// Each side is raised on its own. For the pony a 64 x 64 placeholder gives 2 * (64 + 25) = 178 by
// 64 - 80 = -16, which becomes 178 x 8.
CarParkingBoxSize boxAtLeast(CarParkingBoxSize box, const std::string& picture) {
    if (box.width >= kLeastBoxSide && box.height >= kLeastBoxSide) {
        return box;
    }
    const CarParkingBoxSize least{std::max(box.width, kLeastBoxSide), std::max(box.height, kLeastBoxSide)};
    eng::log("CarParkingView: the box of %s would be %.0f x %.0f points, made %.0f x %.0f", picture.c_str(),
             static_cast<double>(box.width), static_cast<double>(box.height), static_cast<double>(least.width),
             static_cast<double>(least.height));
    return least;
}

// Stays false until solve() stores the flag at the end of the story's last puzzle.
bool miniGameOpen() {
    return eng::Settings::getInstance().getBool(miniGameOpenKey(CarParkingView::kMiniGameNumber), false);
}

}  // namespace

eng::Scene* CarParkingView::createScene() {
    return Screen_Template::createScene<CarParkingView>();
}

CarParkingView* CarParkingView::create() {
    return eng::create<CarParkingView>();
}

CarParkingView::CarParkingView() : Screen_Template({}) {}

// ---- build ----

void CarParkingView::buildContent() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("carparking_foregrounds.plist");
    // Drawn once per view, so the cars of one puzzle share the same picture variant.
    m_carVariant = eng::random(1, kCarParkingCarVariants);

    how_open = kPanelLayout;
    m_panel = setting_panel::create();
    addChild(m_panel, kPanelZ);
    setSceneGlobal(objSetting_CarParking, m_panel);
    m_panel->Timer_Heart_Hide();

    // Needs the panel, which it may open, and must come before the pictures, walls and level data,
    // which depend on the board phase and puzzle number it sets.
    choosePuzzle();

    scaleToWindow(addPicture(this, "CPV_Background.png", kBoardCentre));
    createWorld();
    m_boardLayer = eng::Layer::create();
    // Sprites and bodies both use this layer's coordinates, so raising the layer moves the board
    // on screen without touching the physics.
    m_boardLayer->setPosition(0.0f, kBoardRise);
    addChild(m_boardLayer);
    scaleToWindow(addPicture(m_boardLayer, "BlockPuzzle_BG_" + std::to_string(m_boardPhase) + ".png", kBoardCentre));
    createSides();
    GetDataValue();
    scaleToWindow(addPicture(this, "BlockPuzzle_Green_BG_" + std::to_string(m_boardPhase) + ".png", kBoardCentre));
    createPony();

    m_starBurst = eng::ParticleSystemQuad::create("FallingStarCar.plist");
    m_starBurst->setPosition(window().width / 2.0f, window().height);
    // Kept still until solve() restarts it.
    m_starBurst->stopSystem();
    addChild(m_starBurst, kOverlayZ);

    m_countMarker = eng::Sprite::create();
    m_countMarker->setPosition(window().width / 2.0f, window().height / 2.0f);
    // Scale 0 hides the marker until CountDown() makes it grow.
    m_countMarker->setScale(0.0f);
    addChild(m_countMarker, kCountMarkerZ);

    scheduleUpdate();
    // The count does not hold back play: the frame update already runs and the touch handlers do
    // not wait for it.
    scheduleOnce([this](float) { CountDown(); }, kCountDownDelay, "CountDown");
}

void CarParkingView::choosePuzzle() {
    if (!Yes_Open_MiniGame) {
        // The stored number is the puzzle played last, so the story moves on by one before
        // choosing. Puzzle 1 uses board 1 and opens with the story, the ones between use board 2
        // without it, and number kStoryPuzzles uses board 3.
        const int n = View_Sequence + 1;
        View_Sequence = n;
        if (n >= 2 && n < kStoryPuzzles) {
            m_boardPhase = 2;
        } else {
            m_boardPhase = n == kStoryPuzzles ? 3 : 1;
            m_story = eng::create<Story_View>();
            if (m_story != nullptr) {
                addChild(m_story, kOverlayZ);
                Story_Level = m_story;
                // On the last puzzle the story is only made ready here; solve() opens it once the
                // pony is out.
                if (n != kStoryPuzzles) {
                    m_story->Open_Close_Story(1);
                }
            }
        }
    } else {
        if (miniGameOpen()) {
            m_panel->MiniGame_Panal_Entry_Exit(1, 0.0f, 0.3f, 1.0f);
        }
        // Here too the stored number is the last one played. 0 leads to puzzle 1 on board 1, 1
        // leads to puzzle 2 on board 2, and after kMiniGamePuzzles the round starts again at
        // puzzle 1.
        const int m = View_Sequence;
        if (m >= kMiniGamePuzzles) {
            View_Sequence = 1;
            m_boardPhase = 1;
        } else {
            View_Sequence = m + 1;
            m_boardPhase = m == 0 ? 1 : 2;
        }
    }
    m_levelKey = carParkingLevelKey(View_Sequence);
}

void CarParkingView::createWorld() {
    // No gravity, as the board is seen from above and nothing may drift by itself.
    m_world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    b2BodyDef groundDef;
    // A default body is static and sits at the origin, so the borders can be given in world
    // coordinates. It is also the fixed end of the drag joint.
    m_ground = m_world->CreateBody(&groundDef);
    const float w = window().width / kCarParkingPointsPerMetre;
    const float h = window().height / kCarParkingPointsPerMetre;
    const std::array<std::array<b2Vec2, 2>, 4> borders = {{
        {b2Vec2(0.0f, 0.0f), b2Vec2(w, 0.0f)},
        {b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, h)},
        {b2Vec2(0.0f, h), b2Vec2(w, h)},
        {b2Vec2(w, h), b2Vec2(w, 0.0f)},
    }};
    for (const auto& border : borders) {
        b2EdgeShape edge;
        // Two-sided edges stop bodies from either side, so the direction in which a border is
        // listed does not matter.
        edge.SetTwoSided(border[0], border[1]);
        b2FixtureDef fixture;
        fixture.shape = &edge;
        // The engine copies the shape into the fixture, so the local edge may end with the loop.
        m_ground->CreateFixture(&fixture);
    }
}

b2Body* CarParkingView::createBoxBody(bool dynamic, const eng::Vec2& centre, CarParkingBoxSize size, float density,
                                      float friction, float restitution) {
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = toWorld(centre);
    if (dynamic) {
        def.linearDamping = kDamping;
        def.angularDamping = kDamping;
        // Keeps boxes square to the grid, so a push off centre cannot turn a piece and wedge it.
        def.fixedRotation = true;
    }
    b2Body* body = m_world->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half the width and half the height, so a box 100 points wide is passed as 50
    // points turned into metres.
    box.SetAsBox(size.width / 2.0f / kCarParkingPointsPerMetre, size.height / 2.0f / kCarParkingPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

b2Body* CarParkingView::createPieceBody(const std::string& picture, const eng::Vec2& centre, CarParkingBoxSize size) {
    // Every piece weighs 1 and never turns, without friction or bounce: what older versions of the physics engine
    // gave a body without density, which this one leaves massless and so immovable.
    const CarParkingBoxSize box = boxAtLeast(size, picture);
    // The engine computes mass as density times area in square metres, so dividing the wanted mass
    // by the area gives it for a box of any size: 2 x 3 metres gets density 1/6.
    const float area = box.width * box.height / (kCarParkingPointsPerMetre * kCarParkingPointsPerMetre);
    return createBoxBody(true, centre, box, kPieceMass / area, 0.0f, 0.0f);
}

// Lets the piece slide along the given axis only. The axis has to be a unit direction, (1, 0) for
// sideways or (0, 1) for up and down, and the piece must already stand at its start, which becomes
// the anchor.
void CarParkingView::joinAlong(b2Body* base, b2Body* piece, float axisX, float axisY) {
    b2PrismaticJointDef joint;
    joint.Initialize(base, piece, piece->GetPosition(), b2Vec2(axisX, axisY));
    // Joined bodies do not collide by default, and the piece would then pass through the very wall
    // it is joined to.
    joint.collideConnected = true;
    // The world owns the joint and frees it together with the bodies.
    m_world->CreateJoint(&joint);
}

void CarParkingView::createSides() {
    // The table's order must match CarParkingWallPlace, because createCar() and createPony() use
    // its values as indexes into the wall bodies filled here.
    const auto& walls = carParkingWalls(m_boardPhase);
    for (size_t i = 0; i < walls.size(); ++i) {
        const CarParkingWall& wall = walls[i];
        eng::Sprite* sprite = addPicture(m_boardLayer, wall.picture, {wall.x, wall.y});
        sprite->setFlippedX(wall.mirrored);
        sprite->setTag(wall.tag);
        const eng::Size size = sprite->getContentSize();
        const CarParkingBoxSize box = boxAtLeast(carParkingWallBox(wall.box, size.width, size.height), wall.picture);
        b2Body* body = createBoxBody(false, sprite->getPosition(), box, kWallDensity, kWallFriction, kWallRestitution);
        m_walls[i] = sprite;
        m_wallBodies[i] = body;
        m_shown.push_back({sprite, body});
    }
}

void CarParkingView::GetDataValue() {
    const eng::ValueMap root = eng::PlistReader::readValueMap(kCarParkingDataFile);
    std::vector<std::string> problems;
    m_level = readCarParkingLevel(root, View_Sequence, problems);
    // Faults in the level file are logged only; play goes on with the defaults the reader put in
    // their place.
    for (const std::string& problem : problems) {
        eng::log("%s: %s", kCarParkingDataFile, problem.c_str());
    }
    createCars();
}

void CarParkingView::createCars() {
    for (const CarParkingCar& car : m_level.vertical) {
        m_verticalCars.push_back(createCar(car, true));
    }
    for (const CarParkingCar& car : m_level.horizontal) {
        m_horizontalCars.push_back(createCar(car, false));
    }
}

CarParkingView::Piece CarParkingView::createCar(const CarParkingCar& car, bool vertical) {
    const std::string picture = carPicture(car.name, m_carVariant);
    eng::Sprite* sprite = addPicture(m_boardLayer, picture, {static_cast<float>(car.x), static_cast<float>(car.y)});
    scaleToWindow(sprite);
    sprite->setTag(kPieceTag);
    // The mirroring follows the sliding axis: top to bottom for a vertical car, left to right for
    // a horizontal one.
    if (vertical) {
        sprite->setFlippedY(car.flip != 0);
    } else {
        sprite->setFlippedX(car.flip != 0);
    }
    const eng::Size size = sprite->getContentSize();
    b2Body* body =
        createPieceBody(picture, sprite->getPosition(), {size.width - kCarBoxInset, size.height - kCarBoxInset});
    // The base wall never moves, so it serves only as a fixed reference for the axis.
    // createSides() must have filled these bodies before.
    const auto base = static_cast<size_t>(vertical ? CarParkingWallPlace::RightUpper : CarParkingWallPlace::RightLower);
    joinAlong(m_wallBodies[base], body, vertical ? 0.0f : 1.0f, vertical ? 1.0f : 0.0f);
    const Piece piece{sprite, body};
    m_shown.push_back(piece);
    return piece;
}

void CarParkingView::createPony() {
    const eng::Vec2 start(static_cast<float>(m_level.mainCarX), static_cast<float>(m_level.mainCarY));
    m_pony = addPicture(m_boardLayer, kPonyPicture, start);
    m_pony->setRotation(kPonyTurn);
    // The picture is fully transparent: it gives the body its size and carries the animated
    // skeleton added below.
    m_pony->setOpacity(0);
    m_pony->setTag(kPieceTag);
    if (auto* skeleton = eng::SkeletonAnimation::create(kPonySkeletonJson, kPonySkeletonAtlas)) {
        skeleton->setScale(kPonySkeletonScale);
        skeleton->setPosition(kPonySkeletonPlace);
        skeleton->setAnimation(0, kPonyAnimation, true);
        m_pony->addChild(skeleton);
    }

    m_ghost = addPicture(m_boardLayer, kPonyPicture, start);
    m_ghost->setRotation(kPonyTurn);
    m_ghost->setTag(kPieceTag);
    // Unseen until the hint fades it in.
    m_ghost->setOpacity(0);
    // The same test as in startRace(), so the ghost exists for the eye only in the puzzle that
    // plays the hint.
    m_ghost->setVisible(View_Sequence == 1);

    m_mother = eng::SkeletonAnimation::create(kPonySkeletonJson, kPonySkeletonAtlas);
    if (m_mother != nullptr) {
        m_mother->setScale(kMotherScale);
        m_mother->setRotation(kMotherTurn);
        m_mother->setPosition(kMotherPlace);
        // The mother is seen only on the story's last board.
        m_mother->setOpacity(!Yes_Open_MiniGame && m_boardPhase == 3 ? 255 : 0);
        m_boardLayer->addChild(m_mother);
    }

    const eng::Size size = m_pony->getContentSize();
    // The body itself is not turned, so the sizes are set for a pony lying along the row. A
    // picture of 50 x 140 points would give a box of 2 * (50 + 25) = 150 by 140 - 80 = 60.
    m_ponyBody =
        createPieceBody(kPonyPicture, start, {2.0f * (size.width + kPonyBoxWidthPad), size.height - kPonyBoxHeightCut});
    // The horizontal axis holds the pony in its row, so a drag up or down does not move it out.
    joinAlong(m_wallBodies[static_cast<size_t>(CarParkingWallPlace::Bottom)], m_ponyBody, 1.0f, 0.0f);
    m_shown.push_back({m_pony, m_ponyBody});
}

// ---- countdown and hint ----

void CarParkingView::CountDown() {
    // Grows to full size in one second, then drops to nothing at once, so the picture is changed
    // while the marker is unseen.
    const auto grow = [] {
        return eng::Sequence::create(eng::ScaleTo::create(kCountStepSeconds, 1.0f), eng::ScaleTo::create(0.0f, 0.0f));
    };
    // The lambda keeps the bare pointer and runs later, so the name must be a string literal or
    // live as long.
    const auto show = [this](const char* picture) {
        return eng::CallFunc::create([this, picture] { m_countMarker->setTexture(picture); });
    };
    // Three growing steps of one second each, so startRace() runs three seconds after the count
    // begins.
    m_countMarker->runAction(eng::Sequence::create({grow(), show("RF_Number2.png"), grow(), show("RF_Number1.png"),
                                                    grow(), eng::CallFunc::create([this] { startRace(); })}));
}

void CarParkingView::startRace() {
    // Only the first puzzle shows how to play.
    if (View_Sequence != 1) {
        return;
    }
    const eng::Vec2 start = m_ghost->getPosition();
    // One round takes 0.1 + 2 seconds, so three last 6.3. The slide is relative, and without the
    // return to `start` each round would begin 250 points further right.
    m_ghost->runAction(eng::Repeat::create(
        eng::Sequence::create(
            eng::FadeIn::create(kHintFadeIn),
            eng::Spawn::create(eng::MoveBy::create(kHintSeconds, kHintSlide), eng::FadeOut::create(kHintSeconds)),
            eng::Place::create(start)),
        kHintTimes));
}

// ---- the frame ----

void CarParkingView::update(float dt) {
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    // Bodies overrule sprites here, so an action that moves one of these sprites has no lasting
    // effect while updates run. The hint's ghost is not in the list and can slide freely.
    for (const Piece& piece : m_shown) {
        piece.sprite->setPosition(toPoints(piece.body->GetPosition()));
    }
    // Checked after the step, on the body's new position. solve() stops the updates, so it runs
    // once.
    if (m_ponyBody->GetPosition().x * kCarParkingPointsPerMetre >= kCarParkingSolvedX) {
        solve();
    }
}

void CarParkingView::solve() {
    // From here on touches no longer grab or move a piece.
    m_solved = true;
    eng::log("Done!!!");
    // Without this the next frame would put the pony's sprite back on its body and undo the walk
    // started below.
    unscheduleUpdate();
    m_starBurst->resetSystem();
    appriciation();
    m_pony->runAction(eng::Sequence::create(eng::MoveBy::create(kSolvedWalkSeconds, kSolvedWalk),
                                            eng::CallFunc::create([this] { m_pony->setScale(-1.0f, 1.0f); })));
    // The story's last puzzle ends here: it opens the mini game and shows the closing panel
    // instead of leading to another scene.
    if (!Yes_Open_MiniGame && m_boardPhase == 3) {
        if (m_story != nullptr) {
            m_story->Open_Close_Story(1);
        }
        eng::Settings& settings = eng::Settings::getInstance();
        settings.setBool(miniGameOpenKey(kMiniGameNumber), true);
        // Written out at once, so the unlocked mini game does not depend on a later save.
        settings.flush();
        // The next view adds one before choosing, so 0 makes it begin with puzzle 1.
        View_Sequence = 0;
        scheduleOnce([this](float) { m_panel->Set_btn_position(kLevelCompleteMode); }, kEndingPopupDelay,
                     "LevelComplete");
        return;
    }
    // The new view gets no puzzle number from here: its own choosePuzzle() moves View_Sequence on.
    eng::Scene* next = eng::Scene::create();
    if (CarParkingView* layer = create()) {
        next->addChild(layer);
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionSlideInR::create(kNextPuzzleSlide, next));
    // Coins are paid only in the mini game, not for puzzles of the story.
    if (Yes_Open_MiniGame && miniGameOpen() && objSetting_CarParking != nullptr) {
        objSetting_CarParking->coin_add(eng::random(kCoinsLeast, kCoinsMost));
    }
}

// ---- dragging ----

bool CarParkingView::onTouchesBegan(eng::Touch* touch, eng::InputEvent*) {
    // -1 means no finger is down. While one finger holds the drag, a second with another number is
    // turned away, so it cannot take over the joint.
    if (m_dragTouch >= 0 && m_dragTouch != touch->getID()) {
        return false;
    }
    m_dragTouch = touch->getID();
    if (m_solved) {
        return true;
    }
    // The place comes from the shared Touch_Point, not from the touch passed in, which supplies
    // only its number.
    const b2Vec2 p = toWorld(touchOnBoard());
    // Finds the piece under the finger and makes the other pieces static, so the dragged one is
    // stopped by them instead of pushing them along. Walls and ground are static already and are
    // skipped. If the finger hits no piece, all of them stand fixed until it lifts.
    for (b2Body* body = m_world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) {
            continue;
        }
        // The null test lets one piece at most be grabbed. Looking at the first fixture is enough,
        // since createBoxBody() gives a body exactly one.
        if (m_dragJoint == nullptr && body->GetFixtureList()->TestPoint(p)) {
            b2MouseJointDef drag;
            drag.bodyA = m_ground;
            drag.bodyB = body;
            drag.target = p;
            drag.maxForce = kDragForcePerMass * body->GetMass();
            // Needs both bodies set, as it works from their masses. The ground has none, so the
            // piece's mass of 1 counts: 10 Hz is about 62.8 radians per second, giving a stiffness
            // near 3948 and a damping near 88.
            b2LinearStiffness(drag.stiffness, drag.damping, kDragFrequency, kDragDampingRatio, drag.bodyA, drag.bodyB);
            drag.collideConnected = false;
            m_dragJoint = static_cast<b2MouseJoint*>(m_world->CreateJoint(&drag));
            body->SetType(b2_dynamicBody);
            body->SetAwake(true);
        } else {
            body->SetType(b2_staticBody);
        }
    }
    return true;
}

void CarParkingView::onTouchesMoved(eng::Touch*, eng::InputEvent*) {
    if (!m_solved && m_dragJoint != nullptr) {
        // Moves only the target; the piece follows in the next world steps and still stops at
        // walls and other pieces.
        m_dragJoint->SetTarget(toWorld(touchOnBoard()));
    }
}

void CarParkingView::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    m_dragTouch = -1;
    if (!m_solved) {
        // Frees the pieces onTouchesBegan() fixed. After the puzzle is solved the world no longer
        // steps, so they can stay as they are.
        makePiecesDynamic();
    }
    if (m_dragJoint != nullptr) {
        m_world->DestroyJoint(m_dragJoint);
        // The engine has freed the joint, and the null lets the next touch grab a piece.
        m_dragJoint = nullptr;
    }
}

// The bodies lie where the board layer shows their pictures, 25 points above this layer's own space.
eng::Vec2 CarParkingView::touchOnBoard() const {
    // The grab and the pull both use this conversion; if they differed, the piece would jump on
    // the first move.
    return m_boardLayer->convertToNodeSpace(convertToWorldSpace(Touch_Point));
}

// Covers the pony and both lists of cars, which together are all the bodies created as dynamic. A
// static body has no mass, and changing the type back makes the engine compute it from the density
// again, so each piece weighs 1 as before.
void CarParkingView::makePiecesDynamic() {
    m_ponyBody->SetType(b2_dynamicBody);
    for (const std::vector<Piece>* axis : {&m_verticalCars, &m_horizontalCars}) {
        for (const Piece& piece : *axis) {
            piece.body->SetType(b2_dynamicBody);
        }
    }
}
