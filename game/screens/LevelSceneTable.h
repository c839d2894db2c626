#pragma once

namespace eng {
class Scene;
}

// The scene each level kind opens: houses 1..14 of the level map one activity each, 15 the mini-game menu. The level
// map and the popup panel's next and replay both take their scenes from here.
inline constexpr int kFirstLevelKind = 1;
inline constexpr int kLastLevelKind = 15;

using SceneFactory = eng::Scene* (*)();

// Null outside 1..15.
SceneFactory sceneFactoryForLevelKind(int levelKind);
