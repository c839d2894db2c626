#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/puzzles/MemoryBoard.h"
#include "game/puzzles/MemoryMatchRules.h"

namespace eng {
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class Hand_Indication;
class setting_panel;

// The card-pair memory game, level kind 4 and mini-game 3. The covers fly onto a grid, every face shows for a moment,
// and then the child turns two cards at a time to find the pairs. Story play: six boards of ten pairs, after which
// the mini-game opens and the level-complete popup follows. Mini-game play (run as a mini-game once it is open):
// boards of 2, 3, 4, 5, 6, 8 and then always 10 pairs, each against the panel's countdown (40 s, then 20 s more a
// board up to 160 s), 10 coins a finished board, and a timeout costs a life. Every board is rebuilt in place; the
// scene is left only through its popup panel, which also has the back key.
//
// A card is three sprites on one slot: its plate (the face's background, z 1), its picture (z 2, tagged with the
// card's pair) and its cover (the back, z 3). A covered card has a full-width cover; a card showing its face has a
// zero-width cover, which no tap can hit. Cards c and c + n are a pair; cards above 2n wait at Park_Position.
//
// Positions are design points of the scene layer (squeezed to 80 % of the width about the centre line; the window
// scale is 1 under the stretch design). Times are seconds.
class Memory_Match final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Memory_Match();

    // Builds the next board: its size, slots, shuffles, the covers' flight and the preview.
    void play_agian();
    // list := 1..count in random order, on the C library generator reseeded with the time in seconds.
    void generate_random(int count, std::vector<int>& list);
    // The covers fly in from a random corner of the grid, one every 0.2 s.
    void card_entry();
    // The preview: every face shows, and hides again, after which the board is in play.
    void card_open();
    void card_close();
    // The two outcomes of a second card.
    void match();
    void mismatch();
    // Praise: the two bursts restart on the matched pictures, and a random voice of seven.
    void appriciation() override;
    void delaySound();
    // Mini-game play: the next board's countdown slides in.
    void For_MiniGame_Timer();
    // Mini-game play, after a finished or timed-out board: the countdown slides out and the next board follows
    // while a life is left; otherwise the play ends in the level-failed popup.
    void Minigame_Check();
    // Runs from the end of each preview until its board is finished: a timed-out mini-game board is checked.
    void update(float dt) override;
    // The flying ponies' look: plain face with lashes and liner.
    void Hide_Character_Slot(eng::SkeletonAnimation* skeleton);

    // Story play or mini-game play, read from the store each time.
    bool isMiniGamePlay() const;
    // The current board: which card lies in which slot and shows which picture, and the turn of two cards.
    const MemoryBoard& getDeck() const { return m_deck; }

    int Pair_Count = kMemoryStoryPairs;
    std::array<int, kMemoryPairSequence.size()> Pair_Sequence{};
    int Pair_Step = 0;
    int Board_Count = 0;
    int Board_Seconds = kMemoryFirstBoardSeconds;
    // Slot k's point, k = 1..20 (index 0 unused).
    std::array<eng::Vec2, kMemoryMaxCards + 1> Grid_Point{};
    float Flip_Time = kMemoryFlipTime;
    float Mismatch_Wait = kMemoryMismatchWait;

    // Names of the nodes, for finding them in the running scene.
    static constexpr const char* kBackgroundName = "MM_Background";
    static constexpr const char* kDarkPlateName = "MM_Dark_Plate";
    static constexpr const char* kRainbowName = "MM_Rainbow";
    static std::string coverName(int card);
    static std::string plateName(int card);
    static std::string pictureName(int card);
    static std::string praiseName(int burst);  // 1, 2
    static std::string ponyName(int pony);     // 1..4
    static std::string cloudName(int cloud);   // 1, 2

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildSky();
    void buildPonies();
    void buildCards();
    void boardFinished();
    void stopCardSteps();
    eng::Vec2 slotPoint(int card) const;

    MemoryBoard m_deck;
    // Taps turn cards only once the preview has closed.
    bool m_boardInPlay = false;
    // total_life when the current board's countdown started.
    int m_livesAtBoardStart = 0;

    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_darkPlate = nullptr;
    // By card, 1..20 (index 0 unused).
    std::array<eng::Sprite*, kMemoryMaxCards + 1> m_plate{};
    std::array<eng::Sprite*, kMemoryMaxCards + 1> m_picture{};
    std::array<eng::Sprite*, kMemoryMaxCards + 1> m_cover{};
    std::array<eng::ParticleSystemQuad*, 2> m_praise{};
    // This scene's own panel and hint overlay (also in setting_Memory_Match and Hand_Memory_Match, which the next
    // scene overwrites while this one may still run during the fade).
    setting_panel* m_panel = nullptr;
    Hand_Indication* m_hint = nullptr;
};
