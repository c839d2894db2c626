#pragma once

#include <string>

// Told on the game thread that the ad SDK has loaded a native ad (AdNetworkBridge::withAgentListener).
class BrellixListener {
public:
    virtual ~BrellixListener() = default;
    // iconPath: the file the SDK is expected to have written the ad's icon to.
    virtual void nativeAdLoaded(const std::string& iconPath) = 0;
};
