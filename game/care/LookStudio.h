#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/app/Pony_Look.h"
#include "game/app/Screen_Template.h"
#include "game/care/LookStudioTable.h"

namespace eng {
class Button;
class Layer;
class Ref;
class ScrollView;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class setting_panel;

// The studio the make-up and dress-up scenes share; each is this class with its own table (LookStudioTable).
//
// The pony comes in from the right while the main panel of category buttons slides in from the left. A category
// tap swaps the side panel to that category's list of item buttons; an item tap puts that variant of the
// category's slot families on the pony and into the look array (Tool_Selected_Maintain or
// Tool_Selected_Maintain_DV), and a tap on the worn item takes it off again. Locked items carry a video badge:
// their tap asks the host for a rewarded video, and the reward unlocks the item for good in the settings store.
// Once an item of every category has been put on in this visit the Done button appears; its tap opens the
// level-complete popup of the scene's setting_panel, which stores the next house open.
//
// Positions are design points of the scene layer (squeezed and top-anchored by the scene template) unless said
// otherwise; times are seconds.
class LookStudio : public Screen_Template {
public:
    // The one handler of every category button, item button and video badge: only a touch's end counts.
    void onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type);
    // Shows variant n of the family named by the prefix and writes it into the look (n = the plain variant
    // brings back the plain face).
    void Tool_Click(const std::string& prefix, int count, int n);
    // Hides variants 1..count of the family and takes the current category's item off.
    void Hide_Particluer_Slot(const std::string& prefix, int count);
    // The side panel slides out and back in with the current category's list.
    void Side_Panel_Entry_Exit();
    // The entry, kStartEffectDelay after the build: the main panel slides in, the pony comes in.
    void Start_Effect();
    // The pony shows the current look.
    void Maintain_MakeUp_DressUp();
    // The scene's idle loop of the pony (and its shadow).
    void Animation_Play();
    void Hide_Character_Slot();

    const LookStudioTable& getTable() const { return m_table; }
    int getCurrentCategory() const { return Current_Category; }
    int getTappedItem() const { return Tapped_Item; }
    int getWornItem(int category) const { return Worn_Item[static_cast<size_t>(category)]; }
    bool isCategoryTried(int category) const { return Category_Tried[static_cast<size_t>(category)] == 1; }
    bool isDoneShown() const { return Done_Shown; }
    eng::SkeletonAnimation* getPony() const { return m_pony; }
    eng::SkeletonAnimation* getShadow() const { return m_shadow; }
    eng::Sprite* getDoneButton() const { return Done_Button; }
    eng::Layer* getMainPanel() const { return Main_Panel; }
    eng::Layer* getSidePanel() const { return Side_Panel; }
    eng::ScrollView* getCategoryList() const { return m_categoryList; }
    // Categories 1..n, items 1..n.
    eng::ScrollView* getItemList(int category) const;
    eng::Button* getCategoryButton(int category) const;
    eng::Button* getItemButton(int category, int item) const;
    eng::Button* getLockBadge(int category, int item) const;

    static constexpr float kStartEffectDelay = 4.0f;

protected:
    explicit LookStudio(const LookStudioTable& table);

    // A touch that begins on the shown Done button completes the level.
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    // The studio ignores every key, and its popup panel ignores the back key too.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildPony();
    void Panel_Create_Method();
    void Tool_Texture();
    void buildSidePanel();
    void buildMainPanel();

    void categoryTap(eng::Button* button, int category);
    void itemTap(int item);
    void takeOff();
    void stopItemButtons();
    void pollVideoReward();
    void doneTap();
    LookArray look();
    setting_panel*& panelGlobal();

    const LookStudioTable& m_table;

    // The open category, 0 until the first category tap; the item (or category) of the last accepted tap.
    int Current_Category = 0;
    int Tapped_Item = 0;
    // Per category (entries 1..n): the item put on in this visit and still worn, and whether one was put on.
    std::vector<int> Worn_Item;
    std::vector<int> Category_Tried;
    bool Done_Shown = false;
    // The locked item whose tap asked for the video that is still to pay out (category 0: none).
    int m_videoCategory = 0;
    int m_videoItem = 0;
    // Per category: the button's picture and the thumbnails' prefix.
    std::vector<std::string> Category_Icon;
    std::vector<std::string> List_Prefix;

    eng::Sprite* Done_Button = nullptr;
    eng::SkeletonAnimation* m_pony = nullptr;
    eng::SkeletonAnimation* m_shadow = nullptr;
    eng::Layer* Main_Panel = nullptr;
    eng::Layer* Side_Panel = nullptr;
    eng::ScrollView* m_categoryList = nullptr;
    std::vector<eng::ScrollView*> Item_List;               // [category]
    std::vector<eng::Button*> m_categoryButtons;           // [category]
    std::vector<std::vector<eng::Button*>> m_itemButtons;  // [category][item]
    std::vector<std::vector<eng::Button*>> m_lockBadges;   // [category][item]
    setting_panel* m_settingPanel = nullptr;
};
