// Without a Java VM the bridges' requests go to the desktop's host registry, as the harness records them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/jni/HostRegistry.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "tests/support/Harness.h"

namespace {

// Gathers the method names in call order, so that one vector comparison catches a missing, an
// extra or a reordered call. "()V" is the JNI signature of a method without arguments that returns
// nothing. The checks are EXPECTs, so a call to the wrong class still adds its name to the result.
std::vector<std::string> methodsOf(const std::vector<eng::HostCall>& calls, const std::string& classPath) {
    std::vector<std::string> methods;
    for (const eng::HostCall& call : calls) {
        EXPECT_EQ(call.classPath, classPath);
        EXPECT_EQ(call.signature, "()V");
        methods.push_back(call.methodName);
    }
    return methods;
}

TEST(DesktopBridgesTest, HostRequestsGoToTheHostActivitysClassPath) {
    eng::test::Harness h;
    BridgeClass::CallRewardVideoAd();
    BridgeClass::exitGame();
    BridgeClass::MoreGame();
    // Three requests leave two host calls, so one of the three reaches the host with none.
    EXPECT_EQ(methodsOf(h.getHostCalls(), BridgeClass::hostActivityClass()),
              (std::vector<std::string>{"ShowRewardVideoAd", "popup1"}));
    EXPECT_TRUE(h.getOpenedUrls().empty());
}

TEST(DesktopBridgesTest, RateGameOpensTheStorePage) {
    eng::test::Harness h;
    BridgeClass::RateGame();
    EXPECT_EQ(h.getOpenedUrls(), std::vector<std::string>{BridgeClass::storePageUrl()});
    // Without this an empty page address could match an empty opened address above.
    EXPECT_FALSE(BridgeClass::storePageUrl().empty());
    EXPECT_TRUE(h.getHostCalls().empty());
}

TEST(DesktopBridgesTest, ADesktopHostCanAnswerTheRewardedVideo) {
    eng::test::Harness h;
    Yes_AD_Show = false;
    eng::HostRegistry::getInstance().setHandler(BridgeClass::hostActivityClass(), "ShowRewardVideoAd",
                                                [](const eng::HostCall&) { BridgeClass::VideoSuccessCall(); });
    BridgeClass::CallRewardVideoAd();
    // No frame runs between the request and this line, so the handler's answer must count at once.
    // Taking the reward also uses it up: the second take gets false, and one video can't pay
    // twice.
    EXPECT_TRUE(BridgeClass::takeVideoReward());
    EXPECT_FALSE(BridgeClass::takeVideoReward());
}

TEST(DesktopBridgesTest, AdRequestsGoToTheSdkClass) {
    eng::test::Harness h;
    AdNetworkBridge::Hide_Banner();
    AdNetworkBridge::Show_BoxAD_Landscape_Right();
    AdNetworkBridge::Show_Banner_Bottom();
    AdNetworkBridge::Hide_BoxAD();
    EXPECT_EQ(methodsOf(h.getHostCalls(), "com/brellix/sdk/brellixsdk"),
              (std::vector<std::string>{"hide_Banner", "Show_Box_Landscape_Right", "Show_Banner_Bottom", "Hide_Box"}));
}

}  // namespace
