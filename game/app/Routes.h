#pragma once

#include <functional>

namespace eng {
class Scene;
}

// Where the shared panel and the activities' level screens lead. The screens sit above the activities and know them
// through their scene tables, so they fill this table once at launch (installScreenRoutes); app and the activities
// only read it, and never include the map, the home screen or one another.
struct Routes {
    std::function<eng::Scene*()> launch;  // the first scene of the game: the splash
    std::function<eng::Scene*()> home;    // the home screen
    std::function<eng::Scene*()> map;     // the level map
    // The scene a level kind 1..15 opens, as the level map's house does; nullptr outside 1..15.
    std::function<eng::Scene*(int levelKind)> levelScene;
    // The level kind's own level screen (the jigsaw's, hidden objects', spot the difference's, the bubble game's, the
    // mini-game menu for 15), or the level map for a kind that has none.
    std::function<eng::Scene*(int levelKind)> levelScreen;
};

// The game's one table.
Routes& routes();

// The scene of each route. A route nobody filled in logs its name and gives nullptr, which the director and the
// scene transitions drop, so the tap or the key that asked for it changes nothing.
eng::Scene* launchScene();
eng::Scene* homeScene();
eng::Scene* mapScene();
eng::Scene* levelKindScene(int levelKind);
eng::Scene* levelScreenScene(int levelKind);
