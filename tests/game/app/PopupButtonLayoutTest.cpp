/*
 * Checks the table that places the popup buttons. Each row gives a mode and a kind, and
 * popupButtonPlaces has to return, button by button, the same point or the same absence of a
 * point.
 */
#include "game/app/PopupButtonLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using P = std::optional<PanelPoint>;
constexpr std::nullopt_t no = std::nullopt;

struct Case {
    int mode;
    int kind;
    // menu, play, replay, close, home, next
    PopupButtonPlaces expected;
};

TEST(PopupButtonLayout, ButtonsEachModeOffers) {
    // On level complete the kind decides the set: 1, 13 and 15 get menu, replay, close and next,
    // while 14 keeps only menu and close, with menu moved from x -5 to 40.
    const Case cases[] = {
        {kPausePopup, 1, {P{{130, -150}}, P{{-5, -150}}, no, P{{284, 226}}, P{{-140, -150}}, no}},
        {kPausePopup, 14, {P{{130, -150}}, P{{-5, -150}}, no, P{{284, 226}}, P{{-140, -150}}, no}},
        {kLevelCompletePopup, 1, {P{{-5, -150}}, no, P{{-140, -150}}, P{{284, 226}}, no, P{{130, -150}}}},
        {kLevelCompletePopup, 13, {P{{-5, -150}}, no, P{{-140, -150}}, P{{284, 226}}, no, P{{130, -150}}}},
        {kLevelCompletePopup, 15, {P{{-5, -150}}, no, P{{-140, -150}}, P{{284, 226}}, no, P{{130, -150}}}},
        {kLevelCompletePopup, 14, {P{{40, -150}}, no, no, P{{284, 226}}, no, no}},
        {kLevelFailedPopup, 14, {no, no, P{{100, -150}}, P{{284, 226}}, P{{-100, -150}}, no}},
        {0, 1, {no, no, no, no, no, no}},
        {4, 1, {no, no, no, no, no, no}},
    };
    for (const Case& c : cases) {
        const PopupButtonPlaces places = popupButtonPlaces(c.mode, c.kind);
        for (int i = 0; i < kPopupButtonCount; ++i) {
            // An empty optional differs from a point at the origin, so a button that should be
            // absent fails here wherever it is placed.
            EXPECT_EQ(places[i], c.expected[i]) << "mode " << c.mode << " kind " << c.kind << " button " << i;
        }
    }
}

}  // namespace
