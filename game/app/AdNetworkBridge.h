#pragma once

class BrellixListener;

// The game's gateway to the ad network's Java SDK, the class "com/brellix/sdk/brellixsdk". Every request is a
// fire-and-forget static "()V" call made on the game thread; an SDK that lacks the method ignores it silently.
// Which ads are on screen is the SDK's business: the game keeps no copy, so a show may reach an ad already shown.
// Without a Java VM (the desktop, the tests) the requests go to eng::HostRegistry.
//
// The SDK's class com.brellix.sdk.NativeAds calls back through the exported natives cppNativeAdLoaded,
// cppNativeAdError and cppNativeAdResumed (only the first does anything) on its own thread.
class AdNetworkBridge final {
public:
    AdNetworkBridge() = delete;

    static constexpr const char* kSdkClass = "com/brellix/sdk/brellixsdk";

    static void Show_Banner_Bottom();
    static void Hide_Banner();
    static void Show_InterstitialAD();
    static void Show_BoxAD_Landscape_Right();
    static void Hide_BoxAD();
    static void Show_Banner_Top();
    static void Show_MoreGames();
    static void Show_BoxAD_Landscape_Left();
    static void Show_BoxAD_portrait_Top();
    static void Show_BoxAD_portrait_Center();
    static void Show_BoxAD_portrait_Bottom();
    static void Coppa_Active();
    static void Show_native_ads();
    // Goes to the host activity ("Rate_App_Method"), not to the SDK.
    static void Rate_App_Method();

    // The banner's size as the SDK reports it (a decimal number in a Java string); 0 when it reports no number.
    static int Get_Banner_Height();
    static int Get_Banner_Width();

    // Registers the one listener (replacing an earlier one; not owned). A native ad that has already loaded is
    // announced to it at once, on the game thread early in the next frame.
    static void withAgentListener(BrellixListener* agent);
    static void remove_Listener();

    // What the SDK's native-ad-loaded callback does, on any thread: marks native_available and hands the
    // announcement to the game thread.
    static void nativeAdLoaded();
};
