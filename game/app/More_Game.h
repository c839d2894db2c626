#pragma once

#include <cstdint>
#include <string>

#include "game/app/Screen_Template.h"

namespace eng {
class Button;
class Layer;
class MenuItem;
class MenuItemSprite;
class Ref;
}  // namespace eng

// Advertises three other products of the game's maker, in two faces that wait below the screen and slide up: the
// more-games panel of three banners (opened by a more-games button) and a full-screen promotion of one product picked
// at random (shown by the home screen on some entries). A tap on a banner, on the promotion or on its download
// button opens that product's store page. While either face is up the bottom banner ad is hidden.
//
// The home screen and the popup panel each add their own instance. The store pages are the build settings
// PONY_MORE_GAME_URL_1..3.
class More_Game final : public Screen_Template {
public:
    // The promotion layer's opacity says whether a face is up: the home screen's back key reads it.
    static constexpr uint8_t kOpenMarker = 254;
    static constexpr uint8_t kClosedMarker = 255;
    // Tags: the close buttons 0, banner n is n, the download button 100 + the promoted product (100 before any).
    static constexpr int kCloseTag = 0;
    static constexpr int kDownloadTag = 100;

    More_Game();
    ~More_Game() override;

    // Slides the panel up and hides the banner ad; sets isPromotionOpen.
    void MoreAppOpen();
    // Slides both faces down and shows the banner ad again; clears isPromotionOpen.
    void MoreAppClose();
    // Slides up the promotion of a product picked at random and hides the banner ad.
    void MP_FullAds();
    // Opens the store page of product 1..3; any other number does nothing.
    void MoreAppCall(int product);

    // kOpenMarker while the panel or the promotion is up, else kClosedMarker.
    uint8_t getOpenMarker() const;

    static std::string storePageUrl(int product);

private:
    void buildContent() override;
    void buildPanel();
    void buildPromotion();
    eng::Button* addButton(eng::Node* parent, const std::string& file, const eng::Vec2& position, int tag);
    // Every button: a close button closes, the download button and the banners open their product's page.
    void onButtonClick(eng::Ref* sender);
    // The promotion picture: the promoted product's page, without a sound.
    void FullAdsBGClock();

    eng::Layer* m_panelLayer = nullptr;
    eng::Layer* m_promotionLayer = nullptr;
    eng::MenuItemSprite* m_promotionBackground = nullptr;
    eng::Button* m_downloadButton = nullptr;
};
