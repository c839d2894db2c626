#pragma once

#include "engine/core/Types.h"

class Power_Purchase_Screen;
class setting_panel;

// What the level game (GameScene) and the challenge (GameChallengeScene) do differently: the scene that plays a game
// chooses its mode once, and the bubble scene and its parts ask the mode's rules instead of which game is running.
// Distances are layer units unless said otherwise.
struct BubbleMode {
    // --- What is played and what a win keeps ---
    // The level stored in "current_level": its layout, its cats, a target of 7 points a ball, and on a win its
    // progress, high score, stars and the next level. Otherwise a layout of levels 71..100, a target of 7000 and the
    // best score kept in "challenge_highscore".
    bool playsMapLevel;
    int shotLimit;  // shots a game, 0 for none; the game ends well with the drop after the last one
    // The cats and their counter, the boss, and the top bar the board hangs from and shots land against. Without
    // it, the info pad shows the score and the shots left where the cat counter stands.
    bool hasCats;
    bool refillsBoard;                // a board pulled far enough down gets 20 new rows
    bool countsDailyMissions;         // item uses and the third star count towards the daily missions
    float (*descentStep)(int level);  // how far the board sinks every 0.1 s
    float bandAboveScreen;            // how far above the screen the celebration and the colour remover reach

    // --- Looks ---
    bool backgroundOnDesignCentre;  // the background stands at the design centre, not the window's
    bool emptyItemsDisabled;        // item buttons are dimmed, and an empty item's takes taps once one is bought
    bool showsLightningLine;        // the bolt is drawn when a popped or removed lightning ball goes off
    bool removerHitBurst;           // a ball the colour remover takes bursts with the hit effect
    bool shopDimmedOnLoss;
    float readyBallRise;                 // the first ready ball appears this far above its place
    float reloadSeconds;                 // the waiting balls' first move after a shot
    setting_panel** panelGlobal;         // BS_Setting or BSM_Setting
    Power_Purchase_Screen** shopGlobal;  // Power_Popup or Power_Popup_Mini
    bool hideBanner;                     // the bottom banner goes at entry
    float readyDelay;                    // seconds before the ready drop starts
    int readyOvershootBalls;             // the ready drop lifts the board this many balls too high, then settles
    float scoreBarX;                     // score bar frame x, in fScaleX units
    float scoreBarFactor;                // frame and bar scale factor
    float starFactor;                    // star slots and stars
    eng::Vec2 shopButtonDesign;          // design point of the shop button (its y gets i5Width)
    eng::Vec2 powerButtonDesign;         // and of the power button

    // --- The won game's celebration ---
    enum class Shower {
        // Balls thrown up under gravity that bounce off the walls, moved by one timer; the final shower waits for
        // the first one to come down.
        Thrown,
        // Balls on arcs of their own, each popping with its own flash; the final shower starts as soon as the board
        // has popped, and the result opens when its last ball lands.
        Arcs,
    };
    float celebrationDelay;        // seconds from the win to the celebration
    float celebrationPopInterval;  // seconds between the board's balls popping
    int firstShowerBalls;
    Shower shower;
};

const BubbleMode& bubbleLevelMode();
const BubbleMode& bubbleChallengeMode();
