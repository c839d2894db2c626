/*
 * Holds the table of scene routes and calls them by name, so callers need no check for a route
 * that was not filled in.
 */
#include "game/app/Routes.h"

#include "engine/core/Log.h"

namespace {

template <typename Route, typename... Args>
eng::Scene* follow(const char* name, const Route& route, Args... args) {
    // Calling an empty std::function would throw, so it is tested first. A nullptr returned by a
    // filled route passes through without a log line.
    if (!route) {
        eng::log("routes: no %s route; the scene change is dropped", name);
        return nullptr;
    }
    return route(args...);
}

}  // namespace

Routes& routes() {
    static Routes s_routes;
    return s_routes;
}

eng::Scene* launchScene() {
    return follow("launch", routes().launch);
}

eng::Scene* homeScene() {
    return follow("home", routes().home);
}

eng::Scene* mapScene() {
    return follow("map", routes().map);
}

eng::Scene* levelKindScene(int levelKind) {
    return follow("level scene", routes().levelScene, levelKind);
}

eng::Scene* levelScreenScene(int levelKind) {
    return follow("level screen", routes().levelScreen, levelKind);
}
