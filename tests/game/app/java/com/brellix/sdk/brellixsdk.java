package com.brellix.sdk;

import org.ponycare.gametest.Calls;

// Stands in for the ad network SDK: every static method the game may call leaves a line, but for Show_Banner_Top and
// Get_Banner_Height, which this SDK lacks, so that the game's requests for them meet missing methods.
public final class brellixsdk {
    private static String bannerWidth = "320";

    private brellixsdk() {}

    private static void record(String method) {
        Calls.record("sdk." + method);
    }

    public static void setBannerWidth(String width) {
        bannerWidth = width;
    }

    public static void Show_Banner_Bottom() {
        record("Show_Banner_Bottom");
    }

    public static void hide_Banner() {
        record("hide_Banner");
    }

    public static void Show_Interstitial_AD() {
        record("Show_Interstitial_AD");
    }

    public static void Show_Box_Landscape_Right() {
        record("Show_Box_Landscape_Right");
    }

    public static void Hide_Box() {
        record("Hide_Box");
    }

    public static void Show_More_Games() {
        record("Show_More_Games");
    }

    public static void Show_Box_Landscape_Left() {
        record("Show_Box_Landscape_Left");
    }

    public static void Show_Box_portrait_Top() {
        record("Show_Box_portrait_Top");
    }

    public static void Show_Box_portrait_Center() {
        record("Show_Box_portrait_Center");
    }

    public static void Show_Box_portrait_Bottom() {
        record("Show_Box_portrait_Bottom");
    }

    public static void Coppa_Active() {
        record("Coppa_Active");
    }

    public static void Show_Native_ads() {
        record("Show_Native_ads");
    }

    public static String Get_Banner_Width() {
        record("Get_Banner_Width");
        return bannerWidth;
    }
}
