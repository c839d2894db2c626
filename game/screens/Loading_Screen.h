#pragma once

#include "game/app/Screen_Template.h"

namespace eng {
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The show that covers the level map as it is entered: the cloud curtains play "Loading" while a bar with a pony
// marker waits empty; after 1 s they play "Open_map" and draw apart while the bar fills, and at 2.3333 s the bar is
// gone. The map builds it and adds it above its world; it stays, in the last pose of "Open_map", as long as the map.
class Loading_Screen final : public Screen_Template {
public:
    static constexpr float kOpenDelay = 1.0f;       // seconds after the build
    static constexpr float kFillSeconds = 1.3333f;  // the bar fills and the marker rides along it
    static constexpr float kMarkerRide = 362.0f;    // points, the length of the bar

    // Not used: the map adds the overlay to its own scene.
    static eng::Scene* createScene();

    Loading_Screen();

    // The second phase: the curtains open, the bar fills, the marker rides, then the bar group hides.
    void Start_Sceen();

    eng::SkeletonAnimation* getSkeleton() const { return m_skeleton; }
    eng::Sprite* getBarBack() const { return m_barBack; }
    eng::ProgressTimer* getBar() const { return m_bar; }
    eng::Sprite* getMarker() const { return m_marker; }

private:
    void buildContent() override;

    eng::SkeletonAnimation* m_skeleton = nullptr;
    eng::Sprite* m_barBack = nullptr;
    eng::ProgressTimer* m_bar = nullptr;
    eng::Sprite* m_marker = nullptr;
};
