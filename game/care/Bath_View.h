#pragma once

#include <array>
#include <string>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/care/BathStepHost.h"
#include "game/care/BathTools.h"

namespace eng {
class GridNode;
class Layer;
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;
class Hand_Indication;

// The bath, house 3 of the level map: the pony sits in a tub and the child washes it with eight tools from a side
// panel of three pages, in a fixed order (soap, shower, towel, shampoo, shower, towel, comb, spray). The one usable
// tool shows at full opacity; the child drags it over the pony, and each tool turns the pony's spots (foam, drops,
// shampoo, dirt) until all of its step's spots are done (BathSteps). After the second towel the pony jumps out onto
// the floor and the tub slides away; after the spray the panel leaves and the level-complete popup opens, which
// opens the next house. Nothing is stored by the bath itself.
//
// Positions are design points of the scene layer (the squeezed, top-anchored layer of the scene template) unless
// said otherwise; times are seconds.
class Bath_View final : public Screen_Template, private BathStepHost {
public:
    static eng::Scene* createScene();

    Bath_View();

    // The entry, 1.5 s after the build: the panel slides in, the water rises, the pony walks up and jumps in.
    void Start_Effect();
    // Shows page Bath_Page of the tool panel: its plates pop in one after another, the others vanish.
    void Next_Prev_Function();
    // The end of the step of tool Bath_Tool: praise, that tool dimmed, the next one lit with its hint, or, after
    // the last, the bath's end.
    void Tool_Unlock();
    // Puts the held tool back on its plate.
    void Tool_End();
    // The pony jumps out of the tub onto the floor, and the tub slides away.
    void Tub_Effect();
    // The scene's idle loop of the pony and its shadow.
    void Animation_Play();
    // The place of the pony's spot "<prefix>_<index>": its bone's position plus (40, -30), in world space; a spot
    // the pony lacks is at Park_Position.
    eng::Vec2 Slot_Point(int index, const std::string& prefix);

    int getBathTool() const { return Bath_Tool; }
    int getBathPage() const { return Bath_Page; }
    int getBathCount() const { return Bath_Count; }
    bool isToolHeld() const { return Bath_Tool_Held; }
    eng::SkeletonAnimation* getPony() const { return m_pony; }
    eng::SkeletonAnimation* getShadow() const { return m_shadow; }
    eng::Sprite* getTub() const { return m_tub; }
    eng::Sprite* getRisingWater() const { return m_risingWater; }
    eng::Sprite* getWaterSurface() const { return m_waterSurface; }
    eng::Layer* getPanelLayer() const { return m_panelLayer; }
    eng::Sprite* getNextArrow() const { return m_nextArrow; }
    eng::Sprite* getPreviousArrow() const { return m_previousArrow; }
    // Tools 1..8.
    eng::Sprite* getPlate(int tool) const { return Tool_Plate[static_cast<size_t>(tool)]; }
    eng::Sprite* getToolSprite(int tool) const { return Tool_Sprite[static_cast<size_t>(tool)]; }
    eng::Sprite* getToolDot() const { return Tool_Dot; }
    eng::ParticleSystemQuad* getTapWater() const { return m_tapWater; }
    eng::ParticleSystemQuad* getShine() const { return m_shine; }
    eng::ParticleSystemQuad* getCombParticles() const { return m_combParticles; }

    static constexpr float kStartEffectDelay = 1.5f;

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;
    // The bath ignores every key, and its popup panel ignores the back key too.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildTub();
    void buildPony();
    void Panel_Create_Method();
    void Tool_Texture();
    void All_Tool_Particle_Create();
    void Hide_Character_Slot();

    eng::ParticleSystemQuad* stoppedParticles(eng::Node* parent, const char* plist, int z, eng::Vec2 position);
    void jumpIntoTub();
    void leaveTub();
    bool tapArrow(eng::Sprite* arrow, const eng::Vec2& panelPoint, int pageStep);
    void pickTool(int tool);
    void startToolEffect(int tool);
    void endStep();
    void hintFromPlate(int tool);
    void stopToolParticles();
    unsigned int playOnce(const char* file);
    unsigned int playLooping(const char* file);
    static void stopSound(unsigned int id);

    // BathStepHost: the pony's spots, the bath lock on the background, the steps' effects.
    bool isSpotShown(const Slot_Family& family, int index) const override;
    bool isSpotHidden(const Slot_Family& family, int index) const override;
    bool isSpotUnderDot(const Slot_Family& family, int index) override;
    void setSpotShown(const Slot_Family& family, int index, bool shown) override;
    bool isBathLockFree() const override;
    void takeBathLock(float seconds) override;
    bool dotOverlaps(const BathBox& area) const override;
    BathPoint ponyCentre() const override;
    void playRubSound() override;
    void restartTowelBurst(int step) override;
    void playShampooVoice() override;
    void combBurst(int spot) override;
    void restartShine() override;
    void stopShine() override;

    // The tool of the step under way (the one last picked), 1..8; the page shown; whether the child holds it; the
    // steps' counter.
    int Bath_Tool = 1;
    int Bath_Page = 0;
    bool Bath_Tool_Held = false;
    int Bath_Count = 0;
    // Where a tool rests on its plate.
    eng::Vec2 Tool_Rest_Point{80.0f, 78.0f};
    // The held tool's looping sound (or a towel's last rub), and the last shampoo voice.
    unsigned int Tool_Sound_Id = 0;
    unsigned int Shampoo_Sound_Id = 0;
    // The touch in the current tool's plate space, and the last spot place computed.
    eng::Vec2 m_fingerPoint;
    eng::Vec2 m_spotPoint;
    // Pictures per tool, entries 1..8.
    std::array<std::string, 20> m_thumbnailNames;
    std::array<std::string, 20> m_inHandNames;

    // The background also carries Bath_Lock: a running delay on it means the lock is taken.
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_tub = nullptr;
    eng::GridNode* m_risingGrid = nullptr;
    eng::Sprite* m_risingWater = nullptr;
    eng::Sprite* m_tubBack = nullptr;
    eng::GridNode* m_surfaceGrid = nullptr;
    eng::Sprite* m_waterSurface = nullptr;
    eng::ParticleSystemQuad* m_tapWater = nullptr;
    eng::SkeletonAnimation* m_pony = nullptr;
    eng::SkeletonAnimation* m_shadow = nullptr;
    // Invisible: its box is the held tool's working area.
    eng::Sprite* Tool_Dot = nullptr;

    eng::Layer* m_panelLayer = nullptr;
    eng::Sprite* m_board = nullptr;
    eng::Sprite* m_nextArrow = nullptr;
    eng::Sprite* m_previousArrow = nullptr;
    std::array<eng::Sprite*, kBathToolCount + 1> Tool_Plate{};
    std::array<eng::Sprite*, kBathToolCount + 1> Tool_Sprite{};
    eng::Sprite* m_staticSoap = nullptr;
    std::array<eng::Sprite*, 2> m_showerExtraParts{};

    eng::ParticleSystemQuad* m_splash = nullptr;
    eng::ParticleSystemQuad* m_combParticles = nullptr;
    eng::ParticleSystemQuad* m_soap = nullptr;
    std::array<eng::ParticleSystemQuad*, 2> m_showerWater{};
    std::array<eng::ParticleSystemQuad*, 2> m_towelDrops{};
    eng::ParticleSystemQuad* m_shampoo = nullptr;
    eng::ParticleSystemQuad* m_spray = nullptr;
    eng::ParticleSystemQuad* m_shine = nullptr;

    setting_panel* m_settingPanel = nullptr;
    Hand_Indication* m_hand = nullptr;
};
