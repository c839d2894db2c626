/*
 * Builds the overlay in one pass, then leaves a one-shot timer to start the second phase.
 * Start_Sceen uses the skeleton, bar and marker that buildContent stores, so it must not run
 * before the build.
 */
#include "game/screens/Loading_Screen.h"

#include "engine/core/CallFunc.h"
#include "engine/core/MoveBy.h"
#include "engine/core/Sequence.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/BridgeClass.h"

namespace {

constexpr int kSkeletonZ = 3;
constexpr int kBarBackZ = 5;
constexpr int kOnBarZ = 1;

Screen_Template::Options overlayOptions() {
    Screen_Template::Options options;
    options.viewScale = Screen_Template::ViewScale::ScaleMyView;
    return options;
}

}  // namespace

eng::Scene* Loading_Screen::createScene() {
    return Screen_Template::createScene<Loading_Screen>();
}

Loading_Screen::Loading_Screen() : Screen_Template(overlayOptions()) {}

void Loading_Screen::buildContent() {
    m_skeleton = eng::SkeletonAnimation::create("Loading_Screen.json", "Loading_Screen.atlas", 1.0f);
    m_skeleton->setPosition(-120, -100);
    m_skeleton->setAnimation(0, "Loading", true);
    addChild(m_skeleton, kSkeletonZ);

    m_barBack = eng::Sprite::create("Common_Progress_Back.png");
    m_barBack->setPosition(500, 200);
    addChild(m_barBack, kBarBackZ);
    m_bar = eng::ProgressTimer::create(eng::Sprite::create("Common_Progress_Bar.png"));
    m_bar->setType(eng::ProgressTimer::Type::Bar);
    m_bar->setMidpoint(eng::Vec2(0.0f, 1.0f));
    // Only the width grows with the percentage; with the midpoint at x 0 the bar fills from left
    // to right.
    m_bar->setBarChangeRate(eng::Vec2(1.0f, 0.0f));
    m_bar->setPercentage(0.0f);
    m_bar->setPosition(182, 17);
    m_barBack->addChild(m_bar, kOnBarZ);
    m_marker = eng::Sprite::create("Common_Progress_Pony.png");
    m_marker->setPosition(154, 30);
    m_barBack->addChild(m_marker, kOnBarZ);

    scheduleOnce([this](float) { Start_Sceen(); }, kOpenDelay, "Start_Sceen");
    setScaleY(BridgeClass::scaleMyView());
}

void Loading_Screen::Start_Sceen() {
    // Drops the looping "Loading" first, so that "Open_map" starts at once on an empty track
    // instead of queuing behind the loop.
    m_skeleton->clearTracks();
    m_skeleton->addAnimation(0, "Open_map", false, 0.0f);
    eng::Sprite* barBack = m_barBack;
    // Hiding the back also hides the bar and marker, since both are its children.
    m_bar->runAction(eng::Sequence::create(eng::ProgressTo::create(kFillSeconds, 100.0f),
                                           eng::CallFunc::create([barBack] { barBack->setVisible(false); })));
    // Shares the fill's duration to keep pace with it: halfway, the bar is at 50 percent and the
    // marker has moved 181 points, from x 154 to 335.
    m_marker->runAction(eng::MoveBy::create(kFillSeconds, eng::Vec2(kMarkerRide, 0.0f)));
}
