/*
 * Builds the panel, level bar and pick-ups of the arcade scenes and settles what a pick-up pays. A
 * scene adds the panel and the bar to its layer, then creates coins and hearts and places them
 * itself. On each one the pony may touch, canPickUp comes first, itemBoxInLayer gives the box to
 * test, and collectItem pays through the panel. The item's node name alone tells a coin from a
 * heart.
 */
#include "game/arcade/ArcadeCommon.h"

#include "engine/core/Node.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"

namespace {

// The settings fan as a row to the left of the gear, top right.
constexpr int kPanelLayout = 3;
constexpr int kPanelZ = 100;
constexpr int kProgressZ = 5;

const eng::Vec2 kProgressBackPosition{200.0f, 710.0f};
const eng::Vec2 kProgressBarPosition{182.0f, 17.0f};

const char* const kCoinName = "COIN";
const char* const kHeartName = "HEART";
constexpr int kCoinPay = 10;

}  // namespace

setting_panel* addArcadePanel(eng::Node* layer, const std::string& unlockKey) {
    how_open = kPanelLayout;
    setting_panel* panel = setting_panel::create();
    layer->addChild(panel, kPanelZ);
    panel->Unschedule_Time_Method();
    // A key that was never stored counts as locked, so the lives and coins stay away until the
    // unlock is saved.
    if (Yes_Open_MiniGame && eng::Settings::getInstance().getBool(unlockKey, false)) {
        panel->MiniGame_Panal_Entry_Exit(1, 0.0f, 0.3f, 1.0f);
    }
    return panel;
}

ArcadeProgress addArcadeProgress(eng::Node* layer) {
    ArcadeProgress progress;
    progress.back = eng::Sprite::create("Common_Progress_Back.png");
    progress.back->setPosition(kProgressBackPosition);
    progress.back->setVisible(!Yes_Open_MiniGame);
    layer->addChild(progress.back, kProgressZ);

    progress.bar = eng::ProgressTimer::create(eng::Sprite::create("Common_Progress_Bar.png"));
    progress.bar->setType(eng::ProgressTimer::Type::Bar);
    progress.bar->setMidpoint({0.0f, 1.0f});
    // The percentage cuts the width only and leaves the height whole: at 50 the left half shows.
    progress.bar->setBarChangeRate({1.0f, 0.0f});
    progress.bar->setPercentage(0.0f);
    progress.bar->setPosition(kProgressBarPosition);
    // As a child of the back, the bar is hidden along with it in mini-game mode.
    progress.back->addChild(progress.bar, 1);
    return progress;
}

eng::Sprite* createArcadeCoin() {
    eng::Sprite* coin = eng::Sprite::create("Common_Coin.png");
    coin->setName(kCoinName);
    return coin;
}

eng::Sprite* createArcadeHeart() {
    eng::Sprite* heart = eng::Sprite::create("Common_Heart_Image.png");
    heart->setName(kHeartName);
    heart->setOpacity(0);
    return heart;
}

// A heart still fading in, say at opacity 254, is refused, and so is an item that collectItem has
// hidden, which keeps it from paying twice.
bool canPickUp(const eng::Node& item) {
    return item.isVisible() && item.getOpacity() == 255;
}

// Without a parent the position is taken as a world point. An item of 40 x 40 centred on (100,
// 200) gives a box from (80, 180).
eng::Rect itemBoxInLayer(const eng::Node& layer, const eng::Node& item) {
    const eng::Node* parent = item.getParent();
    const eng::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(item.getPosition()) : item.getPosition();
    const eng::Vec2 centre = layer.convertToNodeSpace(world);
    const eng::Size size = item.getContentSize();
    return {centre.x - size.width / 2.0f, centre.y - size.height / 2.0f, size.width, size.height};
}

bool collectItem(setting_panel& panel, eng::Node& item) {
    item.setVisible(false);
    if (item.getName() == kCoinName) {
        panel.coin_add(kCoinPay);
        return true;
    }
    // Every name other than the coin's counts as a heart.
    panel.Progress_Increse();
    return false;
}
