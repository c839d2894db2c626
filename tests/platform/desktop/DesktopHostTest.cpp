// The desktop host answers the game's host and ad requests as a device's Java side would for a player.
#include "platform/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Application.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/Label.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "platform/desktop/RewardedVideo.h"
#include "platform/desktop/Runner.h"
#include "platform/desktop/VideoStandIn.h"
#include "tests/support/Harness.h"

namespace {

// A scene of one layer that counts the touches and back keys that reach it.
struct CountingScene {
    // The listeners below capture this object's address, so it must stay where it was built while
    // the scene still receives input. The scene pointer is handed to the harness to run.
    eng::Scene* scene = nullptr;
    int touches = 0;
    int backKeys = 0;

    CountingScene() {
        scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        auto* touchListener = eng::EventListenerTouchOneByOne::create();
        touchListener->onTouchBegan = [this](eng::Touch*, eng::InputEvent*) {
            ++touches;
            return true;
        };
        auto* keyListener = eng::EventListenerKeyboard::create();
        keyListener->onKeyReleased = [this](eng::KeyCode, eng::InputEvent*) { ++backKeys; };
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        // Both listeners hang on the layer rather than on a fixed priority, so a node in front of
        // the layer can take the input first, which is what the counters are there to show.
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener, layer);
        dispatcher->addEventListenerWithSceneGraphPriority(keyListener, layer);
    }
};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reward flag is a global that outlives a test, so it is cleared on both sides; a
        // reward left over from one test would otherwise be taken by the next.
        Yes_AD_Show = false;
        desktop::DesktopHost::install([this] { ++quits; },
                                      [this](const std::string& question, const std::string&) {
                                          // The callback reads `answer` when the question is
                                          // asked, not when the host is installed, so a test can
                                          // change its reply between two requests.
                                          questions.push_back(question);
                                          return answer;
                                      });
    }
    void TearDown() override {
        desktop::DesktopHost::uninstall();
        Yes_AD_Show = false;
    }

    // Null while no video plays. The host must be installed when this is called, because
    // getRewardedVideo() gives null once it has been uninstalled.
    desktop::VideoStandIn* standIn() const { return desktop::DesktopHost::getRewardedVideo()->getStandIn(); }
    bool standInIsInFront() const {
        const auto& children = h.getScene()->getChildren();
        // The last child counts as the front one; an empty scene is checked first because back()
        // on an empty list is undefined.
        return standIn() != nullptr && !children.empty() && children.back() == standIn();
    }
    int countLog(const std::string& text) const {
        const auto lines = h.getLog();
        // Counts lines that contain the text, so a line holding it twice still counts once.
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    eng::test::Harness h;
    int quits = 0;
    bool answer = false;
    std::vector<std::string> questions;
};

TEST_F(DesktopHostTest, TheRewardedVideoCoversTheSceneTakesEveryInputAndRewardsOnceAfterThreeSeconds) {
    CountingScene counting;
    h.run(counting.scene);
    BridgeClass::CallRewardVideoAd();
    BridgeClass::CallRewardVideoAd();
    h.frames(1);
    ASSERT_TRUE(standInIsInFront());
    EXPECT_EQ(standIn()->getCountdown()->getString(), "3");
    EXPECT_EQ(countLog("a rewarded video is already playing"), 1);

    h.tap(512, 384);
    h.tap(10, 10);
    h.back();
    // The frames that the two taps and the back key above take together. They are part of the
    // video's 180, so a change in how many frames the harness spends on an input must be matched
    // here.
    constexpr int kInputFrames = 5;
    EXPECT_EQ(counting.touches, 0);
    EXPECT_EQ(counting.backKeys, 0);

    // 180 frames of 1/60 s after the frame it appeared in, the stand-in goes and the game hears of its reward.
    h.frames(179 - kInputFrames);
    // With 5 input frames and 174 more, 179 have passed since the video appeared: the countdown
    // still shows its last second and no reward is set. The next frame is the 180th, 3 s at 60
    // frames a second.
    EXPECT_EQ(standIn()->getCountdown()->getString(), "1");
    EXPECT_FALSE(Yes_AD_Show.load());
    h.frames(1);
    EXPECT_TRUE(BridgeClass::takeVideoReward());
    EXPECT_EQ(standIn(), nullptr);
    EXPECT_EQ(h.getScene()->getChildren().size(), 1u);

    h.advance(5.0f);
    // The first take used up the reward, and five more seconds bring no second one.
    EXPECT_FALSE(BridgeClass::takeVideoReward());
    h.tap(512, 384);
    h.back();
    // Exactly one each: the earlier inputs were swallowed by the video, not held back and
    // delivered after it.
    EXPECT_EQ(counting.touches, 1);
    EXPECT_EQ(counting.backKeys, 1);
}

TEST_F(DesktopHostTest, TheVideoStaysInFrontWhenTheGameChangesSceneBehindIt) {
    h.run(eng::Scene::create());
    BridgeClass::CallRewardVideoAd();
    h.frames(1);
    h.advance(1.0f);
    CountingScene next;
    h.run(next.scene);
    h.frames(1);
    ASSERT_TRUE(standInIsInFront());
    h.tap(512, 384);
    EXPECT_EQ(next.touches, 0);
    // The second before the change counts too: 1 s and 2 s make up the 3 s, so a countdown
    // restarted by the new scene would fail the next check.
    h.advance(2.0f);
    EXPECT_TRUE(BridgeClass::takeVideoReward());
    EXPECT_EQ(standIn(), nullptr);
}

TEST_F(DesktopHostTest, TheExitDialogQuitsOnlyOnYes) {
    h.run(eng::Scene::create());
    BridgeClass::exitGame();
    h.frames(1);
    // Compared before the second request, which adds the same question to the list again.
    EXPECT_EQ(questions, std::vector<std::string>{desktop::DesktopHost::kExitQuestion});
    EXPECT_EQ(quits, 0);
    answer = true;
    BridgeClass::exitGame();
    h.frames(1);
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, HeadlessTheNativeExitDialogIsLoggedAndAnsweredNo) {
    // Installing again without a question callback replaces the fixture's host, so the question
    // goes to the native message box; the quit counter stays connected to prove that nothing
    // quits.
    desktop::DesktopHost::install([this] { ++quits; });
    eng::MessageBox::setRecorder({});
    h.run(eng::Scene::create());
    BridgeClass::exitGame();
    h.frames(1);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(countLog(std::string(desktop::DesktopHost::kExitQuestion) + " (yes or no)"), 1);
    EXPECT_EQ(countLog("desktop host: exit dialog answered no"), 1);
}

TEST_F(DesktopHostTest, EveryAdRequestIsLoggedOnceTheStorePageOpensAndUnknownCallsAreReported) {
    using Request = void (*)();
    const Request requests[] = {
        &AdNetworkBridge::Show_Banner_Bottom,
        &AdNetworkBridge::Hide_Banner,
        &AdNetworkBridge::Show_InterstitialAD,
        &AdNetworkBridge::Show_BoxAD_Landscape_Right,
        &AdNetworkBridge::Hide_BoxAD,
        &AdNetworkBridge::Show_Banner_Top,
        &AdNetworkBridge::Show_MoreGames,
        &AdNetworkBridge::Show_BoxAD_Landscape_Left,
        &AdNetworkBridge::Show_BoxAD_portrait_Top,
        &AdNetworkBridge::Show_BoxAD_portrait_Center,
        &AdNetworkBridge::Show_BoxAD_portrait_Bottom,
        &AdNetworkBridge::Coppa_Active,
        &AdNetworkBridge::Show_native_ads,
    };
    for (const Request request : requests) {
        request();
    }
    // The expected total follows the table, 13 requests for 13 lines, so a request added above is
    // counted without a change here.
    EXPECT_EQ(countLog("ad network: "), static_cast<int>(std::size(requests)));
    EXPECT_EQ(AdNetworkBridge::Get_Banner_Height(), 0);
    EXPECT_EQ(AdNetworkBridge::Get_Banner_Width(), 0);
    AdNetworkBridge::Rate_App_Method();
    EXPECT_EQ(h.getOpenedUrls(), std::vector<std::string>{BridgeClass::storePageUrl()});
    // Must come before the deliberate unknown call below, which logs this very text.
    EXPECT_EQ(countLog("host: nothing handles"), 0);

    // Goes straight through the JNI helper with a method name the host has no answer for; the
    // report names class, method and signature.
    eng::JniHelper::callStaticVoidMethod(AdNetworkBridge::kSdkClass, "Show_Rewarded_Interstitial", "()V");
    EXPECT_EQ(countLog("host: nothing handles com/brellix/sdk/brellixsdk.Show_Rewarded_Interstitial()V"), 1);

    // The same banner request that was answered above is now reported as unhandled, so
    // uninstalling takes the handlers away. TearDown uninstalls a second time, which has to be
    // harmless.
    desktop::DesktopHost::uninstall();
    AdNetworkBridge::Show_Banner_Bottom();
    EXPECT_EQ(countLog("host: nothing handles com/brellix/sdk/brellixsdk.Show_Banner_Bottom()V"), 1);
}

// A game that asks for a video and the exit dialog as soon as it runs.
class AskingGame final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        // Both requests are made during launch, before any frame has run, so the host must already
        // be installed by then.
        BridgeClass::CallRewardVideoAd();
        BridgeClass::exitGame();
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(DesktopHostRunnerTest, TheRunnerAnswersTheGamesRequestsThroughTheDesktopHost) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("pony-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string script = (folder / "wait.txt").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the runner opens it. Its 3.5 s outlast the 3 s video, leaving half a second for the
    // reward to arrive.
    std::ofstream(script) << "wait 3.5\n";
    desktop::RunnerOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.scriptPath = script;
    // This test has no fixture, so it clears the flag itself.
    Yes_AD_Show = false;
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the runner before the captured output is read and the folder
        // removed. A normal exit code also shows that the declined exit dialog did not cut the
        // script short.
        desktop::Runner runner(options, std::make_unique<AskingGame>());
        EXPECT_EQ(runner.run(), desktop::Runner::kExitOk);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(folder);
    EXPECT_NE(err.find("desktop host: exit dialog answered no"), std::string::npos) << err;
    EXPECT_NE(err.find("desktop host: rewarded video watched; reward earned"), std::string::npos) << err;
    // The flag is a global, so the reward can still be taken after the runner is gone, whereas the
    // host's video object is not there any more.
    EXPECT_TRUE(BridgeClass::takeVideoReward());
    EXPECT_EQ(desktop::DesktopHost::getRewardedVideo(), nullptr);
}

}  // namespace
