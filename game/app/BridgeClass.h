#pragma once

#include <string>

// The game's gateway to the host activity, the Java class that loads the library (its class path is the build
// setting PONY_HOST_ACTIVITY_CLASS). Requests are fire-and-forget static "()V" calls on the game thread; a host that
// lacks the method ignores them silently. Without a Java VM (the desktop, the tests) they go to eng::HostRegistry.
//
// The host answers a rewarded video through its native callbacks VideoSuccessCall and VideoFailedCall, exported as
// Java_<host class path>_VideoSuccessCall and _VideoFailedCall, on a thread of its choosing: they only store into the
// atomic Yes_AD_Show, which the scene that asked polls every frame on the game thread with takeVideoReward().
class BridgeClass final {
public:
    BridgeClass() = delete;

    // Asks the host to play a rewarded video ("ShowRewardVideoAd"); the answer comes later through the callbacks.
    static void CallRewardVideoAd();
    // Asks the host for its exit dialog ("popup1"); the host ends the app if the player confirms.
    static void exitGame();
    // Opens the game's store page (the build setting PONY_STORE_PAGE_URL).
    static void RateGame();
    // The vertical scale a layer keeps: always 1.0.
    static float scaleMyView();
    // The exit popup's more-games button: does nothing.
    static void MoreGame();

    // What the host's callbacks do, on any thread.
    static void VideoSuccessCall();
    static void VideoFailedCall();
    // On the game thread: true once for a finished video whose reward is still to be handed out, and clears it, so
    // that a success arriving meanwhile is never lost.
    static bool takeVideoReward();

    // Slash-separated JNI class path of the host activity.
    static const char* hostActivityClass();
    static std::string storePageUrl();
};
