/*
 * Stands in for the Java host by registering handlers in the shared HostRegistry under the class
 * paths and method names the game's bridges call. Installing first clears any earlier set, then
 * creates the rewarded video and registers the host activity's requests and the ad network's.
 * Rewarded video and exit dialog requests are passed on to the game thread, while the others are
 * answered directly in the handler. Each registration is also recorded in the file's single state
 * object, so that uninstalling removes exactly what was added and drops the video.
 */
#include "platform/desktop/DesktopHost.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/jni/HostRegistry.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/BridgeClass.h"
#include "platform/desktop/RewardedVideo.h"

namespace desktop {

namespace {

// Each request of the ad network's SDK and what a device would now show.
struct AdRequest {
    const char* method;
    const char* shown;
};

constexpr AdRequest kAdRequests[] = {
    {"Show_Banner_Bottom", "bottom banner shown"},
    {"hide_Banner", "banner hidden"},
    {"Show_Interstitial_AD", "interstitial shown"},
    {"Show_Box_Landscape_Right", "box ad shown on the right"},
    {"Hide_Box", "box ad hidden"},
    {"Show_Banner_Top", "top banner shown"},
    {"Show_More_Games", "more-games page shown"},
    {"Show_Box_Landscape_Left", "box ad shown on the left"},
    {"Show_Box_portrait_Top", "box ad shown at the top"},
    {"Show_Box_portrait_Center", "box ad shown in the centre"},
    {"Show_Box_portrait_Bottom", "box ad shown at the bottom"},
    {"Coppa_Active", "child-directed ads only"},
    {"Show_Native_ads", "native ad shown"},
};

constexpr const char* kBannerSizeQueries[] = {"Get_Banner_Height", "Get_Banner_Width"};

// What one installation owns. A default-constructed value means that no host is installed, which
// is how uninstall() leaves it.
struct Installed {
    std::shared_ptr<RewardedVideo> video;
    // Class path and method of each registered handler, void or string, kept so that uninstall()
    // can find them again.
    std::vector<std::pair<std::string, std::string>> handled;
};

Installed s_installed;

// Registers a void handler and notes it for removal. A handler set in the registry without such a
// note would outlive uninstall().
void handle(const std::string& classPath, const std::string& method, eng::HostRegistry::VoidHandler handler) {
    eng::HostRegistry::getInstance().setHandler(classPath, method, std::move(handler));
    s_installed.handled.emplace_back(classPath, method);
}

// The registry may call from any thread; the game's callbacks and its scene are the game thread's.
void onGameThread(std::function<void()> work) {
    eng::Director::getInstance()->performInGameThread(std::move(work));
}

void installHostActivity(const DesktopHost::Quit& quit, const DesktopHost::Question& ask) {
    const std::string host = BridgeClass::hostActivityClass();
    // The handler holds the video weakly, so the registry does not keep it alive after
    // uninstall(). The weak pointer is locked only once the work runs on the game thread, because
    // the host may be uninstalled between the request and that moment; the request is then
    // dropped.
    handle(host, "ShowRewardVideoAd", [weak = std::weak_ptr<RewardedVideo>(s_installed.video)](const eng::HostCall&) {
        onGameThread([weak] {
            auto video = weak.lock();
            if (video == nullptr) {
                return;
            }
            if (video->play()) {
                eng::log("desktop host: rewarded video playing for %g s", RewardedVideo::kSeconds);
            } else {
                eng::log("desktop host: a rewarded video is already playing; request ignored");
            }
        });
    });
    // Both callbacks are copied into the handler and again into the queued work, since the
    // caller's references may be gone when the dialog is answered. The question is put on the game
    // thread, and a No does nothing beyond the log line.
    handle(host, "popup1", [quit, ask](const eng::HostCall&) {
        onGameThread([quit, ask] {
            const bool leave = ask(DesktopHost::kExitQuestion, DesktopHost::kExitTitle);
            eng::log("desktop host: exit dialog answered %s", leave ? "yes" : "no");
            if (leave) {
                quit();
            }
        });
    });
    handle(host, "Rate_App_Method", [](const eng::HostCall&) {
        eng::log("desktop host: store page asked for");
        eng::openURL(BridgeClass::storePageUrl());
    });
}

void installAdNetwork() {
    for (const AdRequest& request : kAdRequests) {
        // The request is captured by copy; its two pointers refer to string literals, so they stay
        // valid as long as the handler does.
        handle(AdNetworkBridge::kSdkClass, request.method,
               [request](const eng::HostCall&) { eng::log("ad network: %s (%s)", request.shown, request.method); });
    }
    eng::HostRegistry& registry = eng::HostRegistry::getInstance();
    for (const char* query : kBannerSizeQueries) {
        // handle() takes only void handlers, so a query that returns text is registered directly
        // and must add its own entry to the list.
        registry.setStringHandler(AdNetworkBridge::kSdkClass, query,
                                  [](const eng::HostCall&) { return std::string("0"); });
        s_installed.handled.emplace_back(AdNetworkBridge::kSdkClass, query);
    }
}

}  // namespace

void DesktopHost::install(const Quit& quit, const Question& ask) {
    // Clearing comes first: done after the registrations below, it would remove the new handlers
    // and the new video as well.
    uninstall();
    // The video has to be owned by a shared_ptr, because it finds itself through weak_from_this()
    // for its frame ticks. It must also exist before installHostActivity(), which takes the weak
    // pointer from it.
    s_installed.video = std::make_shared<RewardedVideo>([] {
        eng::log("desktop host: rewarded video watched; reward earned");
        BridgeClass::VideoSuccessCall();
    });
    installHostActivity(quit, ask);
    installAdNetwork();
}

void DesktopHost::install(const Quit& quit) {
    install(quit, eng::MessageBox::ask);
}

void DesktopHost::uninstall() {
    eng::HostRegistry& registry = eng::HostRegistry::getInstance();
    for (const auto& [classPath, method] : s_installed.handled) {
        registry.removeHandler(classPath, method);
    }
    s_installed = {};
}

// The pointer is borrowed: it is valid only until the next install() or uninstall().
const RewardedVideo* DesktopHost::getRewardedVideo() {
    return s_installed.video.get();
}

}  // namespace desktop
