#pragma once

#include <array>

#include "game/app/MiniGameTiles.h"
#include "game/app/Screen_Template.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The mini-game menu behind the level map's fifteenth house: the nine mini-games as picture tiles, three to a page.
// A tile is open when its "Minigame_Open_%d" key is true; locked tiles are grey and carry a padlock, and tapping one
// only shows a native message. Tapping an open tile starts its game in mini-game mode through a 1 s fade. The back
// key (after 2 s) and the menu button return to the level map. Nothing is stored: the locks are read on every entry
// and the menu always opens on its first page.
class minigame_levelscreen final : public Screen_Template {
public:
    // Seconds.
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kTileLockSeconds = 1.1f;  // a second tile tap within this is ignored
    static constexpr float kGameStartDelay = 1.0f;   // from an open tile's tap to go_to_minigame
    static constexpr float kMenuButtonDelay = 1.1f;  // from the menu button's tap to go_to_levelscreen
    static constexpr float kPageShowSeconds = 0.2f;  // a page's tiles grow in

    // Opacities (0..255): a page button is live only at full opacity.
    static constexpr int kLiveButton = 255;
    static constexpr int kDimButton = 150;

    static eng::Scene* createScene();

    // Starts the game of the selected tile in mini-game mode as a fresh play (the per-play globals reset, four lives),
    // through a 1 s fade; an unknown tag starts nothing.
    void go_to_minigame();
    // A new level map through a 1 s fade.
    static void go_to_levelscreen();
    // Shows the page of the page index: its three tiles grow in and the page buttons show whether they lead on.
    void Next_Prev_Function();

    minigame_levelscreen();

    // Tiles and locks by mini-game number 1..9.
    eng::Sprite* getTile(int number) const { return m_tiles[static_cast<size_t>(number)]; }
    eng::SkeletonAnimation* getLock(int number) const { return m_locks[static_cast<size_t>(number)]; }
    eng::Sprite* getBackground() const { return m_background; }
    eng::Sprite* getNextButton() const { return m_nextButton; }
    eng::Sprite* getPreviousButton() const { return m_previousButton; }
    eng::Sprite* getMenuButton() const { return m_menuButton; }
    int getPageIndex() const { return m_pageIndex; }
    int getSelectedTag() const { return m_selectedTag; }

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void addTile(int number);
    eng::Sprite* addPageButton(float x, bool mirrored);
    // Whether a page button takes a tap at the point: live, idle and under the point.
    bool isPageButtonReady(const eng::Sprite* button, const eng::Vec2& point) const;
    void pressPageButton(eng::Sprite* button, int pageStep);
    void pressMenuButton();
    void tapTile(int number);

    eng::Sprite* m_background = nullptr;
    std::array<eng::Sprite*, kMiniGameCount + 1> m_tiles{};
    std::array<eng::SkeletonAnimation*, kMiniGameCount + 1> m_locks{};
    eng::Sprite* m_nextButton = nullptr;
    eng::Sprite* m_previousButton = nullptr;
    eng::Sprite* m_menuButton = nullptr;
    int m_pageIndex = 0;
    int m_selectedTag = 0;
};
