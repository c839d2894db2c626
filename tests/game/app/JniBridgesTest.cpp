// The host and ad bridges against a real JVM: the game library is loaded by a class loader of its own (as a device
// loads an app) and Java stand-ins for the host activity and the ad SDK record what reaches them and call back from
// their own threads.
//
// The VM runs with -Xcheck:jni; any warning it prints fails the test.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/BrellixListener.h"
#include "game/app/BridgeClass.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "tests/support/EmbeddedJvm.h"

namespace {

// Keeps the icon paths in the order they come, so the tests can count deliveries by the vector's
// size as well as check the path itself.
class RecordingListener final : public BrellixListener {
public:
    std::vector<std::string> icons;
    void nativeAdLoaded(const std::string& iconPath) override { icons.push_back(iconPath); }
};

class JniBridgesTest : public eng::test::EmbeddedJvm {
protected:
    // Runs once for the whole suite. A failing ASSERT here returns from this function only and
    // leaves s_host null, which is why SetUp checks it again before every test.
    static void SetUpTestSuite() {
        jobject loader = startVm(PONY_GAME_JNI_TEST_JAR);
        ASSERT_NE(loader, nullptr);
        std::string hostName = PONY_HOST_ACTIVITY_CLASS;
        // The build setting spells the class with slashes and loadClass is given dots, so a name
        // such as a/b/C becomes a.b.C.
        for (char& c : hostName) {
            c = c == '/' ? '.' : c;
        }
        s_host = loadClass(loader, hostName.c_str());
        s_sdk = loadClass(loader, "com.brellix.sdk.brellixsdk");
        s_nativeAds = loadClass(loader, "com.brellix.sdk.NativeAds");
        s_calls = loadClass(loader, "org.ponycare.gametest.Calls");
        jclass scenarios = loadClass(loader, "org.ponycare.gametest.Scenarios");

        // What the VM prints while the library loads comes back as text, so a warning from
        // -Xcheck:jni at that stage fails the suite too.
        const std::string output = loadLibrary(scenarios, PONY_GAME_JNI_LIBRARY);
        EXPECT_EQ(output.find("WARNING"), std::string::npos);
    }

    void SetUp() override {
        ASSERT_NE(s_host, nullptr);
        // The reward flag and the Java call list live as long as the process and its VM, so both
        // are cleared here; otherwise one test would see what an earlier one left.
        Yes_AD_Show = false;
        takeCalls();
        EmbeddedJvm::SetUp();
    }

    // Returns the recorded calls joined by semicolons and empties the Java list, so a second call
    // reports only what came in between. The local reference is deleted by hand because this
    // thread does not return to Java, which is what would normally free it.
    static std::string takeCalls() {
        auto calls = static_cast<jstring>(
            s_env->CallStaticObjectMethod(s_calls, staticMethod(s_calls, "take", "()Ljava/lang/String;")));
        settle();
        std::string result = toString(calls);
        s_env->DeleteLocalRef(calls);
        return result;
    }

    static void callStatic(jclass cls, const char* name) {
        s_env->CallStaticVoidMethod(cls, staticMethod(cls, name, "()V"));
        settle();
    }

    // The signature string selects the Java method that takes one String and returns void; the
    // overload above looks for one without parameters.
    static void callStatic(jclass cls, const char* name, const char* text) {
        s_env->CallStaticVoidMethod(cls, staticMethod(cls, name, "(Ljava/lang/String;)V"), jstr(text));
        settle();
    }

    // A rewarded video that ends with these callbacks, on the host's own thread; returns once they have come.
    static void playVideo(const char* outcomes) {
        // The outcomes have to be set before the request, since the callbacks follow from it, and
        // the wait has to come last. Without the wait a test could read the flag before the host's
        // thread has written it.
        callStatic(s_host, "setVideoOutcomes", outcomes);
        BridgeClass::CallRewardVideoAd();
        callStatic(s_host, "awaitCallbacks");
    }

    static void runGameFrame() { eng::Director::getInstance()->mainLoop(1.0f / 60.0f); }

    static inline jclass s_host = nullptr;
    static inline jclass s_sdk = nullptr;
    static inline jclass s_nativeAds = nullptr;
    static inline jclass s_calls = nullptr;
};

TEST_F(JniBridgesTest, TheNativeEntryInstallsTheApplication) {
    std::vector<std::string> log;
    // The sink holds a reference to the local vector, so it has to be replaced before the test
    // returns. The checks up to that point are EXPECTs, which do not leave the function early.
    eng::setLogSink([&log](const std::string& line) { log.push_back(line); });
    callStatic(s_host, "nativeInit");
    GameApplication* first = GameApplication::getInstalled();
    EXPECT_NE(first, nullptr);
    // A repeated nativeInit must still leave an application installed. Each of the two calls logs
    // one line, hence the expected size of 2.
    callStatic(s_host, "nativeInit");
    EXPECT_NE(GameApplication::getInstalled(), nullptr);
    eng::setLogSink({});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("main: ", 0), 0u);
}

TEST_F(JniBridgesTest, HostRequestsReachTheHostActivity) {
    BridgeClass::exitGame();
    // An empty list means that no callback comes, so the request is recorded and the reward flag
    // stays false.
    callStatic(s_host, "setVideoOutcomes", "");
    BridgeClass::CallRewardVideoAd();
    callStatic(s_host, "awaitCallbacks");
    BridgeClass::MoreGame();
    // Three requests were made but two entries are expected: MoreGame leaves nothing in the host's
    // list.
    EXPECT_EQ(takeCalls(), "host.popup1;host.ShowRewardVideoAd");
    EXPECT_FALSE(Yes_AD_Show.load());
    EXPECT_FLOAT_EQ(BridgeClass::scaleMyView(), 1.0f);
}

TEST_F(JniBridgesTest, RewardedVideoCallbacksFromTheHostsThreadGrantOneRewardAtMost) {
    struct Case {
        const char* outcomes;  // callbacks before the scene's next poll
        bool granted;
    };
    // The last callback before the poll decides: "failure,success" grants and "success,failure"
    // does not. Two successes set the same flag twice and still give a single reward.
    const Case cases[] = {
        {"success", true},          {"failure", false},        {"failure,success", true},
        {"success,failure", false}, {"success,success", true}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcomes);
        playVideo(c.outcomes);
        EXPECT_EQ(BridgeClass::takeVideoReward(), c.granted);
        // Taking the reward also clears it, so a second poll right after the first must find
        // nothing, whatever the outcome was.
        EXPECT_FALSE(BridgeClass::takeVideoReward());
    }
    EXPECT_EQ(takeCalls(),
              "host.ShowRewardVideoAd;host.ShowRewardVideoAd;host.ShowRewardVideoAd;"
              "host.ShowRewardVideoAd;host.ShowRewardVideoAd;host.ShowRewardVideoAd");
}

TEST_F(JniBridgesTest, AnUnconsumedRewardWaitsForTheNextPoller) {
    playVideo("success");
    // Ten frames pass with nobody polling. Running the game loop must not clear the flag;
    // takeVideoReward is what consumes it.
    for (int frame = 0; frame < 10; ++frame) {
        runGameFrame();
    }
    EXPECT_TRUE(Yes_AD_Show.load());
    EXPECT_TRUE(BridgeClass::takeVideoReward());
}

TEST_F(JniBridgesTest, EveryAdRequestCallsItsSdkMethod) {
    struct Case {
        void (*request)();
        const char* method;
    };
    // The Java names are not always those of the C++ functions: Hide_Banner calls hide_Banner, and
    // Show_BoxAD_Landscape_Right calls Show_Box_Landscape_Right. The table pins the exact
    // spelling, because JNI finds a method by its name.
    const Case cases[] = {
        {AdNetworkBridge::Show_Banner_Bottom, "Show_Banner_Bottom"},
        {AdNetworkBridge::Hide_Banner, "hide_Banner"},
        {AdNetworkBridge::Show_InterstitialAD, "Show_Interstitial_AD"},
        {AdNetworkBridge::Show_BoxAD_Landscape_Right, "Show_Box_Landscape_Right"},
        {AdNetworkBridge::Hide_BoxAD, "Hide_Box"},
        {AdNetworkBridge::Show_MoreGames, "Show_More_Games"},
        {AdNetworkBridge::Show_BoxAD_Landscape_Left, "Show_Box_Landscape_Left"},
        {AdNetworkBridge::Show_BoxAD_portrait_Top, "Show_Box_portrait_Top"},
        {AdNetworkBridge::Show_BoxAD_portrait_Center, "Show_Box_portrait_Center"},
        {AdNetworkBridge::Show_BoxAD_portrait_Bottom, "Show_Box_portrait_Bottom"},
        {AdNetworkBridge::Coppa_Active, "Coppa_Active"},
        {AdNetworkBridge::Show_native_ads, "Show_Native_ads"},
    };
    for (const Case& c : cases) {
        c.request();
        // The list is emptied after each request, so a missing or additional call shows up at the
        // request that caused it.
        EXPECT_EQ(takeCalls(), std::string("sdk.") + c.method);
    }
}

TEST_F(JniBridgesTest, TheExitPopupsAdRequestsAlternateInTheirOrder) {
    for (int round = 0; round < 3; ++round) {
        AdNetworkBridge::Hide_Banner();
        AdNetworkBridge::Show_BoxAD_Landscape_Right();
        AdNetworkBridge::Show_Banner_Bottom();
        AdNetworkBridge::Hide_BoxAD();
    }
    const std::string round = "sdk.hide_Banner;sdk.Show_Box_Landscape_Right;sdk.Show_Banner_Bottom;sdk.Hide_Box";
    EXPECT_EQ(takeCalls(), round + ";" + round + ";" + round);
}

// A failed JNI method lookup leaves a Java exception pending, and most JNI calls are not allowed
// while one is. The calls to the host and the SDK at the end therefore have to work after three
// lookups that found nothing; the height falls back to 0.
TEST_F(JniBridgesTest, MissingJavaMethodsAreSilent) {
    AdNetworkBridge::Show_Banner_Top();
    AdNetworkBridge::Rate_App_Method();
    EXPECT_EQ(AdNetworkBridge::Get_Banner_Height(), 0);
    EXPECT_EQ(takeCalls(), "");
    // The game goes on talking to both.
    BridgeClass::exitGame();
    AdNetworkBridge::Hide_Banner();
    EXPECT_EQ(takeCalls(), "host.popup1;sdk.hide_Banner");
}

TEST_F(JniBridgesTest, TheBannerWidthIsTheNumberTheSdkReports) {
    struct Case {
        const char* reported;
        int width;
    };
    // The SDK reports the width as text. Leading blanks and trailing letters are tolerated, so "
    // 728 px" gives 728, while text without a number and empty text both give 0.
    const Case cases[] = {{"320", 320}, {" 728 px", 728}, {"wide", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        callStatic(s_sdk, "setBannerWidth", c.reported);
        EXPECT_EQ(AdNetworkBridge::Get_Banner_Width(), c.width);
    }
    takeCalls();
}

TEST_F(JniBridgesTest, ANativeAdFromTheSdksThreadReachesTheListenerOnTheGameThread) {
    eng::FileUtils::getInstance().setWritablePath("/tmp/pony-jni-test/");
    RecordingListener early;
    RecordingListener late;

    // Only "loaded" marks an ad as available; the other two notifications must leave the flag
    // alone.
    callStatic(s_nativeAds, "notifyOnSdkThread", "error");
    callStatic(s_nativeAds, "notifyOnSdkThread", "resumed");
    EXPECT_FALSE(native_available.load());

    // Nobody listens yet: the ad is only marked.
    callStatic(s_nativeAds, "notifyOnSdkThread", "loaded");
    EXPECT_TRUE(native_available.load());
    // This frame runs with no listener set and must not use up the mark, or the listener
    // registered next would hear nothing.
    runGameFrame();

    // A listener that comes later hears of it at once, on the game thread's next frame.
    AdNetworkBridge::withAgentListener(&early);
    EXPECT_TRUE(early.icons.empty());
    runGameFrame();
    ASSERT_EQ(early.icons, std::vector<std::string>{"/tmp/pony-jni-test/nativead_icon.png"});

    // A second listener replaces the first.
    AdNetworkBridge::withAgentListener(&late);
    callStatic(s_nativeAds, "notifyOnSdkThread", "loaded");
    runGameFrame();
    // The second listener ends with two icons: one for the ad still marked when it registered, and
    // one for the new notification. The first stays at one because it was replaced before either
    // delivery.
    EXPECT_EQ(early.icons.size(), 1u);
    EXPECT_EQ(late.icons.size(), 2u);

    // The listeners are locals of this test, so the bridge has to let go of its pointer before
    // they are destroyed. A later notification then reaches nobody and the count stays at 2.
    AdNetworkBridge::remove_Listener();
    callStatic(s_nativeAds, "notifyOnSdkThread", "loaded");
    runGameFrame();
    EXPECT_EQ(late.icons.size(), 2u);
    EXPECT_EQ(listener, nullptr);
}

}  // namespace
