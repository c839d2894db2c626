#pragma once

#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "game/app/Screen_Template.h"
#include "game/care/CakeRules.h"

namespace eng {
class Button;
class Layer;
class ScrollView;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;

// Cake serving, house 9 of the level map and mini-game 2. Customer ponies walk up to the counter one at a time; a
// thought bubble shows the cake each one wishes; the child builds it from two sliding panels (a shape and its
// colour, a cream, a front decoration, a topping; each category unlocked by the one before), and once all four
// layers match the wish the cake slides aside: one tap boxes it, a second hands it over.
//
// Story mode (Yes_Open_MiniGame false): the sixth cake served completes the level and stores "Minigame_Open_2".
// Mini-game mode (Yes_Open_MiniGame and "Minigame_Open_2" true): each customer is one turn against the panel's
// countdown, 180 s and 30 s shorter each turn down to 30 s; a cake pays 10 coins, a timed-out customer walks off sad
// and costs a life; the panel's level-failed popup follows the last.
//
// Positions are design points of the scene layer (squeezed, top-anchored); times are seconds.
class CakeMaking_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    CakeMaking_View();

    // The countdown watch: ends the turn when the panel's countdown reaches exactly 0 in the mini-game.
    void update(float dt) override;

    // 3.5 s after the build: the first customer walks in.
    void Start_Effect();
    // 1: a new customer walks in; 2: the current one walks out, and the next walks in after it.
    void Character_Entry_Exit(int which);
    void Hide_Character_Slot(eng::SkeletonAnimation* skeleton);
    // The idle loop of the customer at the counter.
    void Animation_Play();
    // Sets up the next mini-game turn's countdown (nothing in story mode).
    void For_MiniGame_Timer();
    // Ends a mini-game turn, after a served cake or a timeout.
    void Minigame_Check();
    // The hand-over of a finished cake has ended.
    void Cake_Served();

    // A new wish in the bubble.
    void Thinking_Popup_Generate();
    // Lays out layers 2..4 inside layer 1 (index 1..4) for a shape.
    void Cake_Position(int shape, const std::array<eng::Sprite*, kCakeLayers + 1>& layers);
    void Side_Panel_Entry_Exit(int list);
    void CAKE_MAKING(int layer, int variant, int flag);
    // At most one praise voice per 1.5 s: the table carries the lock.
    void appriciation() override;
    void Cake_Making_Complete();

    // For tests and the flow.
    const CakeOrder& getOrder() const { return Cake_Wish; }
    int getCurrentCustomer() const { return Current_Customer; }
    eng::SkeletonAnimation* getCustomer(int k) const { return Customer_Pony[static_cast<size_t>(k)]; }
    eng::SkeletonAnimation* getFlyingPony(int k) const { return Flying_Pony[static_cast<size_t>(k)]; }
    int getServedCount() const { return Served_Count; }
    int getTurnSeconds() const { return Turn_Seconds; }
    bool isSadExit() const { return Sad_Exit; }
    bool isCakeDone() const { return Cake_Done != 0; }
    int getChosenShape() const { return Chosen_Shape; }
    bool isLayerMatched(int layer) const { return Layer_Match[static_cast<size_t>(layer)] != 0; }
    eng::Sprite* getCakeLayer(int layer) const { return Cake_Layer[static_cast<size_t>(layer)]; }
    eng::Sprite* getWishLayer(int layer) const { return Wish_Layer[static_cast<size_t>(layer)]; }
    eng::Sprite* getThoughtBubble() const { return Thought_Bubble; }
    eng::Sprite* getBoxPiece(int k) const { return Box_Piece[static_cast<size_t>(k)]; }
    eng::Sprite* getTickButton() const { return Tick_Button; }
    eng::Layer* getMainPanel() const { return Main_Panel; }
    eng::Layer* getSidePanel() const { return Side_Panel; }
    eng::Button* getCategoryButton(int k) const { return Category_Button[static_cast<size_t>(k)]; }
    eng::ScrollView* getItemList(int list) const { return Item_List[static_cast<size_t>(list)]; }
    eng::Button* getItemButton(int list, int item) const;
    setting_panel* getSettingPanel() const { return m_settingPanel; }

    static constexpr float kStartEffectDelay = 3.5f;
    static constexpr float kWalkInSeconds = 4.0f;
    static constexpr float kWalkOutSeconds = 3.0f;
    static constexpr float kNextTurnDelay = 2.5f;

protected:
    // The tick, the boxing tap and the hand-over tap.
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    // The back key does nothing here, nor in the popup panel.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildScenery();
    void buildFlyingPony(int k);
    void buildCakeBoxAndBubble();
    void Panel_Create_Method();
    void Tool_Texture();
    void buildItemList(int list);
    void buildCategoryList();
    void arriveAtCounter();
    void reloadThumbnails(int list, int shape);
    void onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type);
    void pickShape(int shape);
    void pickTopping(int topping);
    void squashCake(float halfSeconds);
    void setLayerPicture(eng::Sprite* layer, const std::string& file);
    void lockCategoriesAfterShape();
    void closeBubble();
    bool tapTick(const eng::Touch* touch);
    bool tapBoxing();
    bool tapHandOver();
    eng::SkeletonAnimation* currentCustomer() const;

    // Flow.
    std::array<eng::SkeletonAnimation*, 5> Customer_Pony{};  // 1..4
    std::array<eng::SkeletonAnimation*, 5> Flying_Pony{};    // 1..4
    int Current_Customer = 1;
    int Served_Count = 0;
    int Turn_Seconds = kFirstTurnSeed;
    bool Sad_Exit = false;

    // Building.
    CakeOrder Cake_Wish;
    int Chosen_Shape = 0;
    int Current_Category = 0;
    std::array<eng::Sprite*, kCakeLayers + 1> Cake_Layer{};
    std::array<eng::Sprite*, kCakeLayers + 1> Wish_Layer{};
    std::array<int, kCakeLayers + 1> Layer_Match{};
    int Cake_Done = 0;
    eng::Layer* Main_Panel = nullptr;
    eng::Layer* Side_Panel = nullptr;
    eng::ScrollView* m_categoryList = nullptr;
    std::array<eng::Button*, kCakeLayers + 1> Category_Button{};
    std::array<eng::ScrollView*, kItemLists + 1> Item_List{};
    std::array<std::array<eng::Button*, kCakeChoices + 1>, kItemLists + 1> Item_Button{};
    eng::Sprite* Tick_Button = nullptr;
    eng::Sprite* Thought_Bubble = nullptr;
    std::array<eng::Sprite*, 5> Box_Piece{};  // 1..4
    std::array<std::string, kItemLists + 1> Category_Icon;
    std::array<std::string, kItemLists + 1> List_Prefix;
    std::array<std::string, kItemLists + 1> Layer_File;

    // Scenery; the table also carries the praise lock.
    eng::Sprite* m_table = nullptr;
    eng::Sprite* m_plate = nullptr;

    setting_panel* m_settingPanel = nullptr;
};
