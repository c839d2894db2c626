// The pony's endless idle loop on the virtual clock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Pony_Skeleton.h"
#include "tests/support/Harness.h"

namespace {

// The animations a track starts, in order, seen frame by frame.
class TrackWatch {
public:
    explicit TrackWatch(eng::SkeletonAnimation* skeleton) : m_skeleton(skeleton) {}

    void look() {
        const eng::TrackEntry* current = m_skeleton->getCurrent(0);
        if (current != nullptr && current != m_last) {
            started.push_back(current->getAnimation().getName());
        }
        m_last = current;
    }

    std::vector<std::string> started;

private:
    eng::SkeletonAnimation* m_skeleton;
    const eng::TrackEntry* m_last = nullptr;
};

// Runs the clock for `seconds`, looking at the tracks every half second: every animation here lasts at least a
// second, so none starts unseen.
void watch(eng::test::Harness& harness, float seconds, std::initializer_list<TrackWatch*> tracks) {
    for (int step = 0; step < static_cast<int>(seconds * 2); ++step) {
        harness.frames(30);
        for (TrackWatch* track : tracks) {
            track->look();
        }
    }
}

// How many numbers the shared generator gave since `from` was copied from it: one per pass of the loop.
int drawsSince(std::mt19937 from) {
    int draws = 0;
    while (!(from == eng::randomEngine()) && draws < 100000) {
        from();
        ++draws;
    }
    return draws;
}

std::vector<std::string> idleNames(std::mt19937 from, int count) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back(idleAnimationName(static_cast<int>(from() % 5) + 1));
    }
    return names;
}

TEST(PonyIdleLoopTest, QueuesOnlyIdleAnimationsOnPonyAndShadowAndItsQueueStaysShort) {
    eng::test::Harness harness;
    eng::Scene* scene = eng::Scene::create();
    harness.run(scene);
    eng::SkeletonAnimation* pony = Pony_Skeleton(1);
    scene->addChild(pony);
    eng::SkeletonAnimation* shadow = Pony_Shadow();
    pony->addChild(shadow, -1);
    // As in the bath: the jump into the tub, with the idle loop queued behind it.
    pony->setAnimation(0, "Jump", false);
    shadow->setAnimation(0, "Jump", false);

    const std::mt19937 before = eng::randomEngine();
    Animation_Play(scene, pony, shadow);
    TrackWatch ponyTrack(pony);
    TrackWatch shadowTrack(shadow);
    // Five minutes, checked once a minute: the loop has made `passes` passes, each queueing one animation; the
    // track has started all but the last one or two of them.
    for (int minute = 1; minute <= 5; ++minute) {
        watch(harness, 60.0f, {&ponyTrack, &shadowTrack});
        const int passes = drawsSince(before);
        const int started = static_cast<int>(ponyTrack.started.size()) - 1;  // the jump came first
        ASSERT_GT(passes, minute * 20);
        EXPECT_LE(passes - started, 2) << "minute " << minute;
        EXPECT_GE(passes - started, 0) << "minute " << minute;
    }
    const int passes = drawsSince(before);
    std::vector<std::string> expected{"Jump"};
    for (const std::string& name : idleNames(before, passes)) {
        expected.push_back(name);
    }
    expected.resize(ponyTrack.started.size());
    EXPECT_EQ(ponyTrack.started, expected);
    EXPECT_EQ(shadowTrack.started, ponyTrack.started);

    stopAnimationPlay(scene);
    const int stoppedAt = drawsSince(before);
    harness.advance(10.0f);
    EXPECT_EQ(drawsSince(before), stoppedAt) << "the loop ends when the scene unschedules it";
}

TEST(PonyIdleLoopTest, TheSkeletonFormLoopsEachPonyOnItsOwn) {
    eng::test::Harness harness;
    eng::Scene* scene = eng::Scene::create();
    harness.run(scene);
    eng::SkeletonAnimation* first = Pony_Skeleton(2);
    eng::SkeletonAnimation* second = Pony_Skeleton(3);
    scene->addChild(first);
    scene->addChild(second);
    Animation_Play(first);
    harness.advance(1.0f);
    Animation_Play(second);
    TrackWatch firstTrack(first);
    TrackWatch secondTrack(second);
    watch(harness, 60.0f, {&firstTrack, &secondTrack});
    for (const TrackWatch* track : {&firstTrack, &secondTrack}) {
        EXPECT_GT(track->started.size(), 20u);
        for (const std::string& name : track->started) {
            EXPECT_EQ(name.rfind("Animation_", 0), 0u) << name;
        }
    }

    // Stopping the first pony's actions ends its loop; what it had queued plays out and its track runs dry.
    first->stopAllActions();
    const std::mt19937 before = eng::randomEngine();
    harness.advance(20.0f);
    EXPECT_GT(drawsSince(before), 0) << "the second pony goes on";
    ASSERT_NE(first->getCurrent(0), nullptr);
    EXPECT_TRUE(first->getCurrent(0)->isComplete());
}

}  // namespace
