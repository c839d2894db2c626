/*
 * Sends the game's requests to the host activity as static Java calls and keeps the outcome of a
 * rewarded video in the atomic Yes_AD_Show. The exported natives at the end set or clear that
 * flag, and takeVideoReward consumes it. The class path and the JNI prefix are separate build
 * settings that must name the same class, or the answers will not link to it.
 */
#include "game/app/BridgeClass.h"

#include <jni.h>

#include "engine/platform/UrlOpener.h"
#include "engine/platform/jni/JniHelper.h"
#include "game/app/Globals.h"
#include "game/app/JniName.h"

#ifndef PONY_HOST_ACTIVITY_CLASS
#error "PONY_HOST_ACTIVITY_CLASS must name the host activity's JNI class path (a build setting)"
#endif
#ifndef PONY_HOST_JNI_PREFIX
#error "PONY_HOST_JNI_PREFIX must be the JNI symbol prefix of the host activity class"
#endif
#ifndef PONY_STORE_PAGE_URL
#error "PONY_STORE_PAGE_URL must name the game's store page (a build setting)"
#endif

namespace {

constexpr const char* kVoidSignature = "()V";

}  // namespace

void BridgeClass::CallRewardVideoAd() {
    eng::JniHelper::callStaticVoidMethod(hostActivityClass(), "ShowRewardVideoAd", kVoidSignature);
}

void BridgeClass::exitGame() {
    eng::JniHelper::callStaticVoidMethod(hostActivityClass(), "popup1", kVoidSignature);
}

void BridgeClass::RateGame() {
    eng::openURL(storePageUrl());
}

float BridgeClass::scaleMyView() {
    return 1.0f;
}

void BridgeClass::MoreGame() {}

void BridgeClass::VideoSuccessCall() {
    // A flag, not a count: two successes before the next take give one reward.
    Yes_AD_Show.store(true);
}

void BridgeClass::VideoFailedCall() {
    Yes_AD_Show.store(false);
}

bool BridgeClass::takeVideoReward() {
    // Reads and clears in one atomic step; with a separate load and store, a success landing
    // between them would be wiped.
    return Yes_AD_Show.exchange(false);
}

const char* BridgeClass::hostActivityClass() {
    return PONY_HOST_ACTIVITY_CLASS;
}

std::string BridgeClass::storePageUrl() {
    return PONY_STORE_PAGE_URL;
}

extern "C" {

JNIEXPORT void JNICALL PONY_JNI_NAME(PONY_HOST_JNI_PREFIX, VideoSuccessCall)(JNIEnv*, jclass) {
    BridgeClass::VideoSuccessCall();
}

JNIEXPORT void JNICALL PONY_JNI_NAME(PONY_HOST_JNI_PREFIX, VideoFailedCall)(JNIEnv*, jclass) {
    BridgeClass::VideoFailedCall();
}

}  // extern "C"
