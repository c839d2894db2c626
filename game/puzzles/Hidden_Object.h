#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/puzzles/Hidden_Object_Levels.h"

namespace eng {
class Layer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;

// The hidden-object game: one of four pictures hides many small objects; a side panel lists five of them at a time
// as icons, and a tap on a listed object finds it, lets its icon go and brings the next one in. A hint button marks
// the first listed object, three times a scene.
//
// Story play (Yes_Open_MiniGame false) plays Hidden_Object_Level and then opens the next level on the level screen
// (or, after level 4, the level-complete popup and the mini-game). Mini-game play takes levels 1, 2, 3, 4, 1, ... as
// turns against the popup panel's countdown; a won turn pays 10 coins and every turn replaces the scene by a fresh
// one, until the last life is gone and the play ends in the level-failed popup. The back key belongs to the popup
// panel. Positions are design points in the layer; times in seconds.
class Hidden_Object final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Hidden_Object();

    void update(float dt) override;

    int Play_Level = 0;
    int Findable_Count = 0;
    int Found_Count = 0;
    int Hint_Taps = 0;

    // Object k and icon k (k = 1..hiddenObjectCount), null outside; the icon's tag holds its queue number.
    eng::Sprite* getObject(int k) const;
    eng::Sprite* getIcon(int k) const;
    eng::Sprite* getHintButton() const { return Hint_Button; }
    eng::Layer* getSidePanel() const { return Side_Panel; }
    const std::vector<int>& getSlotOrder() const { return Slot_Order; }

    // Names of the scene's nodes, for whoever needs to find them.
    static constexpr const char* kSidePanelName = "HO_Side_Panel";
    static constexpr const char* kHintButtonName = "HO_Hint_Button";

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;

    void For_MiniGame_Timer();
    void Create_Tool_According_Theme(int staticCount, int staticZ);
    void Tool_Texture(int level, int staticCount);
    void BG_Object_Create(int objectCount, int level);
    void BG_Object_Position(int level, int objectCount);
    void JSON_Create(int ponyCount);
    void Panel_Create(int objectCount);
    void generate_random(int n);
    void Hint_Button_Function(int findable);
    void Tool_End(int findable);
    void Hide_Character_Slot(eng::SkeletonAnimation* pony);
    void Animation_Play(eng::SkeletonAnimation* pony);

    void buildSkyAndCastle();
    void buildLateScenery();
    void findObject(int k);
    void endLevel();
    void nextTurn();
    bool isMinigameOpen() const;
    // Mini-game play with no life left: the play is lost and nothing more may be found.
    bool hasPlayFailed() const;

    std::array<eng::Sprite*, kMaxHiddenObjects + 1> Scene_Objects{};
    std::array<eng::Sprite*, kMaxHiddenObjects + 1> Object_Icons{};
    std::array<eng::Sprite*, 5> Static_Items{};
    std::array<std::string, 5> Static_Item_Files{};
    std::array<eng::Vec2, 5> Static_Item_Points{};
    std::array<eng::Vec2, kHiddenObjectSlots + 1> Panel_Slot_Points{};
    std::vector<int> Slot_Order;
    std::array<eng::SkeletonAnimation*, 4> Level_Ponies{};
    eng::Sprite* Background = nullptr;
    eng::Sprite* Hint_Button = nullptr;
    eng::Layer* Side_Panel = nullptr;
    eng::Sprite* Side_Panel_Back = nullptr;
    setting_panel* m_panel = nullptr;
    // total_life when this turn's countdown started.
    int m_livesAtTurnStart = 0;
};
