#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/app/Screen_Template.h"
#include "game/arcade/CarParkingLevel.h"
#include "game/arcade/CarParkingWalls.h"

class b2Body;
class b2MouseJoint;
class b2World;

namespace eng {
class Layer;
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class Story_View;
class setting_panel;

// The sliding block puzzle, seen from above: the pony stands in a pen between walls, cars stand in its way, and the
// child drags one piece at a time along its own axis until the pony can slide out to the right. A rigid-body world
// keeps the pieces apart; while a finger is down only the touched piece can move.
//
// Story mode (from house 12): seven puzzles, the first opening the mother-and-baby story and the seventh ending it
// before the level-complete popup. Mini-game mode: the 25 puzzles of the level file in an endless cycle, each
// paying coins. Every next puzzle is a fresh layer sliding in from the right; View_Sequence counts them.
//
// Positions are design points; the board layer stands 25 points above this layer. The physics world counts 32
// points per metre. Times are seconds.
class CarParkingView final : public Screen_Template {
public:
    static eng::Scene* createScene();
    static CarParkingView* create();

    CarParkingView();

    void update(float dt) override;

    void createSides();
    // Reads the puzzle's level from the level file and builds its cars.
    void GetDataValue();
    void createCars();
    // The 2, 1 countdown, then the first puzzle's hint.
    void CountDown();
    void startRace();

    // 1 the first puzzle, 2 a middle one, 3 the story's last.
    int getBoardPhase() const { return m_boardPhase; }
    int getCarVariant() const { return m_carVariant; }
    bool isSolved() const { return m_solved; }
    bool isDragging() const { return m_dragJoint != nullptr; }
    const CarParkingLevel& getLevel() const { return m_level; }
    const std::string& getLevelKey() const { return m_levelKey; }
    eng::Layer* getBoardLayer() const { return m_boardLayer; }
    eng::Sprite* getPony() const { return m_pony; }
    eng::Sprite* getGhost() const { return m_ghost; }
    eng::SkeletonAnimation* getMother() const { return m_mother; }
    eng::Sprite* getCountMarker() const { return m_countMarker; }
    eng::ParticleSystemQuad* getStarBurst() const { return m_starBurst; }
    eng::Sprite* getWall(CarParkingWallPlace place) const { return m_walls[static_cast<size_t>(place)]; }
    // i = 1.. the count of that axis.
    eng::Sprite* getVerticalCar(int i) const { return m_verticalCars.at(static_cast<size_t>(i - 1)).sprite; }
    eng::Sprite* getHorizontalCar(int i) const { return m_horizontalCars.at(static_cast<size_t>(i - 1)).sprite; }
    int getVerticalCarCount() const { return static_cast<int>(m_verticalCars.size()); }
    int getHorizontalCarCount() const { return static_cast<int>(m_horizontalCars.size()); }
    b2Body* getPonyBody() const { return m_ponyBody; }
    b2World* getWorld() const { return m_world.get(); }
    setting_panel* getPanel() const { return m_panel; }
    Story_View* getStory() const { return m_story; }

    static constexpr float kBoardRise = 25.0f;
    static constexpr float kCountDownDelay = 1.0f;
    static constexpr float kEndingPopupDelay = 8.0f;
    static constexpr float kNextPuzzleSlide = 1.0f;
    static constexpr int kMiniGameNumber = 8;
    static constexpr int kMiniGamePuzzles = 25;
    static constexpr int kStoryPuzzles = 7;

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;

private:
    struct Piece {
        eng::Sprite* sprite = nullptr;
        b2Body* body = nullptr;
    };

    void buildContent() override;
    void choosePuzzle();
    void createWorld();
    void createPony();
    Piece createCar(const CarParkingCar& car, bool vertical);
    b2Body* createBoxBody(bool dynamic, const eng::Vec2& centre, CarParkingBoxSize size, float density, float friction,
                          float restitution);
    // A piece of mass 1 with a box of at least a few points a side, whatever its picture.
    b2Body* createPieceBody(const std::string& picture, const eng::Vec2& centre, CarParkingBoxSize size);
    void joinAlong(b2Body* base, b2Body* piece, float axisX, float axisY);
    void solve();
    void makePiecesDynamic();
    // Touch_Point in the board layer's space, where the bodies are.
    eng::Vec2 touchOnBoard() const;

    setting_panel* m_panel = nullptr;
    Story_View* m_story = nullptr;
    int m_boardPhase = 1;
    int m_carVariant = 1;
    std::string m_levelKey;
    CarParkingLevel m_level;
    bool m_solved = false;
    int m_dragTouch = -1;  // the finger that holds the board, -1 none

    std::unique_ptr<b2World> m_world;
    b2Body* m_ground = nullptr;
    std::array<b2Body*, kCarParkingWallCount> m_wallBodies{};
    b2Body* m_ponyBody = nullptr;
    b2MouseJoint* m_dragJoint = nullptr;
    // Every body that carries a sprite: walls, cars and the pony.
    std::vector<Piece> m_shown;
    std::vector<Piece> m_verticalCars;
    std::vector<Piece> m_horizontalCars;

    eng::Layer* m_boardLayer = nullptr;
    std::array<eng::Sprite*, kCarParkingWallCount> m_walls{};
    eng::Sprite* m_pony = nullptr;
    eng::Sprite* m_ghost = nullptr;
    eng::SkeletonAnimation* m_mother = nullptr;
    eng::ParticleSystemQuad* m_starBurst = nullptr;
    eng::Sprite* m_countMarker = nullptr;
};
