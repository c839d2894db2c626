// Every scene and every popup the game opens, at rest: its buttons and texts lie inside the screen, no two live
// buttons overlap, and no text is more than a tenth covered by a sprite drawn above it. The overlaps the game's rules
// make on purpose are named below with their reasons.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/More_Game.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/bubble/GameScene.h"
#include "game/bubble/Power_Purchase_Screen.h"
#include "game/puzzles/Hidden_Object.h"
#include "game/puzzles/Jigsaw_Puzzle.h"
#include "game/puzzles/spot_the_difference.h"
#include "game/screens/Loading_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/Splash_Screen.h"
#include "tests/game/all_scenes/LayoutCheck.h"
#include "tests/game/all_scenes/SceneList.h"
#include "tests/game/all_scenes/TextPictures.h"
#include "tests/game/support/FindPanel.h"
#include "tests/support/Harness.h"

namespace {

using layout_check::Fault;

// The pictures of the buttons that scenes hit-test themselves, by the sprite's box ('*': every picture so named).
const std::vector<std::string> kSpriteButtons = {
    "BSLS_Star_0.png",
    "BSLS_Star_1.png",
    "Common_Done.png",
    "Common_Hint.png",
    "Common_Right.png",
    "Common_pause.png",
    "HOL_Level_*",
    "JP_Pictures_Btn.png",
    "JP_bg_back_part.png",
    "MS_Play.png",
    "MainSpin_Back_Button.png",
    "STDL_Level_1.png",
    "Setting_Home.png",
    "Setting_Menu.png",
    "Setting_More.png",
    "Setting_Next.png",
    "Setting_Volume.png",
    "Setting_mute.png",
    "common_plus_Button.png",
    "minigame_level_use_*",
    "setting_Share.png",
};

// Any stop. Stops and nodes in the tables match by name, or with a final '*' by how the name begins.
constexpr const char* kEveryStop = "*";

// A finding named in a table: where, what, the nodes (as the check names them), and why.
struct Exception {
    std::string stop;
    Fault fault;
    std::string first;
    std::string second;
    std::string reason;
};

// What the game's rules place so on purpose.
const std::vector<Exception> kOnPurpose = {
    {kEveryStop, Fault::TappablesOverlap, "Panel_Fan_*", "Panel_*",
     "the closed settings fan keeps its three buttons under the gear, which is drawn on top and takes the taps"},
    {"Home/LoginReward", Fault::TextCovered, "DailyDay*", "DailyBlack.png",
     "the days still to come are dimmed by their dark cover until their day"},
    {"LevelMap*", Fault::TextCovered, "*", "RV_Cloud_*", "the sky's clouds drift across the map above the houses"},
    {"LevelMap/*", Fault::OffScreen, "*", "",
     "the map is larger than the screen: what stands at the edge of the dragged world is cut as it scrolls by"},
};

// Findings in art that other branches are fitting now; emptied once they have landed.
const std::vector<Exception> kFixesUnderWay = {};

// Collisions found that nobody mends yet, each with what is wrong.
const std::vector<Exception> kNotMendedYet = {};

struct Stop {
    std::string name;
    std::function<void(eng::test::Harness&)> open;
};

eng::Settings& settings() {
    return eng::Settings::getInstance();
}

// A later run on a day whose reward was shown: the home screen opens with no popup of its own.
void quietHome() {
    isSpinShowFirstTime = true;
    isSpinWheelShow = false;
    isDaily_Popup = false;
    isPromotionOpen = false;
    _promotionMain = 0;
    settings().setBool("moregames_launch", true);
    settings().setString("firstDate", "01/06/2024");
    settings().setInt("PreviousDay", 1);
    settings().setInt("PreviousMonth", 6);
    settings().setInt("PreviousYear", 2024);
    settings().setInt("RewardDayNumber", 1);
}

void enterHome(eng::test::Harness& h) {
    quietHome();
    h.run(Main_Screen::createScene());
    h.advance(2.0f);
}

// The day after three collected days: the login reward offers day 4.
void homeWithLoginReward(eng::test::Harness& h) {
    quietHome();
    settings().setInt("PreviousDay", 31);
    settings().setInt("PreviousMonth", 5);
    settings().setInt("RewardDayNumber", 3);
    h.run(Main_Screen::createScene());
}

// A level kind's scene as the map opens it, made by `make`.
eng::Scene* levelScene(int levelKind, eng::Scene* (*make)()) {
    Level_Screen::Reset_All_level();
    which_level = levelKind;
    Yes_Open_MiniGame = false;
    return make();
}

// An activity scene with its popup panel, at rest.
setting_panel* enterActivity(eng::test::Harness& h, int levelKind, bool miniGame) {
    Level_Screen::Reset_All_level();
    which_level = levelKind;
    Yes_Open_MiniGame = miniGame;
    h.run(miniGame ? sceneFactoryForMiniGameTile(1)() : sceneFactoryForLevelKind(levelKind)());
    h.advance(2.0f);
    return game_test::findPanel(h.getScene());
}

// The panel's popup that `open` opens, over an activity.
Stop panelStop(const std::string& name, int levelKind, bool miniGame, const std::function<void(setting_panel&)>& open) {
    return {name, [=](eng::test::Harness& h) {
                setting_panel* panel = enterActivity(h, levelKind, miniGame);
                ASSERT_NE(panel, nullptr) << name;
                open(*panel);
            }};
}

Stop sceneStop(const std::string& name, const std::function<eng::Scene*()>& make) {
    return {name, [make](eng::test::Harness& h) { h.run(make()); }};
}

std::vector<Stop> everyStop() {
    std::vector<Stop> stops;
    for (const all_scenes::SceneEntry& scene : all_scenes::everyScene()) {
        if (scene.name == "Home") {
            stops.push_back({"Home", enterHome});
        } else {
            stops.push_back(sceneStop(scene.name, scene.make));
        }
    }
    stops.push_back(sceneStop("Splash", &Splash_Screen::createScene));
    stops.push_back(sceneStop("Loading", &Loading_Screen::createScene));
    stops.push_back(sceneStop("JigsawLevel", [] { return levelScene(2, &Jigsaw_Puzzle::createScene); }));
    stops.push_back(sceneStop("HiddenObjectLevel", [] { return levelScene(6, &Hidden_Object::createScene); }));
    stops.push_back(
        sceneStop("SpotTheDifferenceLevel", [] { return levelScene(11, &spot_the_difference::createScene); }));
    stops.push_back(sceneStop("BubbleLevel", [] { return levelScene(14, &GameScene::scene); }));

    // The map dragged as far as it goes either way, along its bottom and along its top.
    struct MapDrag {
        const char* name;
        eng::Vec2 from;
        eng::Vec2 step;
    };
    const std::vector<MapDrag> drags = {
        {"LevelMap/DraggedLeft", {900, 400}, {-50, 0}},
        {"LevelMap/DraggedRight", {100, 400}, {50, 0}},
        {"LevelMap/DraggedDownLeft", {900, 700}, {-50, -30}},
        {"LevelMap/DraggedDownRight", {100, 700}, {50, -30}},
    };
    for (const MapDrag& drag : drags) {
        stops.push_back({drag.name, [drag](eng::test::Harness& h) {
                             h.run(Level_Screen::createScene());
                             h.advance(2.0f);
                             for (int stroke = 0; stroke < 3; ++stroke) {
                                 h.press(drag.from.x, drag.from.y);
                                 for (int k = 1; k <= 16; ++k) {
                                     const eng::Vec2 at = drag.from + drag.step * static_cast<float>(k);
                                     h.move(at.x, at.y);
                                 }
                                 const eng::Vec2 end = drag.from + drag.step * 16.0f;
                                 h.release(end.x, end.y);
                             }
                         }});
    }
    stops.push_back({"Home/LoginReward", homeWithLoginReward});
    stops.push_back({"Home/SpinWheel", [](eng::test::Harness& h) {
                         enterHome(h);
                         h.tap(h.findByName("Spin"));
                     }});
    stops.push_back({"Home/VideoPanel", [](eng::test::Harness& h) {
                         enterHome(h);
                         h.tap(h.findByName("Spin"));
                         h.advance(2.0f);
                         h.tap(h.findByName("SpinButton"));
                     }});
    stops.push_back({"Home/MoreGames", [](eng::test::Harness& h) {
                         enterHome(h);
                         h.tap(h.findByName("More"));
                     }});
    stops.push_back({"Home/Promotion", [](eng::test::Harness& h) {
                         enterHome(h);
                         More_Call->MP_FullAds();
                     }});

    stops.push_back({"Panel/SettingsOpen", [](eng::test::Harness& h) {
                         enterActivity(h, 1, false);
                         h.tap(h.findByName(setting_panel::kGearName));
                     }});
    stops.push_back({"Panel/MoreGames", [](eng::test::Harness& h) {
                         enterActivity(h, 1, false);
                         h.tap(h.findByName(setting_panel::kGearName));
                         h.advance(1.0f);
                         h.tap(h.findByName(setting_panel::kFanMoreGamesName));
                     }});
    stops.push_back(panelStop("Panel/Exit", 1, false, [](setting_panel& panel) { panel.ShowExitPopup(); }));
    stops.push_back(panelStop("Panel/Pause", 1, false, [](setting_panel& panel) { panel.Set_btn_position(1); }));
    stops.push_back(
        panelStop("Panel/LevelComplete", 1, false, [](setting_panel& panel) { panel.Set_btn_position(2); }));
    stops.push_back(panelStop("Panel/LevelFailed", 1, false, [](setting_panel& panel) { panel.Set_btn_position(3); }));
    stops.push_back(panelStop("Panel/UnlockBanner", 4, false, [](setting_panel& panel) { panel.Set_btn_position(2); }));
    stops.push_back(
        panelStop("Panel/MiniGameFailed", 1, true, [](setting_panel& panel) { panel.Set_btn_position(3); }));

    // The first block puzzle of a play opens the story; later in it the baby answers.
    stops.push_back({"BlockPuzzle/StoryAnswer", [](eng::test::Harness& h) {
                         h.run(levelScene(12, sceneFactoryForLevelKind(12)));
                         ASSERT_NE(Story_Level, nullptr);
                         h.advance(4.0f);
                     }});
    stops.push_back({"Bubble/Shop", [](eng::test::Harness& h) {
                         h.run(levelScene(14, &GameScene::scene));
                         h.advance(2.0f);
                         ASSERT_NE(Power_Popup, nullptr);
                         Power_Popup->Entry_Exit_Effect(0);
                     }});
    return stops;
}

bool sameNode(const std::string& pattern, const std::string& name) {
    return !pattern.empty() && pattern.back() == '*' ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                                     : name == pattern;
}

bool matches(const Exception& e, const std::string& stop, const layout_check::Finding& f) {
    return sameNode(e.stop, stop) && e.fault == f.fault &&
           ((sameNode(e.first, f.first) && sameNode(e.second, f.second)) ||
            (sameNode(e.first, f.second) && sameNode(e.second, f.first)));
}

class LayoutCheckTest : public ::testing::Test {
protected:
    void TearDown() override { PixelCollision::destroyInstance(); }

    GameApplication game;
    eng::test::Harness h;
};

TEST_F(LayoutCheckTest, EverySceneAndPopupAtRestKeepsItsButtonsAndTextsClear) {
    ASSERT_TRUE(h.launch(game));
    layout_check::LayoutCheck check(all_scenes::kTextPictures, kSpriteButtons);
    std::set<const Exception*> used;
    for (const Stop& stop : everyStop()) {
        stop.open(h);
        h.advance(2.0f);
        for (const layout_check::Finding& finding : check.check(h.getScene())) {
            const Exception* named = nullptr;
            for (const auto* table : {&kOnPurpose, &kFixesUnderWay, &kNotMendedYet}) {
                for (const Exception& e : *table) {
                    if (matches(e, stop.name, finding)) named = &e;
                }
            }
            if (named != nullptr) {
                used.insert(named);
                continue;
            }
            ADD_FAILURE() << stop.name << ": " << layout_check::describe(finding);
        }
    }
    // The tables of what is still to mend shrink as it is mended.
    for (const auto* table : {&kFixesUnderWay, &kNotMendedYet}) {
        for (const Exception& e : *table) {
            EXPECT_TRUE(used.count(&e) > 0)
                << "no longer found, take it out of the table: " << e.stop << ": " << e.first << " / " << e.second;
        }
    }
}

// The check itself, on small scenes of one case each.
TEST_F(LayoutCheckTest, TheCheckFindsOverlapsCutsAndCoveredTextsButNotTransparentMarginsOrWhatIsParked) {
    ASSERT_TRUE(h.launch(game));
    layout_check::LayoutCheck check({}, {});
    const auto button = [](const char* name, float x, float y) {
        eng::Button* b = eng::Button::create("VideoAds_Close.png");  // 84 x 84
        b->setName(name);
        b->setPosition(x, y);
        return b;
    };
    const auto sprite = [](const char* file, float x, float y) {
        eng::Sprite* s = eng::Sprite::create(file);
        s->setPosition(x, y);
        return s;
    };
    const auto text = [](float x, float y) {
        eng::Label* label = eng::Label::createWithTTF("Day", "vellumy.ttf", 40.0f);
        label->setName("Text");
        label->setPosition(x, y);
        return label;
    };
    using Nodes = std::vector<eng::Node*>;
    struct Case {
        const char* what;
        std::function<Nodes()> nodes;  // made when the case runs, in draw order
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"buttons side by side",
         [&] {
             return Nodes{button("A", 300, 300), button("B", 390, 300)};
         },
         {}},
        {"overlapping buttons",
         [&] {
             return Nodes{button("A", 300, 300), button("B", 350, 320)};
         },
         {"A and B overlap (34 x 64 points)"}},
        {"a button over the top",
         [&] { return Nodes{button("A", 300, 740)}; },
         {"A is cut by the screen's edge (top by 14)"}},
        {"a button parked out of sight", [&] { return Nodes{button("A", 1500, 300)}; }, {}},
        {"under a popup's touch blocker",
         [&] {
             eng::Button* blocker = eng::Button::create("Transparent_Bg.png");
             blocker->setScale(2.0f);
             blocker->setPosition(512, 384);
             return Nodes{button("A", 300, 300), button("B", 350, 320), blocker};
         },
         {}},
        {"a text under an opaque card",
         [&] {
             return Nodes{text(500, 400), sprite("DailyBlack.png", 500, 400)};
         },
         {"Text is covered by DailyBlack.png (100 %)"}},
        {"a text drawn over the card",
         [&] {
             return Nodes{sprite("DailyBlack.png", 500, 400), text(500, 400)};
         },
         {}},
        // The tick's picture is tall and draws only at its bottom: its box covers the text, its pixels do not.
        {"a text in a sprite's transparent part",
         [&] {
             return Nodes{text(500, 400), sprite("DailyPopupRight.png", 500, 360)};
         },
         {}},
    };
    for (const Case& c : cases) {
        eng::Node* root = eng::Node::create();
        for (eng::Node* node : c.nodes()) {
            root->addChild(node);
        }
        h.runInNewScene(root);
        h.frames(2);
        std::vector<std::string> found;
        for (const layout_check::Finding& finding : check.check(h.getScene())) {
            found.push_back(layout_check::describe(finding));
        }
        EXPECT_EQ(found, c.found) << c.what;
    }
}

}  // namespace
