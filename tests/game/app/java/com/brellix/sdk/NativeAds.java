package com.brellix.sdk;

// The SDK's native-ad notifications, which it sends from a thread of its own.
public final class NativeAds {
    private NativeAds() {}

    static native void cppNativeAdLoaded();

    static native void cppNativeAdError();

    static native void cppNativeAdResumed();

    // "loaded", "error" or "resumed", sent on a new SDK thread; returns once it has been sent.
    public static void notifyOnSdkThread(String what) throws InterruptedException {
        Thread sdk = new Thread(() -> {
            switch (what) {
                case "loaded" -> cppNativeAdLoaded();
                case "error" -> cppNativeAdError();
                default -> cppNativeAdResumed();
            }
        }, "ad-sdk");
        sdk.start();
        sdk.join();
    }
}
