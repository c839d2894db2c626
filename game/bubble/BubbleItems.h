#pragma once

#include <array>
#include <string>

#include "engine/core/Types.h"
#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleTags.h"

namespace eng {
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace eng

class BubbleCats;
class BubbleField;
class BubbleHost;
class BubbleSpecials;

// The seven power-up items of both bubble games: the buttons of the item bar, the stored counts, the three tools
// the child drags onto the board (hammer, brush, colour remover) with their cursor and blinking cell marks, the
// three special shots (bomb shot, rainbow ball, fire ball) and the bomb shot's blast. The state lives in State (the
// bar's widgets, itemMode, loadedItem, hammerCell, removeColorBalls, itemBombBalls, ...); the timers run on the
// scene's layer.
class BubbleItems final {
public:
    static constexpr int kAimLine = 0;
    static constexpr int kHammer = 1;
    static constexpr int kBombShot = 2;
    static constexpr int kBrush = 3;
    static constexpr int kRainbow = 4;
    static constexpr int kColorRemover = 5;
    static constexpr int kFireBall = 6;
    static constexpr int kCountCap = 9999;
    static constexpr int kColorRemoverMax = 100;

    // The item bar, the counts, the item in hand and where the tools' effects stand.
    struct State {
        std::array<eng::MenuItemSprite*, BubbleTags::kItemCount> itemButtons{};
        std::array<eng::Sprite*, BubbleTags::kItemCount> itemIcons{};
        std::array<eng::Sprite*, BubbleTags::kItemCount> itemLocks{};
        std::array<eng::Label*, BubbleTags::kItemCount> itemLabels{};
        eng::Sprite* checkMark = nullptr;  // shown by the aim line's button once the aim line is used
        std::array<int, BubbleTags::kItemCount> itemCount{};
        int itemMode = -1;    // tool being aimed: 1 hammer, 3 brush, 5 colour remover
        int loadedItem = -1;  // 2, 4 or 6 while that special shot is the ball ready to shoot
        int hammerCell = -1;
        int brushCell = -1;
        int removeColorCell = -1;
        std::array<int, kColorRemoverMax> removeColorBalls{};
        int removeColorCount = 0;
        int removeColorStep = 0;
        std::array<int, BubbleBoard::kCells> itemBombBalls{};
        int itemBombBallCount = 0;
        int itemBombBallStep = 0;
    };

    BubbleItems(BubbleField& field, BubbleHost& host, BubbleSpecials& specials, BubbleCats& cats);

    State& state() { return m_state; }
    const State& state() const { return m_state; }

    // "Bubble_Shooter_Item_<item>", the stored count of an item.
    static std::string countKey(int item);
    // The shot value a special-shot item loads (33, 35, 37), 0 for the other items.
    static int shotValueOf(int item);
    // The cursor tag of a tool item (2007, 2008, 2009), -1 for the other items.
    static int cursorTagOf(int item);

    // A tap on the item button with menu tag `tag` (item + 1), past the game's pause test.
    void onItemButton(int tag);
    // The finger moved with a tool armed: the cursor follows and the cells the tool would take blink.
    void onToolMoved(eng::Vec2 point);
    // The finger let go with a tool armed and its cursor present: the tool strikes, flies back or is put away.
    void onToolReleased(eng::Vec2 point);
    // Stores min(count, 9999) for the item (and its copy under "item_count<item + 1>"), refreshes the bar and
    // enables the item's button.
    void setBottomItemCount(int item, int count);
    // Puts an item's icon back after its tool was used or put away: asleep below its button without a count,
    // breathing otherwise.
    void setBottomItemState(int item);
    // The bomb shot touched the ball in `cell`: the balls around it pop, one every 0.04 s.
    void removeBombBallsByBombItem(int cell);
    // The colour remover and the bomb-shot blast stop where they are, and a colour remover still swinging takes
    // nothing (the board is about to be renumbered).
    void stopEffects();

private:
    void useAimLine(int item);
    void armTool(int item);
    void loadSpecialShot(int item);
    void wakeOtherItems(int item);
    void useOneCount(int item);

    eng::Sprite* cursor() const;
    eng::Sprite* addCellMark(int tag, int cell);
    void removeCellMarks(int lastTag);
    void showMarks(int cell);
    int targetAt(eng::Vec2 point) const;

    void startHammer(int cell, eng::Sprite* toolCursor);
    void onHammerEffectRotateEnd(eng::Node* toolCursor);
    void startBrush(int cell, eng::Sprite* toolCursor);
    void onBrushEffectRotateEnd(eng::Node* toolCursor);
    void startColorRemover(int cell, eng::Sprite* toolCursor);
    void onRemoveColorEffectRotateEnd(eng::Node* toolCursor);
    void onRemoveColorEffectTimer(float dt);
    void onRemoveBombByItemEffectTimer(float dt);
    // Pops a ball the colour remover takes: 14 points, its cat, its hex neighbours.
    void removerPops(int cell, bool withHitBurst);

    BubbleField& m_field;
    BubbleHost& m_host;
    BubbleSpecials& m_specials;
    BubbleCats& m_cats;
    State m_state;
};
