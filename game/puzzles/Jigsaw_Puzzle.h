#pragma once

#include <array>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/puzzles/JigsawBoard.h"

namespace eng {
class Sprite;
}  // namespace eng

class setting_panel;
class Hand_Indication;

// The jigsaw: a picture cut into 16 pieces. The board shows the whole picture faintly with the pieces' outlines; a
// side panel on the right offers the pieces as thumbnails, four at a time, and the child drags each onto its place.
// Dropped within 50 points of its place, the full-size piece shows there; with all 16 placed the picture is done.
//
// Story play (the picture screen opened it, picture which_jigsaw_open 1..5): a finished picture 1..4 opens the next
// one ("Jigsaw_Maintain_%d") and goes back to the picture screen; picture 5 the first time stores the mini-game key
// "Minigame_Open_1" and shows level complete. Mini-game play (Yes_Open_MiniGame with that key stored): the ten
// pictures in shuffled order against the panel's countdown and lives (180 s for the first, 10 s less for each next,
// down to 90 s), 10 coins a picture, level complete after the tenth; each next picture is rebuilt in place.
//
// Positions are design points of the scene layer (the squeezed, top-anchored layer of the scene template); times
// are seconds. The back key is the panel's: it leaves for the picture screen, or the mini-game menu.
class Jigsaw_Puzzle final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Jigsaw_Puzzle();

    // Sets up one picture: its shuffled thumbnails pop into the side panel, which slides in; the hint starts.
    void play_agian();
    // Fills shuffle list 1 (pictures) or 2 (pieces) with 1..count in random order, reseeded from the clock.
    void generate_random(int count, int list);
    // The side panel slides in.
    void panal_entry();
    // After a placement the queue moves up: the side panel shows the first four unplaced thumbnails.
    void change_position();
    // Back to the picture screen.
    void ChangeScene();
    // Mini-game play only: the next picture's countdown slides in.
    void For_MiniGame_Timer();
    // The end of a mini-game picture, finished or timed out: the countdown leaves, and while a life is left the next
    // picture follows; otherwise the play ends in the level-failed popup.
    void Minigame_Check();
    // Watches the countdown: at 0 in mini-game play the picture has timed out.
    void update(float dt) override;

    // --- What the scene shows, for whoever needs to find it ---
    int getPicture() const { return m_picture; }
    // Thumbnails and board pieces 1..16.
    eng::Sprite* getThumbnail(int thumbnail) const { return m_thumbnails[static_cast<size_t>(thumbnail)]; }
    eng::Sprite* getPiece(int piece) const { return m_pieces[static_cast<size_t>(piece)]; }
    // The piece thumbnail 1..16 shows.
    int getPieceOrder(int thumbnail) const { return Piece_Order[static_cast<size_t>(thumbnail)]; }
    // Mini-game pictures 1..10 in their order.
    int getPuzzleSequence(int index) const { return Puzzle_Sequence[static_cast<size_t>(index)]; }
    int getPictureCount() const { return Picture_Count; }
    int getPuzzleSeconds() const { return Puzzle_Seconds; }
    int getPlacedCount() const { return Placed_Count; }
    bool isDragging() const { return Dragging; }
    eng::Sprite* getGuidePicture() const { return m_guide; }
    eng::Sprite* getOutline() const { return m_outline; }
    eng::Sprite* getSidePanel() const { return m_sidePanel; }
    eng::Sprite* getFinishControl() const { return m_finishControl; }
    setting_panel* getSettingPanel() const { return m_settingPanel; }

    // Scene layer z orders.
    static constexpr int kBoardZ = 0;
    static constexpr int kThumbnailZ = 1;
    static constexpr int kHintZ = 30;
    static constexpr int kPanelZ = 50;
    // Opacities (0..255): the faint guide picture and the resting finish control, and full.
    static constexpr int kFaint = 150;
    static constexpr int kFull = 255;
    // A thumbnail rides this far above the finger.
    static constexpr float kDragLift = 80.0f;
    // Timings.
    static constexpr float kPanelEntryDelay = 0.5f;
    static constexpr float kPanelSlideSeconds = 0.5f;
    static constexpr float kFirstThumbnailDelay = 1.2f;  // thumbnail t pops in after this + t x 0.1 s
    static constexpr float kThumbnailPopSeconds = 0.29f;
    static constexpr float kHintDelay = 3.0f;
    static constexpr float kMoveBackSeconds = 0.2f;
    static constexpr float kChangeSceneDelay = 3.0f;
    static constexpr float kCompletePopupDelay = 1.2f;
    static constexpr float kMiniGameCheckDelay = 3.0f;
    static constexpr float kNextPictureDelay = 1.0f;
    static constexpr float kSceneFade = 0.5f;
    static constexpr int kCoinsPerPicture = 10;

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;
    // The scene's own back key only turns itself off; the panel's handles the key.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    eng::Sprite* addBoardSprite(const char* file, const eng::Vec2& position);
    bool isMiniGamePlay() const;
    void pickUp(int thumbnail);
    void place(int piece);
    void pictureFinished();
    void endMiniGamePicture();
    bool pressFinishControl(const eng::Vec2& point);

    // Fixed table points (entries 1..16 and 1..4).
    std::array<eng::Vec2, kJigsawPieceCount + 1> Target_Point{};
    std::array<eng::Vec2, kJigsawQueueSlots + 1> Queue_Point{};
    // Entries 1..16: the piece thumbnail t shows; entries 1..10: the mini-game's pictures.
    std::array<int, kJigsawPieceCount + 1> Piece_Order{};
    std::array<int, kJigsawPictureCount + 1> Puzzle_Sequence{};
    int Picture_Count = 0;
    int Puzzle_Seconds = kJigsawFirstSeconds;
    int Placed_Count = 0;
    bool Dragging = false;
    int Drag_Thumb = 0;
    eng::Vec2 Return_Point;
    int Touch_End_Count = 0;
    // The two shuffle lists generate_random fills.
    std::array<int, kJigsawPictureCount + 1> m_pictureList{};
    std::array<int, kJigsawPieceCount + 1> m_pieceList{};
    // The picture on the board, and whether it can still be played (not after a mini-game timeout).
    int m_picture = 1;
    bool m_pictureOpen = false;
    // total_life when the current picture's countdown started.
    int m_livesAtPictureStart = 0;

    eng::Sprite* m_guide = nullptr;
    eng::Sprite* m_outline = nullptr;
    eng::Sprite* m_sidePanel = nullptr;
    eng::Sprite* m_finishControl = nullptr;
    std::array<eng::Sprite*, kJigsawPieceCount + 1> m_thumbnails{};
    std::array<eng::Sprite*, kJigsawPieceCount + 1> m_pieces{};

    setting_panel* m_settingPanel = nullptr;
    Hand_Indication* m_hand = nullptr;
};
