/*
 * Forwards the game's ad requests to the SDK as static Java calls and carries the SDK's native-ad
 * callback back to one registered listener. Two globals link the directions: native_available, set
 * on the SDK's thread, and listener, read when a queued announcement runs. Both the callback and a
 * registration queue announceNativeAd, so the ad may load before or after the listener arrives.
 */
#include "game/app/AdNetworkBridge.h"

#include <jni.h>

#include <cstdlib>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/jni/JniHelper.h"
#include "game/app/BrellixListener.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"

namespace {

constexpr const char* kVoidSignature = "()V";
constexpr const char* kStringSignature = "()Ljava/lang/String;";

// The name must match the Java method to the letter, because JNI looks methods up by exact name
// and signature; several differ from the C++ names here.
void callSdk(const char* method) {
    eng::JniHelper::callStaticVoidMethod(AdNetworkBridge::kSdkClass, method, kVoidSignature);
}

// The leading decimal integer of the text (after blanks, with an optional sign); 0 when there is none.
int leadingInteger(const std::string& text) {
    // strtol stops at the first character that is no digit: "50px" gives 50, and "" gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Runs on the game thread.
void announceNativeAd() {
    // Checked when the queued call runs, not when it was queued, so a listener removed in between
    // is not called and a replacement gets the news instead.
    if (listener == nullptr) {
        return;
    }
    std::string folder = eng::FileUtils::getInstance().getWritablePath();
    // Drops one trailing slash, so "/files/" and "/files" both give "/files/nativead_icon.png".
    if (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    listener->nativeAdLoaded(folder + "/nativead_icon.png");
}

}  // namespace

void AdNetworkBridge::Show_Banner_Bottom() {
    callSdk("Show_Banner_Bottom");
}

void AdNetworkBridge::Hide_Banner() {
    callSdk("hide_Banner");
}

void AdNetworkBridge::Show_InterstitialAD() {
    callSdk("Show_Interstitial_AD");
}

void AdNetworkBridge::Show_BoxAD_Landscape_Right() {
    callSdk("Show_Box_Landscape_Right");
}

void AdNetworkBridge::Hide_BoxAD() {
    callSdk("Hide_Box");
}

void AdNetworkBridge::Show_Banner_Top() {
    callSdk("Show_Banner_Top");
}

void AdNetworkBridge::Show_MoreGames() {
    callSdk("Show_More_Games");
}

void AdNetworkBridge::Show_BoxAD_Landscape_Left() {
    callSdk("Show_Box_Landscape_Left");
}

void AdNetworkBridge::Show_BoxAD_portrait_Top() {
    callSdk("Show_Box_portrait_Top");
}

void AdNetworkBridge::Show_BoxAD_portrait_Center() {
    callSdk("Show_Box_portrait_Center");
}

void AdNetworkBridge::Show_BoxAD_portrait_Bottom() {
    callSdk("Show_Box_portrait_Bottom");
}

void AdNetworkBridge::Coppa_Active() {
    callSdk("Coppa_Active");
}

void AdNetworkBridge::Show_native_ads() {
    callSdk("Show_Native_ads");
}

void AdNetworkBridge::Rate_App_Method() {
    eng::JniHelper::callStaticVoidMethod(BridgeClass::hostActivityClass(), "Rate_App_Method", kVoidSignature);
}

int AdNetworkBridge::Get_Banner_Height() {
    return leadingInteger(eng::JniHelper::callStaticStringMethod(kSdkClass, "Get_Banner_Height", kStringSignature));
}

int AdNetworkBridge::Get_Banner_Width() {
    return leadingInteger(eng::JniHelper::callStaticStringMethod(kSdkClass, "Get_Banner_Width", kStringSignature));
}

void AdNetworkBridge::withAgentListener(BrellixListener* agent) {
    listener = agent;
    // An ad that loaded earlier found no listener to tell, so its announcement is queued again for
    // this one.
    if (native_available.load()) {
        eng::Director::getInstance()->performInGameThread(announceNativeAd);
    }
}

void AdNetworkBridge::remove_Listener() {
    // native_available stays set, so the next listener to register still hears of the ad.
    listener = nullptr;
}

void AdNetworkBridge::nativeAdLoaded() {
    // The flag goes up before the announcement is queued. In the other order the announcement
    // could run without a listener, and one registering just after it would see no ad and never be
    // told.
    native_available.store(true);
    eng::Director::getInstance()->performInGameThread(announceNativeAd);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_brellix_sdk_NativeAds_cppNativeAdLoaded(JNIEnv*, jclass) {
    AdNetworkBridge::nativeAdLoaded();
}

// Kept although empty: a Java call to a native method without an exported symbol throws
// UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_brellix_sdk_NativeAds_cppNativeAdError(JNIEnv*, jclass) {}

// The SDK's resume notification; the name is ours, declared by the SDK stand-in.
JNIEXPORT void JNICALL Java_com_brellix_sdk_NativeAds_cppNativeAdResumed(JNIEnv*, jclass) {}

}  // extern "C"
