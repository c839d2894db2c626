/*
 * Builds two advertising layers parked below the screen and slides them in and out. Button taps
 * meet in onButtonClick, which reads the tag and either closes both faces or hands a product
 * number to MoreAppCall; a tap on the promotion picture takes its product from the download
 * button's tag. That tag is therefore the one record of the promoted product, and the promotion
 * layer's opacity the one record read for an open face. buildContent has to run before any
 * opening, closing or marker query, since these use the layers without a null check.
 */
#include "game/app/More_Game.h"
#include "game/app/GameSound.h"

#include <array>
#include <cstdio>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/Globals.h"

#if !defined(PONY_MORE_GAME_URL_1) || !defined(PONY_MORE_GAME_URL_2) || !defined(PONY_MORE_GAME_URL_3)
#error "PONY_MORE_GAME_URL_1..3 must name the store pages of the three promoted products (build settings)"
#endif

namespace {

constexpr int kProducts = 3;
// Product numbers start at 1 and this array at 0, so product n is entry n - 1; the two position
// arrays below are indexed the same way.
const std::array<const char*, kProducts> kStorePages{PONY_MORE_GAME_URL_1, PONY_MORE_GAME_URL_2, PONY_MORE_GAME_URL_3};

const eng::Vec2 kPanelRest{0, -1200};
const eng::Vec2 kPromotionRest{0, -1000};
const eng::Vec2 kShown{0, 0};
constexpr float kSlideSeconds = 0.2f;

const eng::Vec2 kCloseButtonPosition{970, 710};
const std::array<eng::Vec2, kProducts> kBannerPositions{{{184, 380}, {517, 380}, {848, 380}}};
// Where the download button sits on each product's promotion picture.
const std::array<eng::Vec2, kProducts> kDownloadPositions{{{764, 64}, {764, 84}, {764, 84}}};

// The design space is the window (1024 x 768 stretched), so the design factor is 1 on both axes.
constexpr float kPromotionWidthScale = 1.3f;

std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

More_Game::More_Game()
    : Screen_Template({.squeeze = Squeeze::None,
                       .keyBackAfterTwoSeconds = true,
                       .topCentreAnchor = true,
                       .viewScale = ViewScale::Empty,
                       .touchListener = true}) {}

More_Game::~More_Game() {
    // More_Call may already point at another instance, so it is cleared only when it still names
    // this one; left alone it would dangle.
    if (More_Call == this) {
        More_Call = nullptr;
    }
}

std::string More_Game::storePageUrl(int product) {
    // The range check comes before the subtraction, so product 0 never becomes a huge index. An
    // empty result is the signal for "no page" that MoreAppCall tests.
    return product >= 1 && product <= kProducts ? kStorePages[static_cast<size_t>(product - 1)] : "";
}

uint8_t More_Game::getOpenMarker() const {
    // The promotion layer carries the marker for the panel too: MoreAppOpen writes it here
    // although it moves only the panel.
    return m_promotionLayer->getOpacity();
}

void More_Game::buildContent() {
    buildPanel();
    buildPromotion();
}

void More_Game::buildPanel() {
    m_panelLayer = eng::Layer::create();
    m_panelLayer->setName("MorePanel");
    addChild(m_panelLayer);
    m_panelLayer->setPosition(kPanelRest);

    // Without a handler it still takes the taps on the panel, so they do not reach what lies below.
    eng::MenuItemImage* background = eng::MenuItemImage::create("MA_BG.jpg", "");
    background->setPosition(512, 384);
    eng::Menu* menu = eng::Menu::create(background);
    menu->setPosition(0, 0);
    m_panelLayer->addChild(menu);

    eng::Sprite* title = eng::Sprite::create("MP_moreLabel.png");
    title->setPosition(512, 733);
    m_panelLayer->addChild(title);

    eng::Button* close = addButton(m_panelLayer, "MA_close.png", kCloseButtonPosition, kCloseTag);
    close->setName("MorePanelClose");
    close->setScale(2.0f);

    for (int n = 1; n <= kProducts; ++n) {
        // The banner's tag is the product number itself, which onButtonClick passes on unchanged,
        // so it has to stay above kCloseTag and below kDownloadTag.
        eng::Button* banner =
            addButton(m_panelLayer, numbered("MA_Banner_%d.png", n), kBannerPositions[static_cast<size_t>(n - 1)], n);
        eng::Sprite* play = eng::Sprite::create("MA_play.png");
        // The badge is a child of the banner, so its position is measured from the banner's corner
        // and half the width centres it.
        play->setPosition(banner->getContentSize().width / 2.0f, 75.0f);
        banner->addChild(play);
    }
}

void More_Game::buildPromotion() {
    // Added after the panel, so it draws above it.
    m_promotionLayer = eng::Layer::create();
    m_promotionLayer->setName("MorePromotion");
    addChild(m_promotionLayer);
    m_promotionLayer->setPosition(kPromotionRest);
    m_promotionLayer->setOpacity(kClosedMarker);
    // Its first resting place lies nearer the screen than the panel's: a layer turned on its side (the bubble
    // games') would show its edge there and take the taps on it, so it stays hidden until it is first shown.
    m_promotionLayer->setVisible(false);

    // The same file serves as normal and selected picture, so a press does not change the look.
    // Product 1's picture is only a start; MP_FullAds replaces it before the layer is shown.
    m_promotionBackground = eng::MenuItemImage::create("MP_FullAds_BG_1.png", "MP_FullAds_BG_1.png",
                                                       [this](eng::MenuItem*) { FullAdsBGClock(); });
    m_promotionBackground->setName("PromotionPicture");
    m_promotionBackground->setScale(kPromotionWidthScale, 1.0f);
    m_promotionBackground->setPosition(512, 384);
    eng::Menu* menu = eng::Menu::create(m_promotionBackground);
    menu->setPosition(0, 0);
    m_promotionLayer->addChild(menu);

    addButton(m_promotionLayer, "MA_close.png", kCloseButtonPosition, kCloseTag)->setName("PromotionClose");
    // The plain kDownloadTag stands for no product yet: 100 - 100 is 0, for which MoreAppCall
    // opens nothing.
    m_downloadButton = addButton(m_promotionLayer, "MP_FullAds_downlaod_1.png", kDownloadPositions[0], kDownloadTag);
    m_downloadButton->setName("PromotionDownload");
}

eng::Button* More_Game::addButton(eng::Node* parent, const std::string& file, const eng::Vec2& position, int tag) {
    eng::Button* button = eng::Button::create(file);
    button->setPressedActionEnabled(true);
    button->setTag(tag);
    button->setPosition(position);
    button->addTouchEventListener([this](eng::Ref* sender, eng::Widget::TouchEventType type) {
        // The other touch phases arrive here as well; acting on Ended alone gives one action for a
        // completed tap.
        if (type == eng::Widget::TouchEventType::Ended) {
            onButtonClick(sender);
        }
    });
    parent->addChild(button);
    return button;
}

void More_Game::MoreAppOpen() {
    isPromotionOpen = true;
    // A slide still running from an earlier close would pull against the new one, so it is stopped
    // first.
    m_panelLayer->stopAllActions();
    m_panelLayer->runAction(eng::MoveTo::create(kSlideSeconds, kShown));
    m_promotionLayer->setOpacity(kOpenMarker);
    AdNetworkBridge::Hide_Banner();
}

void More_Game::MP_FullAds() {
    const unsigned draw = eng::systemRandom();
    AdNetworkBridge::Hide_Banner();
    // The remainder is 0..2, so a draw of 7 gives 1 and picks product 2. The modulo is taken while
    // the value is still unsigned, so the result cannot be negative.
    const int product = static_cast<int>(draw % kProducts) + 1;

    const std::string picture = numbered("MP_FullAds_BG_%d.png", product);
    const eng::Size size = m_promotionBackground->getContentSize();
    // The new pictures are cut to the size the item has now, so the tap area does not change with
    // the product.
    const eng::Rect cut(0, 0, size.width, size.height);
    m_promotionBackground->setNormalImage(eng::Sprite::create(picture, cut));
    m_promotionBackground->setSelectedImage(eng::Sprite::create(picture, cut));

    m_downloadButton->setPosition(kDownloadPositions[static_cast<size_t>(product - 1)]);
    m_downloadButton->loadTextureNormal(numbered("MP_FullAds_downlaod_%d.png", product));
    // Product 2 gives tag 102, from which both the button and the picture recover the product;
    // picture, button position and tag must change together.
    m_downloadButton->setTag(kDownloadTag + product);

    m_promotionLayer->stopAllActions();
    m_promotionLayer->setVisible(true);
    m_promotionLayer->runAction(eng::MoveTo::create(kSlideSeconds, kShown));
    m_promotionLayer->setOpacity(kOpenMarker);
}

void More_Game::MoreAppClose() {
    isPromotionOpen = false;
    m_promotionLayer->stopAllActions();
    m_panelLayer->stopAllActions();
    // Both faces go to the panel's rest at -1200, so kPromotionRest at -1000 holds only until the
    // first close. The promotion stays visible after its first showing, and its position alone
    // keeps it out of view.
    m_promotionLayer->runAction(eng::MoveTo::create(kSlideSeconds, kPanelRest));
    m_panelLayer->runAction(eng::MoveTo::create(kSlideSeconds, kPanelRest));
    m_promotionLayer->setOpacity(kClosedMarker);
    AdNetworkBridge::Show_Banner_Bottom();
}

void More_Game::onButtonClick(eng::Ref* sender) {
    eng::log("Button clicked ENDED");
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    // The cast is unchecked, so only nodes may be wired to this handler; addButton registers it
    // for buttons alone.
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    if (tag == kCloseTag) {
        MoreAppClose();
    } else if (tag >= kDownloadTag) {
        // Tag 103 opens product 3. This test has to precede the banner case, which takes whatever
        // tag is left.
        MoreAppCall(tag - kDownloadTag);
    } else {
        MoreAppCall(tag);
    }
}

void More_Game::FullAdsBGClock() {
    MoreAppCall(m_downloadButton->getTag() - kDownloadTag);
}

void More_Game::MoreAppCall(int product) {
    const std::string url = storePageUrl(product);
    if (!url.empty()) {
        eng::openURL(url);
    }
}
