#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/care/StableCleanSteps.h"
#include "game/care/StableCleanZones.h"

namespace eng {
class Node;
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class Hand_Indication;
class setting_panel;

// Stable cleaning, level kind 1: the child clears the garbage into the dustbin and the dirty hay into the trolley,
// sprays the spiders away, wipes the cobwebs, cleans the wall stains and smudges, sweeps the floor dirt, gathers the
// floor hay with the fork shovel into a bundle for the trolley and catches the flies with the net. Then the pony
// walks into its clean stable and the level-complete popup opens.
//
// One counter, Stable_Count, gates every step (StableCleanSteps.h): only the current step's object can be lifted,
// and a touch lifts at most one thing. When a step ends, its container or tool glides off and the next one glides on
// with its hint. Play state lives in the nodes: dirt is dirty while its opacity is above 0, a piece is still to be
// cleared while it is visible, a spider or fly is done at opacity 254, the fork shovel is loaded at 254, the hay
// bundle carries tag 5 once it lies in the trolley, and anything that runs an action cannot be lifted.
//
// Positions are points of the scene layer (design points; the layer is squeezed to 80 % of the width, so side items
// wait i5Width beyond the design edges). Times are seconds, rotations degrees clockwise.
class Stable_Clean_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Stable_Clean_View();

    // The praise voice, at most one in any 2 s: the barrel runs the lock.
    void appriciation() override;

    // The dustbin, the trolley or a tool glides to `point` shifted left by i5Width in 1 s (after `delay`), with
    // "Panel Entry.mp3", and then shows hint `hint`; a hint hand showing before goes at once and again 0.21 s later.
    void Entry_Exit_Effect(eng::Node* node, eng::Vec2 point, float delay, int hint);
    // The hand's glide or tap for hint 1..10 (StableCleanSteps.h); any other number only hides the hand.
    void Hint_Function(int hint);
    // The arrow over the next target of kind 1..6; other kinds, or no target left, show no arrow.
    void Arrow_Hint_Function(int kind);
    // Ends the use of whatever is held: stops the tool's particles and sounds, and sends the piece home or the tool
    // back to its rest point in 0.2 s with its hint. A loaded fork shovel stays where it is.
    void Tool_End();
    // A tool back at `point` (before the shift) in 0.2 s, unwiggled, then its tap hint.
    void Common_Method_For_End(eng::Node* node, eng::Vec2 point, int hint);
    // A piece dropped into the dustbin or the trolley: a copy of `picture` tumbles in between the container's front
    // and back, the container bumps, a burst at `burstPoint` (before the shift) and praise; one unit done.
    void Garbage_Remove_Method(eng::Node* container, eng::Sprite* piece, eng::Vec2 burstPoint,
                               const std::string& picture, eng::Vec2 copyPoint, float drop, float endScale,
                               float endRotation, int hint);
    // One stroke of a tool on a dirt object; when the dirt is gone, a burst at `point`, praise and one unit done.
    void Dirt_Remove_Method(eng::Sprite* dirt, eng::Vec2 point, eng::ParticleSystemQuad* particles, int kind);
    // The pony's endless idle loop, once it has walked in.
    void Animation_Play();
    // The stable's pony look: plain face, no wings.
    void Hide_Character_Slot(eng::SkeletonAnimation* skeleton);
    // Fills Garbage_WS and Garbage_WOS.
    void Garbage_String();

    // The step counter and what is in the child's hand.
    int Stable_Count = 0;
    bool Stable_Tool_Held = false;
    int Held_Garbage = 0;  // 1..6, 0 for none
    int Held_Hay = 0;      // 1..7, 0 for none
    int Spray_In_Use = 0;  // 1 while in use
    int Web_Duster_In_Use = 0;
    int Dust_Cleaner_In_Use = 0;
    int Brush_In_Use = 0;
    int Broom_In_Use = 0;
    int Fork_In_Use = 0;
    int Bundle_In_Use = 0;
    int Net_In_Use = 0;
    float Fork_Grab_X = 0.0f;  // the fork shovel's x when it was last taken
    float Fork_Last_X = 0.0f;  // and before its last sweep step
    int Shovel_Sound_Id = 0;   // the looping shovel sound
    eng::Vec2 Bundle_Home;     // where the hay bundle waits after the sweep
    std::array<eng::Vec2, 6> Garbage_Home;
    std::array<eng::Vec2, 7> Hay_Home;
    std::array<eng::Vec2, 7> Stable_Tool_Rest;  // before the i5Width shift
    std::array<std::string, 6> Garbage_WS;      // garbage pictures at rest
    std::array<std::string, 6> Garbage_WOS;     // and in the hand

    // Node names, for finding them in the running scene: "Garbage_1".."Garbage_6", "Dirty_Hay_1".."Dirty_Hay_7",
    // "Floor_Dirt_%d", "Floor_Hay_%d", "Wall_Stain_%d", "Wall_Smudge_%d", "Cobweb_%d", "Spider_%d", "Fly_%d",
    // and these.
    static constexpr const char* kBackgroundName = "Stable_Background";
    static constexpr const char* kBarrelName = "Barrel";
    static constexpr const char* kDustbinName = "Dustbin";
    static constexpr const char* kTrolleyName = "Trolley";
    static constexpr const char* kNetName = "Net";
    static constexpr const char* kSprayName = "Spray";
    static constexpr const char* kWebDusterName = "Web_Duster";
    static constexpr const char* kDustCleanerName = "Dust_Cleaner";
    static constexpr const char* kBrushName = "Brush";
    static constexpr const char* kBroomName = "Broom";
    static constexpr const char* kForkShovelName = "Fork_Shovel";
    static constexpr const char* kHayBundleName = "Hay_Bundle";
    static constexpr const char* kPonyName = "Stable_Pony";
    static std::string nodeName(const char* kind, int number);

    // The hay bundle's tag once it lies in the trolley.
    static constexpr int kBundleInTrolleyTag = 5;

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildDirtAndHay();
    void buildPropsAndTools();
    void buildToolParticles();
    void buildPiecesAndWallDirt();
    void buildFliesAndSpiders();
    void buildFly(int j);
    void buildPony();

    // The pick-up steps shared by everything but the fork shovel, with the arrow of `arrowKind` (0: none).
    void Common_Method_For_Click(eng::Node* node, int arrowKind);
    // The first object of the current step under Touch_Point, lifted; false when there is none.
    bool pickUp();
    bool canLift(eng::Node* node, StableObject object) const;
    void liftGarbage(int k);
    void liftDirtyHay(int k);
    void liftTool(eng::Node* tool, int& inUse, int arrowKind);
    void liftForkShovel();
    void wiggle(eng::Node* tool, float degrees);

    void applySpray();
    // One stroke of the held dirt tool's zone on the first of `dirt` it meets; at the step's end the tool goes.
    void applyDirtTool(StableBox zone, std::span<eng::Sprite* const> dirt, eng::ParticleSystemQuad* particles, int kind,
                       StableObject object);
    void applyForkShovel();
    void applyNet();
    void dropGarbage();
    void dropDirtyHay();
    void dropBundle();
    void hitSpider(int j);
    void catchFly(int j);
    void Finale();

    // The step change made once Stable_Count has reached `count`.
    void changeStep(int count);
    eng::Node* mover(StableMover which) const;
    eng::Vec2 shifted(eng::Vec2 point) const;
    static StableBox boxOf(const eng::Node* node);

    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_barrel = nullptr;
    std::array<eng::Sprite*, 3> m_floorDirt{};
    std::array<eng::Sprite*, 3> m_floorHay{};
    std::array<eng::Sprite*, 8> m_wallStain{};
    std::array<eng::Sprite*, 9> m_wallSmudge{};
    std::array<eng::Sprite*, 3> m_cobweb{};
    std::array<eng::Sprite*, 6> m_garbage{};
    std::array<eng::Sprite*, 7> m_dirtyHay{};
    std::array<eng::SkeletonAnimation*, 5> m_fly{};
    std::array<eng::SkeletonAnimation*, 3> m_spider{};
    eng::Sprite* m_bundle = nullptr;  // part 1 of the hay bundle; parts 2 and 3 are its children
    eng::Sprite* m_bundlePart2 = nullptr;
    eng::Sprite* m_bundlePart3 = nullptr;
    eng::Sprite* m_net = nullptr;
    eng::Sprite* m_dustbin = nullptr;
    eng::Sprite* m_trolley = nullptr;
    eng::Sprite* m_spray = nullptr;
    eng::Sprite* m_webDuster = nullptr;
    eng::Sprite* m_dustCleaner = nullptr;
    eng::Sprite* m_brush = nullptr;
    eng::Sprite* m_broom = nullptr;
    eng::Sprite* m_forkShovel = nullptr;
    eng::ParticleSystemQuad* m_shovelHay = nullptr;
    eng::ParticleSystemQuad* m_sprayMist = nullptr;
    eng::ParticleSystemQuad* m_webDust = nullptr;
    eng::ParticleSystemQuad* m_cleanerDust = nullptr;
    eng::ParticleSystemQuad* m_brushFoam = nullptr;
    eng::ParticleSystemQuad* m_broomDust = nullptr;
    eng::SkeletonAnimation* m_pony = nullptr;
    // This scene's own panel and hint overlay (also in SC_setting and SC_Hand_Indication, which the next stable
    // scene overwrites while this one may still run during the fade).
    setting_panel* m_panel = nullptr;
    Hand_Indication* m_hint = nullptr;
};
